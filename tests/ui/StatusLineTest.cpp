// The status line: the cell under the mouse and its brick, what the presses would do there with the
// keys held now, and the note after a load or a save.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStatusBar>
#include <QLabel>
#include <QDockWidget>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <unistd.h>

#include "ui/PlayfieldImage.h"

#include "EditorFixture.h"
#include "tests/support/EndedProcess.h"
#include "ui/StatusLine.h"
#include "editing/LevelEdits.h"
#include "level/BrickCounts.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/tools/ToolBox.h"

namespace zq::test {
namespace {

class StatusLineTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }
    QString CellShown() const { return FindPart<StatusLine>(window, "statusLine")->cellLabel->text(); }
    QString PressesShown() const { return FindPart<StatusLine>(window, "statusLine")->pressesLabel->text(); }
    QString NoteShown() const { return FindPart<StatusLine>(window, "statusLine")->noteLabel->text(); }
    void PointAt(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        MoveOnPlayfield(CellX(column), CellY(row), Qt::NoButton, modifiers);
    }
    // A key event as the window system gives it: the modifiers held before the key.
    void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers before)
    {
        QKeyEvent event(type, key, before);
        QApplication::sendEvent(window.get(), &event);
    }
    void SetShots(int shots) { Document().SetAttribute(CurrentLevel(), LevelAttribute::ShotCount, shots); }
};

TEST_F(StatusLineTest, ShowsTheCellUnderThePointerAndItsBrickAndNothingOutsideTheGrid)
{
    struct Case {
        int row, column;
        BrickCode code;
        QString cell;
    };
    const Case cases[] = {
        {2, 5, bcColoured, "Column 6, row 3: coloured brick (yellow)"},
        {7, 1, bcColoured, "Column 2, row 8: coloured brick (green)"},
        {15, 14, bcColoured, "Column 15, row 16: coloured brick (blue)"},
        {9, 3, bcGrey, "Column 4, row 10: grey brick"},
        {0, 7, bcAlfal, "Column 8, row 1: special brick"},
        {11, 0, bcEmpty, "Column 1, row 12: empty"},
        {4, 15, bcGrey, "Column 16, row 5: grey brick"},
    };
    for (const Case& c : cases) {
        Document().SetCell(CurrentLevel(), c.row, c.column, c.code);
        PointAt(c.row, c.column);
        EXPECT_EQ(CellShown(), c.cell) << c.row << "," << c.column;
    }
    // The top wall, the side wall beside the cleared rows, and below the grid.
    for (const QPoint outside : {QPoint(100, 8), QPoint(5, 2 * 16 + 8), QPoint(100, 19 * 16 + 2)}) {
        MoveOnPlayfield(outside.x(), outside.y(), Qt::NoButton);
        EXPECT_EQ(CellShown(), QString()) << outside.x() << "," << outside.y();
        EXPECT_EQ(PressesShown(), QString());
    }
    PointAt(3, 3);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->imgScreen, &leave);
    EXPECT_EQ(CellShown(), QString());
}

