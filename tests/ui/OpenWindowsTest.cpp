// A window for each game file: File, Open in new window, the Window menu, File, Open on a file another
// window holds, File, Close window and File, Exit over several windows, later files of the command line,
// and a recovery copy for each window.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>
#include <set>

#include "EditorFixture.h"
#include "editing/LevelEdits.h"
#include "level/NameCodes.h"
#include "level/ProgramFile.h"
#include "platform/FileFolder.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/OpenWindows.h"
#include "ui/RecoveryKeeper.h"
#include "ui/StatusLine.h"
#include "ui/StartUp.h"
#include "ui/Unit2.h"

namespace zq::test {
namespace {

class OpenWindowsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The second game file differs from the first in level 1's first letter.
        ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), PathOf(Other)));
        QFile file(PathOf(Other));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(NameOffset);
        file.write(QByteArray(1, static_cast<char>(NameCodeOfCharacter('Q'))));
    }

    const std::vector<QMainWindow*>& Windows() const { return OpenWindows::Instance().Windows(); }
    static TLevelOverview* Overview(TForm1& window) { return window.findChild<TLevelOverview*>(); }

    // File, Open in new window in the window given, the file typed into its dialog.
    TForm1* OpenInNewWindow(TForm1& from, const QString& typed)
    {
        FileDialogAnswer answer(Type(typed));
        from.findChild<QAction*>(QStringLiteral("OpenInNewWindow1"))->trigger();
        EXPECT_EQ(answer.Shown(), 1);
        return static_cast<TForm1*>(Windows().back());
    }

    static QStringList WindowMenu(TForm1& window, std::vector<bool>* checked = nullptr)
    {
        QStringList captions;
        for (QAction* item : window.findChild<QMenu*>(QStringLiteral("Window1"))->actions()) {
            captions << item->text();
            if (checked != nullptr)
                checked->push_back(item->isChecked());
        }
        return captions;
    }

    static void WaitActive(TForm1* shown)
    {
        // Without a window manager nothing else activates a window brought to the front.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }));
    }

    const QString Other = QStringLiteral("other.prg");
};

TEST_F(OpenWindowsTest, OpenInNewWindowGivesTheFileAWindowAndASessionOfItsOwn)
{
    Start();
    EXPECT_EQ(Item("OpenInNewWindow1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    TForm1* const second = OpenInNewWindow(*window, Other);
    ASSERT_EQ(Windows(), (std::vector<QMainWindow*>{window.get(), second}));
    WaitActive(second);
    EXPECT_EQ(second->windowTitle(), "Zelmo Quab leveleditor : " + PathOf(Other) + "[*]");
    EXPECT_EQ(second->Document().Levels().LevelNames[0].front(), 'Q');
    EXPECT_NE(Levels().LevelNames[0].front(), 'Q');
    EXPECT_EQ(Form1, window.get());
    for (int tile = 0; tile < TileCount; ++tile)
        EXPECT_EQ(second->Playfield().Tiles()[tile].cacheKey(), window->Playfield().Tiles()[tile].cacheKey()) << "the tiles are shared";

    // Each window has its own history, marker and current level.
    FillCurrentLevel(second->Session(), bcGrey);
    second->btnNextLevel->click();
    EXPECT_TRUE(second->isWindowModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->Session().History().count(), 0);
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_EQ(second->Document().CurrentLevel(), 2);
    second->findChild<QAction*>(QStringLiteral("Undo1"))->trigger();
    EXPECT_FALSE(second->isWindowModified());

    // The Window menu names the files, this window's checked; a pick brings that window to the front.
    std::vector<bool> checked;
    EXPECT_EQ(WindowMenu(*window, &checked), (QStringList{"&1 ZELMO.PRG", "&2 other.prg"}));
    EXPECT_EQ(checked, (std::vector<bool>{true, false}));
    checked.clear();
    EXPECT_EQ(WindowMenu(*second, &checked), (QStringList{"&1 ZELMO.PRG", "&2 other.prg"}));
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));
    second->findChild<QMenu*>(QStringLiteral("Window1"))->actions().at(0)->trigger();
    WaitActive(window.get());
    EXPECT_TRUE(messages.empty());
}

