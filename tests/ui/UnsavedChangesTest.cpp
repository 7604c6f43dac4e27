// The modified marker in the caption, and the question before unsaved changes would be thrown away by
// closing the window or opening another file.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <cerrno>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"
#include "platform/ApplicationTitle.h"
#include "platform/BinaryFile.h"

namespace zq::test {
namespace {

// Drives a started editor window through edits, saves, closes and opens, and checks that the
// modified flag, the shown caption, the question asked and the bytes on disk agree. A test calls
// Start, changes the levels through Change, a button or the name box, and sets saveChangesAnswer
// before the action that is to ask. What was asked and reported is then read from questions and
// messages, which go on growing within a test unless it clears them. A failing write call put in
// by FailWrites stays until SetWriteCallForTests(nullptr), so a test takes it out again itself.
const QString Zelmo = QStringLiteral("ZELMO.PRG");
const QString LoadedCaption = QStringLiteral("Zelmo Quab leveleditor : ZELMO.PRG");

class UnsavedChangesTest : public EditorTest {
protected:
    // A change of level 1: a brick painted into a cell that is empty.
    void Change()
    {
        // The counter goes up before it is used, so calls paint columns 1, 2, 3 and so on. A
        // second call in one test never meets the brick the first one painted.
        const int column = ++changes_;
        // The cell is emptied directly in the document, whatever the game file holds there, so
        // that the press has something to change. The tests count on this being no undo step of
        // its own: one undo after Change must bring back the saved state.
        Document().SetCell(1, 0, column, bcEmpty);
        PressOnPlayfield(CellX(column), CellY(0));
        ReleaseOnPlayfield(CellX(column), CellY(0));
    }

    // Every write to a file fails as for a file the user may not write.
    static void FailWrites()
    {
        // Keeps to the contract of the POSIX write call: -1 as the result and the reason in errno.
        // EACCES is what the tests expect to see reported as "File access denied."
        SetWriteCallForTests([](int, const void*, std::size_t) -> ssize_t {
            errno = EACCES;
            return -1;
        });
    }

private:
    // GoogleTest builds a new fixture object for each test, so the count begins at 0 there, but a
    // second Start within one test does not reset it.
    int changes_ = 0;
};

TEST_F(UnsavedChangesTest, TheCaptionCarriesTheMarkerExactlyWhileTheLevelsDifferFromTheSavedOnes)
{
    Start();
    EXPECT_EQ(ShownCaption(), LoadedCaption);
    EXPECT_FALSE(window->isWindowModified());
    const auto expectSaved = [&](bool saved) {
        EXPECT_EQ(window->isWindowModified(), !saved);
        EXPECT_EQ(ShownCaption(), saved ? LoadedCaption : LoadedCaption + "*");
    };
    Change();
    expectSaved(false);
    FindPart<QAction>(window, "Undo1")->trigger();
    expectSaved(true);
    FindPart<QAction>(window, "Redo1")->trigger();
    expectSaved(false);
    // Saving makes the state with the change the saved one, so the directions turn round from
    // here: undo now leaves the saved state and redo returns to it.
    window->Save1->trigger();
    expectSaved(true);
    FindPart<QAction>(window, "Undo1")->trigger();
    expectSaved(false);
    FindPart<QAction>(window, "Redo1")->trigger();
    expectSaved(true);
    Change();
    expectSaved(false);
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnsavedChangesTest, TheCaptionsWithNothingLoadedAndWithABracketedStarInTheFileName)
{
    // Without the game file in place Start finds nothing to load, which gives the caption without
    // a file name.
    RemoveFile(Zelmo);
    Start();
    const QString none = QStringLiteral("Zelmo Quab Leveleditor : No program loaded");
    EXPECT_EQ(ShownCaption(), none);
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    EXPECT_EQ(ShownCaption(), none + "*");

    // The file dialog takes a typed star for a filter: the load is called directly.
    const QString odd = PathOf(QStringLiteral("a[*].prg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"), odd));
    // Qt reads [*] in a window title as the place for the modified marker, so this name shows
    // whether the caption keeps it as plain text.
    LoadProgramFile(Document(), QFile::encodeName(odd).toStdString());
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + odd + "*");
    // The fill made before the load still counts as a change. Clearing the undo stack makes it
    // clean, and the marker goes while the name's own star stays.
    window->Session().History().clear();
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + odd);
}