TEST_F(StatusLineTest, ThePressesFollowTheKeysAsTheyArePressedAndReleased)
{
    Document().SetCell(CurrentLevel(), 4, 4, bcEmpty);
    SetShots(1);
    PointAt(4, 4);
    EXPECT_EQ(PressesShown(), "Left: coloured brick (green)   Ctrl+left: special brick, shot count 1 becomes 2   "
                              "Shift+left: grey brick   Right: erase (no change)");
    SendKey(QEvent::KeyPress, Qt::Key_Control, {});
    EXPECT_EQ(PressesShown(), "Ctrl+left: special brick, shot count 1 becomes 2   Ctrl+right: nothing");
    SendKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    EXPECT_EQ(PressesShown(), "Ctrl+Shift+left: grey brick, shot count 1 becomes 2   Ctrl+Shift+right: nothing");
    SendKey(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(PressesShown(), "Shift+left: grey brick   Shift+right: erase (no change)");
    SendKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(PressesShown().startsWith("Left: coloured brick (green)   Ctrl+left")) << PressesShown().toStdString();
}

TEST_F(StatusLineTest, FollowsTheDocumentTheShotCountAndTheSideWalls)
{
    SetShots(3);
    PointAt(6, 6);
    EXPECT_TRUE(PressesShown().contains("Ctrl+left: special brick   ")) << PressesShown().toStdString();
    // A press changes the cell under the pointer: the line tells what it holds now.
    PressOnPlayfield(CellX(6), CellY(6), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(6), CellY(6));
    EXPECT_EQ(CellShown(), "Column 7, row 7: grey brick");
    EXPECT_TRUE(PressesShown().contains("Shift+left: grey brick (no change)")) << PressesShown().toStdString();
    // Another level becomes current under the pointer.
    Document().SetCell(2, 6, 6, bcAlfal);
    Click(window->btnNextLevel);
    EXPECT_EQ(CellShown(), "Column 7, row 7: special brick");
    PointAt(6, 0);
    EXPECT_EQ(PressesShown(), "Under the side wall: presses leave it as it is");
}

// The captions take the size a plain label takes for the same text (the cell's at least its widest
// text), and a new text of the same width lays nothing out again: every edit changes the brick counts.
TEST_F(StatusLineTest, ACaptionTakesAPlainLabelsSizeAndANewTextOfTheSameWidthLaysOutNothing)
{
    StatusLine* line = FindPart<StatusLine>(window, "statusLine");
    QWidget* bar = window->statusBar();
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    bar->installEventFilter(&requests);
    window->installEventFilter(&requests);
    // The caption's room, the bar and then the window each lay out in turn.
    const auto settle = [] { QTest::qWait(50); };
    const auto plainWidth = [](const QLabel* caption, const QString& text) {
        QLabel plain(text);
        plain.setFont(caption->font());
        return plain.sizeHint().width();
    };
    struct Case {
        QLabel* caption;
        QString first, sameWidth, longer;
    };
    const Case cases[] = {
        {line->bricksLabel, "coloured 10, grey 20, special 5", "coloured 20, grey 10, special 5",
         "coloured 100, grey 200, special 300"},
        {line->noteLabel, "Saved ab.prg", "Saved ba.prg", "Saved a much longer name.prg"},
        {line->toolLabel, "Tool: Brush", "Tool: Brush", "Tool: Rectangle, filled"},
    };
    for (const Case& c : cases) {
        c.caption->setText(c.first);
        settle();
        EXPECT_EQ(c.caption->width(), plainWidth(c.caption, c.first)) << c.first.toStdString();
        requests.count = 0;
        c.caption->setText(c.sameWidth);
        settle();
        EXPECT_EQ(requests.count, 0) << c.sameWidth.toStdString();
        EXPECT_EQ(c.caption->text(), c.sameWidth);
        c.caption->setText(c.longer);
        settle();
        EXPECT_GT(requests.count, 0) << c.longer.toStdString();
        EXPECT_EQ(c.caption->width(), plainWidth(c.caption, c.longer)) << c.longer.toStdString();
        c.caption->clear();
        EXPECT_TRUE(c.caption->text().isEmpty());
    }
    // The cell's caption keeps the room of its widest text, so that what follows it stays in place.
    const QSize cellWidest = line->cellLabel->size();
    PointAt(2, 5);
    EXPECT_FALSE(CellShown().isEmpty());
    EXPECT_EQ(line->cellLabel->size(), cellWidest);
    EXPECT_GE(cellWidest.width(), plainWidth(line->cellLabel, CellShown()));
    bar->removeEventFilter(&requests);
    window->removeEventFilter(&requests);
}

// The counts of the current level by kind follow every change: a press, undo, another level, a fill;
// the outer columns under the walls are not counted. The Levels panel's tip of a level says the same.
TEST_F(StatusLineTest, TheBricksOfTheCurrentLevelByKindFollowEveryChange)
{
    const auto bricksShown = [this] { return FindPart<StatusLine>(window, "statusLine")->bricksLabel->text(); };
    const auto counted = [this](int level) {
        return QString::fromStdString(BrickCountsText(Levels(), level));
    };
    Document().SetCurrentLevel(3);
    EmptyCurrentLevel(window->Session());
    EXPECT_EQ(bricksShown(), "coloured 0, grey 0, special 0");
    PressOnPlayfield(CellX(4), CellY(2), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(4), CellY(2));
    PressOnPlayfield(CellX(5), CellY(2));
    ReleaseOnPlayfield(CellX(5), CellY(2));
    EXPECT_EQ(bricksShown(), "coloured 1, grey 1, special 0");
    Document().SetCell(3, 2, 0, bcAlfal);
    Document().SetCell(3, 2, 15, bcAlfal);
    EXPECT_EQ(bricksShown(), "coloured 1, grey 1, special 0");
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(bricksShown(), "coloured 0, grey 1, special 0");
    Click(window->btnNextLevel);
    EXPECT_EQ(bricksShown(), counted(4));
    QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(bricksShown(), "coloured 0, grey 0, special 224");

    if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
        FindPart<QAction>(window, "LevelsPanel1")->trigger();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    const QPoint at = overview->Layout().LevelRect(3).center();
    QHelpEvent help(QEvent::ToolTip, at, overview->mapToGlobal(at));
    QApplication::sendEvent(overview, &help);
    EXPECT_EQ(QToolTip::text(), LevelOverview::Caption(Levels(), 3) + "\ncoloured 0, grey 1, special 0");
    QToolTip::hideText();
}

TEST_F(StatusLineTest, TellsWhatTheLastLoadAndSaveDid)
{
    const QString size = QString::number(QFileInfo(PathOf("ZELMO.PRG")).size());
    EXPECT_EQ(NoteShown(), "Loaded ZELMO.PRG: " + size + " bytes");
    window->Save1->trigger();
    EXPECT_EQ(NoteShown(), "Saved ZELMO.PRG: " + size + " bytes");
}

// A file name that looks like markup is shown as it is, in every caption of the line.
TEST_F(StatusLineTest, AFileNameThatLooksLikeMarkupIsShownAsItIs)
{
    const QString name = QStringLiteral("<b>A.PRG");
    ASSERT_TRUE(QFile::copy(PathOf("ZELMO.PRG"), PathOf(name)));
    window->Session().LoadChosenFile(PathOf(name));
    EXPECT_TRUE(NoteShown().contains(name + ": ")) << NoteShown().toStdString();
    for (QLabel* caption : window->findChild<QStatusBar*>()->findChildren<QLabel*>())
        EXPECT_EQ(caption->textFormat(), Qt::PlainText) << caption->objectName().toStdString();
}

// Any file of 12,288 bytes loads; one that does not look like the game gets a word in the note, so that
// a save, which writes the lives code into it, is no surprise.
TEST_F(StatusLineTest, TheNoteOfALoadSaysWhenTheFileDoesNotLookLikeTheGame)
{
    QByteArray text;
    while (text.size() < 12288)
        text += "Dear diary, today I edited the levels of a game once more.\n";
    text.replace(8234, 3, "{\\r");
    QFile diary(PathOf("DIARY.TXT"));
    ASSERT_TRUE(diary.open(QIODevice::WriteOnly) && diary.write(text) == text.size());
    diary.close();
    window->Session().Load("DIARY.TXT");
    EXPECT_EQ(NoteShown(), "Loaded DIARY.TXT: " + QString::number(text.size()) +
                               " bytes; This does not look like the game: the lives code's place holds 7B 5C 72; "
                               "32 of the 32 level names hold codes above 57, which a save turns to 0; its bytes "
                               "look like text");
    window->Session().Load("ZELMO.PRG");
    EXPECT_FALSE(NoteShown().contains("look like the game")) << NoteShown().toStdString();
}

// A rewrite in place that a signal or a crash cut off may leave the only whole copy of the old content in
// a backup beside the file: the note of the next load and of the next save names it and leaves it there.
// A backup of a save still under way (in this process or another) or of another file is no such backup.
TEST_F(StatusLineTest, TheNoteOfALoadOrASaveNamesABackupThatACutOffSaveLeftBeside)
{
    const QString size = QString::number(QFileInfo(PathOf("ZELMO.PRG")).size());
    const QString ended = QString::number(EndedProcess());
    struct Case {
        const char* what;
        QString backup;
        bool named;
    };
    const Case cases[] = {
        {"of a save whose process has ended", ".ZELMO.PRG.backup-" + ended + "-0", true},
        {"of a save under way in this process", ".ZELMO.PRG.backup-" + QString::number(::getpid()) + "-0", false},
        {"of a save under way in another process", ".ZELMO.PRG.backup-1-0", false},
        {"of another file", ".OTHER.PRG.backup-" + ended + "-0", false},
        {"none", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray oldContent("the content before the save");
        if (!c.backup.isEmpty()) {
            QFile backup(PathOf(c.backup));
            ASSERT_TRUE(backup.open(QIODevice::WriteOnly) && backup.write(oldContent) == oldContent.size());
        }
        const QString named = c.named ? "; " + c.backup + " holds its content from before a save that was cut off"
                                      : QString();
        window->Session().Load("ZELMO.PRG");
        EXPECT_EQ(NoteShown(), "Loaded ZELMO.PRG: " + size + " bytes" + named);
        window->Save1->trigger();
        EXPECT_EQ(NoteShown(), "Saved ZELMO.PRG: " + size + " bytes" + named);
        if (!c.backup.isEmpty()) {
            EXPECT_EQ(ReadFile(c.backup), oldContent) << "the backup is the user's to remove";
            ASSERT_TRUE(QFile::remove(PathOf(c.backup)));
        }
    }
}

// With a tool whose press puts no bricks in (Select), the line over the playfield says what a press does
// with that tool, whatever keys are held, and nothing once the pointer has left the playfield.
TEST_F(StatusLineTest, OverThePlayfieldItSaysWhatAPressDoesWithTheActiveTool)
{
    const auto choose = [this](const char* tool) {
        FindPart<ToolBox>(window, "tools")->Choose(*FindPart<ToolBox>(window, "tools")->ToolNamed(QString::fromLatin1(tool)));
    };
    choose("toolSelect");
    for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
                                             Qt::KeyboardModifiers{Qt::ControlModifier}}) {
        PointAt(5, 5, keys);
        EXPECT_EQ(PressesShown(), "Select: a drag selects a rectangle of cells");
    }
    PointAt(5, 0);
    EXPECT_EQ(PressesShown(), "Select: a drag selects a rectangle of cells");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->imgScreen, &leave);
    EXPECT_EQ(PressesShown(), "");
    choose("toolBrush");
    PointAt(5, 5);
    EXPECT_TRUE(PressesShown().startsWith(QStringLiteral("Left: "))) << PressesShown().toStdString();
}

} // namespace
} // namespace zq::test