// View, Compare with lists the other windows' files: one chosen compares with that window's levels
// as they are held there, following a change made there at once; its closing ends the comparison,
// saying so.
TEST_F(OpenWindowsTest, CompareWithListsTheOtherWindowsAndEndsWhenTheComparedOneCloses)
{
    Start();
    TForm1* const second = OpenInNewWindow(*window, Other);
    QMenu* const compareWith = window->findChild<QMenu*>(QStringLiteral("CompareWith1"));
    ASSERT_NE(compareWith, nullptr);
    emit compareWith->aboutToShow();
    QStringList captions;
    for (QAction* item : compareWith->actions())
        captions << item->text();
    EXPECT_EQ(captions, (QStringList{"&1 other.prg", "&Other file...", "", "&None"}));

    QAction* const otherWindow = window->findChild<QAction*>(QStringLiteral("CompareWindow1"));
    ASSERT_NE(otherWindow, nullptr);
    otherWindow->trigger();
    QLabel* const comparison = FindPart<StatusLine>(window, "statusLine")->comparisonLabel;
    EXPECT_EQ(comparison->text(), "Level 1: bricks the same as in other.prg; name differs, attributes the same");
    emit compareWith->aboutToShow();
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("CompareWindow1"))->isChecked());

    // A change in the other window reaches this one's comparison at once.
    const BrickCode was = second->Document().Levels().LevelGrids[CellIndex(1, 5, 5)];
    second->Document().SetCell(1, 5, 5, was == bcGrey ? bcEmpty : bcGrey);
    EXPECT_EQ(comparison->text(), "Level 1: 1 cell differs from other.prg; name differs, attributes the same");

    saveChangesAnswer = SaveChangesAnswer::Discard;
    second->findChild<QAction*>(QStringLiteral("CloseWindow1"))->trigger();
    EXPECT_EQ(comparison->text(), QString());
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), "Comparison ended: other.prg was closed");
    emit compareWith->aboutToShow();
    EXPECT_EQ(compareWith->actions().size(), 3) << "no window is left to compare with";
}

// The same file under another spelling of its path, by Open in new window or by Open in another window,
// brings the window that has it to the front; Open on the window's own file loads it again as before.
TEST_F(OpenWindowsTest, AFileOpenInAWindowBringsThatWindowToTheFront)
{
    Start();
    TForm1* const second = OpenInNewWindow(*window, Other);
    window->activateWindow();
    WaitActive(window.get());
    OpenInNewWindow(*window, QStringLiteral("./") + Other);
    EXPECT_EQ(Windows().size(), 2u);
    WaitActive(second);

    // Open in the first window: the question about its changes as before the dialog, then the other
    // window comes to the front, and the first keeps its file and its changes.
    FillCurrentLevel(window->Session(), bcGrey);
    window->activateWindow();
    WaitActive(window.get());
    saveChangesAnswer = SaveChangesAnswer::Discard;
    {
        FileDialogAnswer answer(Type(PathOf(Other)));
        window->Open1->trigger();
    }
    WaitActive(second);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(second->Document().CurrentFileName(), QFile::encodeName(PathOf(Other)).toStdString());

    // Its own file it loads again.
    {
        FileDialogAnswer answer(Type(QStringLiteral("ZELMO.PRG")));
        window->Open1->trigger();
    }
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenWindowsTest, AFileThatDoesNotLoadOpensNoWindow)
{
    Start();
    FileDialogAnswer answer(Type(QStringLiteral("missing.prg")));
    Item("OpenInNewWindow1")->trigger();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_EQ(Windows().size(), 1u);
}