TEST_F(UnsavedChangesTest, OnlyASuccessfulSaveMarksTheLevelsSaved)
{
    Start();
    const QByteArray original = ReadFile(Zelmo);
    Change();
    {
        // The block ends the life of the answer, so it serves only the dialog opened inside it.
        FileDialogAnswer answer(Cancel());
        window->Saveas1->trigger();
    }
    EXPECT_TRUE(window->isWindowModified());
    {
        FileDialogAnswer answer(Type(QStringLiteral("copy.prg")));
        window->Saveas1->trigger();
    }
    EXPECT_TRUE(window->isWindowModified()) << "a copy in another file leaves the loaded one unsaved";
    FailWrites();
    window->Save1->trigger();
    // Put back before the next save, which has to reach the disk. The failed one must leave both
    // the old bytes and the marker as they were.
    SetWriteCallForTests(nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File access denied."});
    EXPECT_EQ(ReadFile(Zelmo), original);
    EXPECT_TRUE(window->isWindowModified());
    window->Save1->trigger();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_NE(ReadFile(Zelmo), original);
}

TEST_F(UnsavedChangesTest, NothingChangedOrAllUndoneOrSavedClosesWithoutAQuestion)
{
    Start();
    EXPECT_TRUE(window->close());
    Start();
    Change();
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(window->close());
    Start();
    Change();
    window->Save1->trigger();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(questions.empty());
}

TEST_F(UnsavedChangesTest, EachAnswerToTheQuestionBeforeClosing)
{
    // saveFails puts in the failing write call; closes is the result expected of close(); written
    // says whether the file on disk must differ from the original afterwards. A save that fails
    // has to end like Cancel, with the window open and the change still unsaved.
    struct Case {
        const char* what;
        SaveChangesAnswer answer;
        bool saveFails;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Save", SaveChangesAnswer::Save, false, true, true},
        {"Save that fails", SaveChangesAnswer::Save, true, false, false},
        {"Discard", SaveChangesAnswer::Discard, false, true, false},
        {"Cancel", SaveChangesAnswer::Cancel, false, false, false},
    };
    const QByteArray original = ReadFile(Zelmo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy does not overwrite an existing file, so without the removal the bytes
        // written by the Save case would stay for the cases after it.
        QFile::remove(PathOf(Zelmo));
        QFile::copy(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"), PathOf(Zelmo));
        questions.clear();
        messages.clear();
        Start();
        Change();
        saveChangesAnswer = c.answer;
        if (c.saveFails)
            FailWrites();
        EXPECT_EQ(window->close(), c.closes);
        SetWriteCallForTests(nullptr);
        EXPECT_EQ(questions, std::vector<QString>{"Save changes to ZELMO.PRG before closing?"});
        EXPECT_EQ(window->isVisible(), !c.closes);
        EXPECT_EQ(ReadFile(Zelmo) != original, c.written);
        EXPECT_EQ(MessageTexts(), c.saveFails ? std::vector<QString>{"File access denied."} : std::vector<QString>{});
        if (!c.closes) {
            EXPECT_TRUE(window->isWindowModified());
        }
    }
}

TEST_F(UnsavedChangesTest, SavingBeforeClosingWithNothingLoadedAsksForAName)
{
    RemoveFile(Zelmo);
    Start();
    // Drops anything Start reported about the absent game file, so that the check at the end sees
    // only what the two closes cause.
    messages.clear();
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    saveChangesAnswer = SaveChangesAnswer::Save;
    {
        // Cancelling the file dialog stops the close as well. The levels are still unsaved then,
        // so the second close asks again, which makes the two equal questions below.
        FileDialogAnswer answer(Cancel());
        EXPECT_FALSE(window->close());
        EXPECT_EQ(answer.Shown(), 1);
    }
    {
        FileDialogAnswer answer(Type(QStringLiteral("new.prg")));
        EXPECT_TRUE(window->close());
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(questions, std::vector<QString>(2, "Save changes to the levels before closing?"));
    EXPECT_EQ(ReadFile(QStringLiteral("new.prg")).size(), 12288);
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnsavedChangesTest, ANameStillBeingTypedIsAskedAboutAndSaved)
{
    Start();
    Click(window->btnChangeName);
    // No Tab or Enter follows, so the name is still only in the edit box when the window is
    // closed.
    QTest::keyClicks(window->eLevelName, QStringLiteral("qz"));
    saveChangesAnswer = SaveChangesAnswer::Save;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Levels().LevelNames[0], "QZ   ");
    const QByteArray saved = ReadFile(Zelmo);
    ASSERT_EQ(saved.size(), QFile(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG")).size());
    // A name's characters lie 32 bytes apart, one byte for each level, and level 1 has the first
    // byte of each run. Letters are stored by their place in the alphabet.
    EXPECT_EQ(static_cast<std::uint8_t>(saved.at(NameOffset)), 17);        // Q
    EXPECT_EQ(static_cast<std::uint8_t>(saved.at(NameOffset + 32)), 26);   // Z
}

TEST_F(UnsavedChangesTest, OpenAsksBeforeItsDialogAndCancelStopsIt)
{
    // The copy has the same bytes as the game file, so original also serves to check other.prg at
    // the end.
    ASSERT_TRUE(QFile::copy(PathOf(Zelmo), PathOf(QStringLiteral("other.prg"))));
    const QByteArray original = ReadFile(Zelmo);
    Start();
    const QString question = QStringLiteral("Save changes to ZELMO.PRG before opening another file?");
    {
        FileDialogAnswer answer(Cancel());
        window->Open1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
        EXPECT_TRUE(questions.empty()) << "nothing changed, nothing asked";
    }
    Change();
    const LevelSet changed = Levels();
    {
        // The question comes before the file dialog, so after Cancel the dialog must not appear at
        // all: its answer stands ready but is shown 0 times.
        saveChangesAnswer = SaveChangesAnswer::Cancel;
        FileDialogAnswer answer(Type(QStringLiteral("other.prg")));
        window->Open1->trigger();
        EXPECT_EQ(answer.Shown(), 0);
        EXPECT_EQ(questions, std::vector<QString>{question});
        EXPECT_TRUE(Levels() == changed);
        EXPECT_TRUE(window->isWindowModified());
    }
    {
        saveChangesAnswer = SaveChangesAnswer::Save;
        // This runs while the dialog is up, the one moment at which a save made before it can be
        // told from one made after it.
        FileDialogAnswer answer([&](QFileDialog&) {
            EXPECT_NE(ReadFile(Zelmo), original) << "saved before the dialog";
            return QStringLiteral("other.prg");
        });
        window->Open1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + QDir(PathOf(QString())).absoluteFilePath("other.prg"));
    Change();
    {
        saveChangesAnswer = SaveChangesAnswer::Discard;
        FileDialogAnswer answer(Type(QStringLiteral("ZELMO.PRG")));
        window->Open1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(ReadFile(QStringLiteral("other.prg")), original) << "the discarded change was not saved";
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnsavedChangesTest, TheQuestionIsAModalBoxWithSaveDiscardAndCancel)
{
    Start();
    Change();
    // Takes out the fixture's ready answer, so that close() puts up the real message box.
    SetQuestionResponder(nullptr);
    struct Seen {
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    };
    std::vector<Seen> seen;
    QMessageBox::StandardButton press = QMessageBox::Cancel;
    // close() does not return until the box is answered, so the answer has to come from a timer
    // that fires in the box's own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // Everything is noted before the click, because the click ends the box.
        seen.push_back({box->windowTitle(), box->text(), box->standardButtons(),
                        box->standardButton(box->defaultButton()),
                        box->standardButton(box->escapeButton())});
        box->button(press)->click();
    });
    answer.start(10);
    EXPECT_FALSE(window->close());
    // The timer's function holds press by reference, so the next box gets this button without a
    // new connection.
    press = QMessageBox::Discard;
    EXPECT_TRUE(window->close());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, ApplicationTitle());
    EXPECT_EQ(seen[0].text, "Save changes to ZELMO.PRG before closing?");
    EXPECT_EQ(seen[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(seen[0].defaultButton, QMessageBox::Save);
    EXPECT_EQ(seen[0].escapeButton, QMessageBox::Cancel);
}

} // namespace
} // namespace zq::test