// File, Exit asks for every window with unsaved changes before any closes: a Cancel on the second keeps
// both open with their changes. Answered for each, every window closes.
TEST_F(OpenWindowsTest, ExitAsksForEachWindowAndACancelKeepsEveryWindowOpen)
{
    Start();
    EXPECT_EQ(Item("CloseWindow1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    const QPointer<TForm1> second = OpenInNewWindow(*window, Other);
    FillCurrentLevel(window->Session(), bcGrey);
    FillCurrentLevel(second->Session(), bcGrey);
    nextSaveChangesAnswers = {SaveChangesAnswer::Discard, SaveChangesAnswer::Cancel};
    window->Exit1->trigger();
    EXPECT_EQ(questions, (std::vector<QString>{"Save changes to ZELMO.PRG before closing?",
                                               "Save changes to " + PathOf(Other) + " before closing?"}));
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(second->isWindowModified());

    questions.clear();
    nextSaveChangesAnswers = {SaveChangesAnswer::Discard, SaveChangesAnswer::Save};
    second->Exit1->trigger();
    EXPECT_EQ(questions.size(), 2u) << "each window is asked once";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Windows().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.isNull(); })) << "a later window goes once closed";
    const QByteArray saved = ReadFile(Other);
    const DecodedProgram decoded = DecodeProgram(std::vector<std::uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(decoded.levels.LevelGrids[CellIndex(1, 0, 1)], bcGrey) << "the second window saved its grey level";
}

// Close window closes that window alone, asking as closing does. Once the start-up window has closed,
// Form1 is the oldest window still open, and the help window lives on with it.
TEST_F(OpenWindowsTest, CloseWindowClosesOneWindowAndForm1MovesToTheOldestOpenOne)
{
    Start();
    TForm1* const second = OpenInNewWindow(*window, Other);
    // Help asked for in the second window builds the help window as one of the first, the oldest.
    QTimer firstCloser;
    QObject::connect(&firstCloser, &QTimer::timeout, [&] {
        if (Form2 != nullptr && Form2->isVisible())
            Form2->accept();
    });
    firstCloser.start(10);
    second->Help2->trigger();
    firstCloser.stop();
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->parentWidget(), window.get());
    TForm1* const third = OpenInNewWindow(*second, QStringLiteral("./ZELMO.PRG"));
    EXPECT_EQ(third, second) << "ZELMO.PRG is open in the first window";
    ASSERT_EQ(Windows().size(), 2u);
    FillCurrentLevel(window->Session(), bcGrey);
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    window->findChild<QAction*>(QStringLiteral("CloseWindow1"))->trigger();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    saveChangesAnswer = SaveChangesAnswer::Discard;
    window->findChild<QAction*>(QStringLiteral("CloseWindow1"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(Windows(), std::vector<QMainWindow*>{second});
    EXPECT_EQ(Form1, second);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->parentWidget(), second);
    EXPECT_EQ(WindowMenu(*second), QStringList{"&1 other.prg"});

    // Help, Help shows it from there, modal to every window of the program.
    Qt::WindowModality modality = Qt::NonModal;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Form2->isVisible()) {
            modality = Form2->windowModality();
            Form2->accept();
        }
    });
    closer.start(10);
    second->Help2->trigger();
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(questions.size(), 2u);
}

// Ctrl+Shift+O and Ctrl+W are taken by no control: in the text fields and the Levels panel as anywhere
// else they run Open in new window and Close window.
TEST_F(OpenWindowsTest, OpenInNewWindowAndCloseWindowRunWhereverTheFocusIs)
{
    Start();
    for (const char* name : {"eLevelNumber", "eLevelName", "cbBonus", "levelOverview", "imgScreen", "btnFill"}) {
        SCOPED_TRACE(name);
        TForm1* const opened = OpenInNewWindow(*window, Other);
        ASSERT_EQ(Windows().size(), 2u);
        if (!FindPart<QDockWidget>(opened, "dockLevels")->isVisible())
            FindPart<QAction>(opened, "LevelsPanel1")->trigger();
        QWidget* const focus = FindPart<QWidget>(opened, name);
        // Shortcuts are keys of the active window; without a window manager nothing else activates it.
        const auto activate = [&] {
            focus->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(focus->window()));
            // The name edit is open only until the focus leaves it (for the dialog, say).
            if (!focus->isEnabled())
                opened->btnChangeName->click();
            focus->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focus; }));
        };
        activate();
        {
            FileDialogAnswer answer(Cancel());
            QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(answer.Shown(), 1);
        }
        activate();
        const QPointer<TForm1> closed = opened;
        QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(Windows().size(), 1u);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    }
    EXPECT_TRUE(questions.empty());
}

// Levels dropped from another window's Levels panel go over the places from the drop on, in one step
// named for the other window's file; the other window stays as it was.
TEST_F(OpenWindowsTest, LevelsDroppedFromAnotherWindowAreCopiedHereInOneStep)
{
    Start();
    TForm1* const second = OpenInNewWindow(*window, Other);
    const LevelSet others = second->Document().Levels();
    emit Overview(*window)->levelsDropped(Overview(*second), {1, 2}, 12);
    EXPECT_EQ(window->Session().History().undoText(), "Paste levels from other.prg over levels 12 to 13");
    EXPECT_EQ(window->Session().History().count(), 1);
    EXPECT_EQ(Levels().LevelNames[11], others.LevelNames[0]);
    EXPECT_EQ(Levels().LevelNames[12], others.LevelNames[1]);
    EXPECT_EQ(CurrentLevel(), 12);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_FALSE(second->isWindowModified());
    EXPECT_TRUE(second->Document().Levels() == others);

    emit Overview(*second)->levelsDropped(Overview(*window), {5}, 20);
    EXPECT_EQ(second->Session().History().undoText(), "Paste level from ZELMO.PRG over level 20");
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenWindowsTest, LaterFilesOfTheCommandLineOpenInWindowsOfTheirOwnInOrder)
{
    Start();
    OpenLaterFiles(*window, {{QFile::encodeName(Other).toStdString(), ""}, {"missing.prg", ""}});
    ASSERT_EQ(Windows().size(), 3u);
    EXPECT_EQ(OpenWindows::Instance().DocumentOf(*Windows()[1]).CurrentFileName(), "other.prg");
    EXPECT_EQ(OpenWindows::Instance().DocumentOf(*Windows()[2]).CurrentFileName(), "");
    EXPECT_EQ(Windows()[2]->windowTitle(), "Zelmo Quab Leveleditor : No program loaded[*]");
    // Reported as start-up reports a file it cannot load.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_EQ(WindowMenu(*window), (QStringList{"&1 ZELMO.PRG", "&2 other.prg", "&3 No program loaded"}));
}

// Each window writes a recovery copy of its own; a logout asks for each and a Cancel on any keeps every
// copy; a start after the windows went offers each copy, the second restored in a window of its own.
TEST_F(OpenWindowsTest, EachWindowKeepsARecoveryCopyAndAStartOffersEach)
{
    Start();
    TForm1* const second = OpenInNewWindow(*window, Other);
    FillCurrentLevel(window->Session(), bcGrey);
    FillCurrentLevel(second->Session(), bcAlfal);
    RecoveryKeeper& first = *window->findChild<RecoveryKeeper*>();
    RecoveryKeeper& other = *second->findChild<RecoveryKeeper*>();
    first.WriteNow();
    other.WriteNow();
    ASSERT_NE(first.Path(), other.Path());
    ASSERT_TRUE(std::filesystem::exists(first.Path()));
    ASSERT_TRUE(std::filesystem::exists(other.Path()));

    nextSaveChangesAnswers = {SaveChangesAnswer::Discard, SaveChangesAnswer::Cancel};
    EXPECT_FALSE(other.SessionEnding(true));
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(first.Path())) << "the Cancel keeps the copy already answered";

    // Both windows go without closing, as in a crash: their copies stay.
    delete second;
    window.reset();
    safetyAnswer = true;
    // The window of the second copy comes to the front after the start-up window.
    window = StartEditor();
    ASSERT_EQ(safetyQuestions.size(), 2u);
    ASSERT_EQ(Windows().size(), 2u);
    const LevelSet& restored = OpenWindows::Instance().DocumentOf(*Windows()[1]).Levels();
    const std::vector<BrickCode> fills{Levels().LevelGrids[CellIndex(1, 0, 1)], restored.LevelGrids[CellIndex(1, 0, 1)]};
    EXPECT_EQ(std::set<BrickCode>(fills.begin(), fills.end()), (std::set<BrickCode>{bcGrey, bcAlfal}));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(Windows()[1]->isWindowModified());
}

} // namespace
} // namespace zq::test
