// The recovery copy of unsaved changes, the offer to restore one at start-up, the logout question, the
// signals that end the editor, and the question before Save writes over another program's change.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QUndoStack>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"
#include "level/RecoveryFile.h"
#include "safekeeping/RecoveryFolder.h"
#include "platform/ApplicationTitle.h"
#include "platform/BinaryFile.h"
#include "platform/FileLock.h"
#include "tests/platform/FileFixtures.h"
#include "ui/RecoveryKeeper.h"
#include "ui/StatusLine.h"
#include "ui/TerminationSignals.h"

namespace zq::test {
namespace {

// Checks what becomes of unsaved changes when the editor is closed, logged out or ended without
// saving, and when another program changes the game file. Most tests build the state an earlier
// run would have left, a recovery file and sometimes an altered ZELMO.PRG, and only then call
// Start, which looks for it. The questions shown are collected in safetyQuestions and questions,
// and are answered from safetyAnswer and saveChangesAnswer, which must be set beforehand. A copy
// that goes is often waited for, while one that must be there at once is read without waiting. The
// last test is about the delivery of signals and needs no window.
const QString LoadedCaption = QStringLiteral("Zelmo Quab leveleditor : ZELMO.PRG");

// Turns Qt's plain chars into the unsigned bytes that the level and recovery code takes; a char
// that is negative where char is signed gets its byte value back.
std::vector<std::uint8_t> Bytes(const QByteArray& data)
{
    return {data.begin(), data.end()};
}

// Gives access to the recovery folder and the window's keeper, and builds what an earlier run
// leaves behind. A left copy and any change to the game file have to be made before Start.
class RecoveryTest : public EditorTest {
protected:
    std::string Folder() const { return QFile::encodeName(DataHome()).toStdString() + "/zq-edit/recovery"; }
    std::string WorkFolder() const { return QFile::encodeName(PathOf(QString())).toStdString(); }
    // Usable only between Start and window.reset(), as the keeper is found as a child of the
    // window.
    RecoveryKeeper& Keeper() const { return *window->findChild<RecoveryKeeper*>(); }

    // A brick painted into level 1's cell (0, column), which is made empty first.
    void Paint(int column)
    {
        // Without this the click could meet a cell that already holds the brick, and there would
        // be no change to keep a copy of.
        Document().SetCell(1, 0, column, bcEmpty);
        PressOnPlayfield(CellX(column), CellY(0));
        ReleaseOnPlayfield(CellX(column), CellY(0));
    }

    // Another program writes the game file anew (a new file in its place, as a safe save does).
    void ChangeBehindTheEditorsBack(const QByteArray& content)
    {
        // The new content is written beside the game file, in the same folder, so that the rename
        // can put it in place in one step.
        WriteBytes(PathOf(QStringLiteral("other.tmp")).toStdString(), Bytes(content));
        ASSERT_EQ(std::rename(PathOf(QStringLiteral("other.tmp")).toLocal8Bit().constData(),
                              PathOf(QStringLiteral("ZELMO.PRG")).toLocal8Bit().constData()), 0);
    }

    // What an editor that ended without saving left: ZELMO.PRG of this folder as it was, with level 3
    // filled with grey bricks, unlimited lives switched and level 3 current.
    RecoveryContent LeftContent()
    {
        const QByteArray file = ReadFile(QStringLiteral("ZELMO.PRG"));
        RecoveryContent content;
        // A fixed time, so that the text of the offer can be worked out by the test.
        content.writtenAt = 1'700'000'000;
        content.folder = WorkFolder();
        content.fileName = "ZELMO.PRG";
        // Stamp and bytes describe the file as it is now, so a test that alters ZELMO.PRG has to
        // call this first. The stamp lets a later save tell whether the file is still the one the
        // earlier run saw.
        content.fileStamp = StampOf(PathOf(QStringLiteral("ZELMO.PRG")).toStdString());
        content.fileBytes = Bytes(file);
        const DecodedProgram decoded = DecodeProgram(content.fileBytes);
        content.levels = decoded.levels;
        for (int row = 0; row < GridRows; ++row)
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
                content.levels.LevelGrids[CellIndex(3, row, column)] = bcGrey;
        // Level 3 again: CellIndex counts levels from 1, this array from 0. The space at the end
        // has to come through the restore as well.
        content.levels.LevelNames[2] = "REST ";
        // The opposite of what the file says, so that a restore which forgets the switch is
        // noticed whatever the file holds.
        content.unlimitedLives = !decoded.unlimitedLives;
        content.currentLevel = 3;
        return content;
    }

    void LeaveRecovery(const RecoveryContent& content)
    {
        OwnRecoveryFile left(Folder());
        left.Write(EncodeRecovery(content));
    }   // its editor ends: the lock goes, the file stays

    // The name is given as the question spells it: the bare file name for the work folder, a full
    // path for another one, or "the levels" when no file was loaded.
    QString OfferText(const RecoveryContent& content, const QString& name) const
    {
        const QString time = QLocale::system().toString(QDateTime::fromSecsSinceEpoch(content.writtenAt),
                                                        QLocale::ShortFormat);
        return QStringLiteral("Unsaved changes to %1 from %2 were recovered. Restore them?").arg(name, time);
    }

    std::vector<std::string> RecoveryFiles() const
    {
        std::vector<std::string> names;
        // The folder need not exist: it is not made before there is something to write. Entries
        // with another ending are not counted.
        if (std::filesystem::exists(Folder()))
            for (const std::string& name : FolderEntries(Folder()))
                if (name.ends_with(".recovery"))
                    names.push_back(name);
        return names;
    }
};

TEST_F(RecoveryTest, ACopyFollowsTheUnsavedChangesAndGoesWhenTheyAreSavedOrUndone)
{
    Start();
    EXPECT_TRUE(safetyQuestions.empty()) << "nothing offered without a recovery file";
    EXPECT_FALSE(std::filesystem::exists(Folder())) << "nothing written without changes";

    Paint(1);
    // The path can still be empty before the first copy is written, hence the test for that. The
    // write comes after a delay, so the wait is a long one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Keeper().Path().empty() && std::filesystem::exists(Keeper().Path()); }, 10000));
    // Kept as a copy, so that the same file can be looked for after the keeper has removed it.
    const std::string path = Keeper().Path();
    // Reads the file anew at each call and is empty when it cannot be decoded.
    const auto written = [&] { return DecodeRecovery(ReadBytes(path)); };
    ASSERT_TRUE(written().has_value());
    EXPECT_TRUE(written()->levels == Levels());
    EXPECT_EQ(written()->fileName, "ZELMO.PRG");
    EXPECT_EQ(written()->folder, WorkFolder());
    EXPECT_EQ(written()->fileBytes, Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))));

    // A later change reaches the copy a moment later too.
    Paint(2);
    // The file already exists here with the levels of the first change, so the wait is for its
    // content. An unreadable moment counts as not yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return written() && written()->levels == Levels(); }, 10000));

    // One step back for each of the two strokes; the levels are then those of the file, and no
    // copy is needed.
    FindPart<QAction>(window, "Undo1")->trigger();
    FindPart<QAction>(window, "Undo1")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(path); }));

    Paint(3);
    // Writes without the delay, so the next line can read the file straight away.
    Keeper().WriteNow();
    EXPECT_TRUE(written() && written()->levels == Levels());
    window->Save1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(path); }));
    // Waits longer than the write delay: a write still pending from the last stroke would have
    // brought the copy back by then.
    QTest::qWait(RecoveryKeeper::WriteDelayMilliseconds + 200);
    EXPECT_FALSE(std::filesystem::exists(path)) << "no copy of saved levels";
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecoveryTest, ClosingKeepsTheCopyWhenCancelledAndRemovesItWhenTheChangesAreDiscarded)
{
    Start();
    Paint(1);
    Keeper().WriteNow();
    const std::string path = Keeper().Path();
    ASSERT_TRUE(std::filesystem::exists(path));
    // A cancelled close leaves the changes unsaved in an open window, so their copy has to stay.
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    window->close();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(std::filesystem::exists(path));
    saveChangesAnswer = SaveChangesAnswer::Discard;
    window->close();
    ASSERT_FALSE(window->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(path); }));
}

TEST_F(RecoveryTest, RestorePutsTheChangesInAsOneUnsavedStepOverTheFile)
{
    const RecoveryContent left = LeftContent();
    LeaveRecovery(left);
    safetyAnswer = true;   // Restore
    Start();
    ASSERT_EQ(safetyQuestions, std::vector<QString>{OfferText(left, QStringLiteral("ZELMO.PRG"))});

    EXPECT_TRUE(Levels() == left.levels);
    // The current level comes from the copy too; a plain start shows level 1.
    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_EQ(window->cbOrokElet->isChecked(), left.unlimitedLives);
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("REST "));
    EXPECT_EQ(ShownGridTile(5, 7), 1);
    EXPECT_EQ(ShownCaption(), LoadedCaption + "*");
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    // This run's own copy has taken over from the one left behind.
    const auto files = RecoveryFiles();
    // No wait here: the new copy is written and the old one removed during the start, so at its
    // end there is exactly one.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Folder() + "/" + files[0], Keeper().Path());

    // One step takes back the grid and the name together. The mark in the caption goes as well,
    // because the file on disk still equals the bytes kept in the copy.
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == DecodeProgram(left.fileBytes).levels);
    EXPECT_EQ(ShownCaption(), LoadedCaption);
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == left.levels);

    window->Save1->trigger();
    // The encoded bytes hold the unlimited lives as well as the levels, so both have to be right
    // after the undo and redo.
    EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(left.levels, left.unlimitedLives));
    EXPECT_EQ(safetyQuestions.size(), 1u) << "the file is as the earlier run saw it: no question";
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles().empty(); }));
    EXPECT_TRUE(messages.empty());
}

// Restored changes are an edit like any other: undoing and redoing them puts back the levels they
// touched, and is no load (the level set is not replaced, and the status line keeps its note).
TEST_F(RecoveryTest, UndoAndRedoOfRestoredChangesAreNoLoad)
{
    const RecoveryContent left = LeftContent();
    LeaveRecovery(left);
    safetyAnswer = true;   // Restore
    Start();
    struct LoadCounter : LevelDocumentListener {
        int loads = 0;
        void LevelSetReplaced() override { ++loads; }
    } counter;
    // Added after the start, so that the loading done there is not counted.
    Document().AddListener(&counter);
    // A marker: if the undo or redo wrote a note of its own, this text would be gone.
    FindPart<StatusLine>(window, "statusLine")->noteLabel->setText(QStringLiteral("before the undo"));

    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == DecodeProgram(left.fileBytes).levels);
    // Back to the level that was current before the restore, and the redo goes to level 3 again.
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_FALSE(window->isWindowModified());
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == left.levels);
    EXPECT_EQ(CurrentLevel(), left.currentLevel);
    EXPECT_TRUE(window->isWindowModified());
    // The counter is a local that ends before the window does, so the document must not keep its
    // address.
    Document().RemoveListener(&counter);

    EXPECT_EQ(counter.loads, 0);
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), QStringLiteral("before the undo"));
    // Undo and redo only move within the history; the restore stays its single entry.
    EXPECT_EQ(window->Session().History().count(), 1);
}

TEST_F(RecoveryTest, DiscardRemovesTheCopyAndTheEditorStartsAsUsual)
{
    LeaveRecovery(LeftContent());
    safetyAnswer = false;   // Discard
    Start();
    EXPECT_EQ(safetyQuestions.size(), 1u);
    // Gone by the end of the start, without waiting.
    EXPECT_TRUE(RecoveryFiles().empty());
    EXPECT_TRUE(Levels() == DecodeProgram(Bytes(ReadFile(QStringLiteral("ZELMO.PRG")))).levels);
    EXPECT_EQ(ShownCaption(), LoadedCaption);
    EXPECT_EQ(CurrentLevel(), 1);
}

TEST_F(RecoveryTest, ACopyOfARunningEditorIsNotOffered)
{
    // Lives until the end of the test and so keeps its lock, unlike a copy made by LeaveRecovery.
    // The lock is what marks the copy as belonging to a running editor.
    OwnRecoveryFile running(Folder());
    running.Write(EncodeRecovery(LeftContent()));
    Start();
    EXPECT_TRUE(safetyQuestions.empty());
    EXPECT_TRUE(std::filesystem::exists(running.Path()));
}

TEST_F(RecoveryTest, RestoreOverAFileThatChangedOrIsGoneUsesTheCopyKept)
{
    const struct {
        const char* what;
        bool gone;
    } cases[] = {{"changed by another program", false}, {"removed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the file is altered or removed, so the copy describes the file as the
        // earlier run knew it.
        const RecoveryContent left = LeftContent();
        LeaveRecovery(left);
        QByteArray other = ReadFile(QStringLiteral("ZELMO.PRG"));
        // One byte is changed and the length stays, so the file can still be told from the one in
        // the copy.
        other[static_cast<int>(NameOffset)] = 7;
        if (c.gone)
            RemoveFile(QStringLiteral("ZELMO.PRG"));
        else
            ChangeBehindTheEditorsBack(other);
        safetyAnswer = true;
        messages.clear();
        // The counts below are for each pass: one question for the offer, and a second when Save
        // finds another program's file.
        safetyQuestions.clear();
        Start();
        ASSERT_EQ(safetyQuestions.size(), 1u);
        EXPECT_TRUE(Levels() == left.levels);
        EXPECT_EQ(ShownCaption(), LoadedCaption + "*");
        // The undo goes back to the levels in the copy, although the disk now holds other bytes or
        // nothing.
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_TRUE(Levels() == DecodeProgram(left.fileBytes).levels) << "the file as the earlier run had it";
        EXPECT_EQ(ShownCaption(), LoadedCaption + "*") << "the window shows the copy kept, not the file on disk";
        FindPart<QAction>(window, "Redo1")->trigger();

        // Save asks about the other program's file (No keeps it); a file that is gone is simply written.
        safetyAnswer = false;
        window->Save1->trigger();
        if (c.gone) {
            EXPECT_EQ(safetyQuestions.size(), 1u);
            EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(left.levels, left.unlimitedLives));
        } else {
            // The offer at start and the question before writing; the answer No leaves the other
            // program's bytes on disk.
            EXPECT_EQ(safetyQuestions.size(), 2u);
            EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), other);
        }
        // The window goes first, so that its copy is no longer in use when the folder is emptied.
        // The original bytes are then put back for the next pass.
        window.reset();
        WriteBytes(PathOf(QStringLiteral("ZELMO.PRG")).toStdString(), left.fileBytes);
        // After the refused save the changes are still unsaved, and a copy of them would be
        // offered at the next start and upset the count.
        for (const std::string& name : RecoveryFiles())
            std::filesystem::remove(Folder() + "/" + name);
    }
}

TEST_F(RecoveryTest, ChangesOfAnotherFolderOrOfNoFileKeepTheirPlace)
{
    RecoveryContent elsewhere = LeftContent();
    // No such folder has to exist: the levels come from the copy, and only the name points there.
    elsewhere.folder = "/somewhere/else";
    LeaveRecovery(elsewhere);
    safetyAnswer = true;
    Start();
    ASSERT_EQ(safetyQuestions, std::vector<QString>{OfferText(elsewhere, QStringLiteral("/somewhere/else/ZELMO.PRG"))});
    // The full path is kept, so a later save would not land on the ZELMO.PRG of this folder.
    EXPECT_EQ(CurrentFileName(), "/somewhere/else/ZELMO.PRG");
    EXPECT_EQ(ShownCaption(), QStringLiteral("Zelmo Quab leveleditor : /somewhere/else/ZELMO.PRG*"));
    window.reset();

    RecoveryContent nothingLoaded = LeftContent();
    // Without name, stamp and bytes the content stands for changes made with no file loaded.
    nothingLoaded.fileName.clear();
    nothingLoaded.fileStamp.reset();
    nothingLoaded.fileBytes.clear();
    // The copy of the first run would otherwise be offered next to the new one.
    for (const std::string& name : RecoveryFiles())
        std::filesystem::remove(Folder() + "/" + name);
    LeaveRecovery(nothingLoaded);
    safetyQuestions.clear();
    Start();
    ASSERT_EQ(safetyQuestions, std::vector<QString>{OfferText(nothingLoaded, QStringLiteral("the levels"))});
    // ZELMO.PRG lies in the folder, but the restored levels belong to no file, so it is not taken
    // as the current one.
    EXPECT_EQ(CurrentFileName(), "");
    EXPECT_EQ(ShownCaption(), QStringLiteral("Zelmo Quab Leveleditor : No program loaded*"));
    EXPECT_TRUE(Levels() == nothingLoaded.levels);
    FindPart<QAction>(window, "Undo1")->trigger();
    // With no file bytes in the copy, the state before the changes is an empty level set.
    EXPECT_TRUE(Levels() == LevelSet{});
}

TEST_F(RecoveryTest, SaveAsksBeforeWritingOverAFileAnotherProgramChanged)
{
    Start();
    Paint(1);
    QByteArray other = ReadFile(QStringLiteral("ZELMO.PRG"));
    other[static_cast<int>(NameOffset)] = 9;
    ChangeBehindTheEditorsBack(other);

    safetyAnswer = false;
    window->Save1->trigger();
    ASSERT_EQ(safetyQuestions, std::vector<QString>{QStringLiteral(
                                   "ZELMO.PRG was changed by another program since it was opened. Save over it anyway?")});
    // The refused save has written nothing, and the changes stay marked as unsaved.
    EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), other);
    EXPECT_EQ(ShownCaption(), LoadedCaption + "*");

    // Closing with Save asks it too; No keeps the window open.
    saveChangesAnswer = SaveChangesAnswer::Save;
    // Two questions in turn: Save is chosen at closing, then writing over the other file is
    // refused. The changes are then saved nowhere, so the window has to stay.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(safetyQuestions.size(), 2u);

    safetyAnswer = true;
    window->Save1->trigger();
    EXPECT_EQ(safetyQuestions.size(), 3u);
    EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(Levels(), window->cbOrokElet->isChecked()));
    EXPECT_EQ(ShownCaption(), LoadedCaption);
    // Our own save is no change by another program.
    Paint(2);
    // The save before has made its own result the file to compare with, so the count stays at
    // three.
    window->Save1->trigger();
    EXPECT_EQ(safetyQuestions.size(), 3u);
    // Nor is a Save as onto the same file under another spelling.
    Paint(3);
    {
        FileDialogAnswer answer(Type(QStringLiteral("./ZELMO.PRG")));
        window->Saveas1->trigger();
    }
    Paint(4);
    // A plain save after the Save as compares with what that one wrote; the other spelling must
    // not make it look like a stranger's file.
    window->Save1->trigger();
    EXPECT_EQ(safetyQuestions.size(), 3u);
    EXPECT_TRUE(messages.empty());
}

// Another program (zq-levels' import waiting for its text) holds the game's lock when Save is chosen and
// writes the file before it lets go: the save, which waited for the lock, asks about that change.
TEST_F(RecoveryTest, SaveAsksAboutAChangeMadeWhileItWaitedForTheLock)
{
    Start();
    Paint(1);
    const std::string game = QFile::encodeName(PathOf(QStringLiteral("ZELMO.PRG"))).toStdString();
    const std::string written = QFile::encodeName(PathOf(QStringLiteral("other.tmp"))).toStdString();
    QByteArray other = ReadFile(QStringLiteral("ZELMO.PRG"));
    other[static_cast<int>(NameOffset)] = 9;
    // No comes first: it leaves the changes unsaved and the other program's bytes on disk, so the
    // second pass has the same question to ask.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "saved over" : "kept");
        safetyQuestions.clear();
        safetyAnswer = answer;
        // Taken before the save is triggered, so that the save is sure to have to wait.
        auto held = std::make_unique<FileLock>(game);
        // The other program writes once the save has opened the file for its lock, and then lets go.
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(::inotify_add_watch(watch, game.c_str(), IN_OPEN), 0);
        // A thread of its own is needed because the trigger below blocks this one until the lock
        // is free. The lock moves into it, and is let go there only after the file has been
        // replaced.
        std::thread companion([&, held = std::move(held)]() mutable {
            // Waits at most 20 seconds and then goes on, so the lock is released even if the file
            // is never opened.
            pollfd opened{watch, POLLIN, 0};
            ::poll(&opened, 1, 20'000);
            WriteBytes(written, Bytes(other));
            ::rename(written.c_str(), game.c_str());
            held.reset();
        });
        window->Save1->trigger();
        // Joined before the watch is closed, as the thread still polls it, and before the
        // assertions: leaving the test with a thread not joined would end the whole program.
        companion.join();
        ::close(watch);
        ASSERT_EQ(safetyQuestions, std::vector<QString>{QStringLiteral(
                                       "ZELMO.PRG was changed by another program since it was opened. Save over it anyway?")});
        if (answer) {
            EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(Levels(), window->cbOrokElet->isChecked()));
            EXPECT_EQ(ShownCaption(), LoadedCaption);
        } else {
            EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), other);
            EXPECT_EQ(ShownCaption(), LoadedCaption + "*");
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecoveryTest, ALogoutAsksWhenItMayAndOtherwiseKeepsTheCopy)
{
    Start();
    // The argument says whether the user may be asked, the result whether the session may end.
    EXPECT_TRUE(Keeper().SessionEnding(true));
    EXPECT_TRUE(questions.empty()) << "nothing to ask without changes";

    Paint(1);
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    // Cancel holds the logout up; the changes stay open and unsaved.
    EXPECT_FALSE(Keeper().SessionEnding(true));
    ASSERT_EQ(questions, std::vector<QString>{QStringLiteral("Save changes to ZELMO.PRG before logging out?")});

    // No question now, so the Cancel still set has no effect and the session may end. The changes
    // are kept in the copy instead.
    EXPECT_TRUE(Keeper().SessionEnding(false));
    const std::string path = Keeper().Path();
    ASSERT_TRUE(std::filesystem::exists(path)) << "written at once when no question may be asked";
    EXPECT_TRUE(DecodeRecovery(ReadBytes(path))->levels == Levels());

    // Discard lets the logout go on and gives up the copy. The window is still there, so the next
    // stroke makes new changes to ask about.
    saveChangesAnswer = SaveChangesAnswer::Discard;
    EXPECT_TRUE(Keeper().SessionEnding(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(path); }));

    saveChangesAnswer = SaveChangesAnswer::Save;
    Paint(2);
    EXPECT_TRUE(Keeper().SessionEnding(true));
    EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(Levels(), window->cbOrokElet->isChecked()));
}

// A copy restored at start-up stays until this run's own copy holds its changes; where none can be
// written (the disk full), it goes when the changes are saved, and the status line says why no copy
// is kept.
TEST_F(RecoveryTest, ACopyRestoredGoesWithItsChangesAlsoWhenNoNewCopyCanBeWritten)
{
    const RecoveryContent left = LeftContent();
    // Left before the write call is replaced, or this write would fail too.
    LeaveRecovery(left);
    const std::string folder = Folder();
    // Finds the file behind each descriptor through /proc and reports a full disk for those in the
    // recovery folder only. Other writes go through, so the game file can still be saved.
    SetWriteCallForTests([folder](int fd, const void* data, std::size_t count) -> ssize_t {
        const std::filesystem::path written = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
        if (written.string().starts_with(folder)) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, count);
    });
    safetyAnswer = true;
    Start();
    ASSERT_TRUE(Levels() == left.levels);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), "No recovery copy of the unsaved changes is kept: Disk full");
    // The copy left behind stays although it was restored, as it is the only one on disk that
    // holds the changes.
    EXPECT_EQ(RecoveryFiles().size(), 1u) << "the changes are in no other copy";

    // The replaced write call stays in force through the save, so the old copy goes because its
    // changes are saved, not because a new one took its place.
    window->Save1->trigger();
    SetWriteCallForTests(nullptr);
    EXPECT_EQ(Bytes(ReadFile(QStringLiteral("ZELMO.PRG"))), EncodeProgram(left.levels, left.unlimitedLives));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles().empty(); }));
    window.reset();
    safetyQuestions.clear();
    Start();
    EXPECT_TRUE(safetyQuestions.empty()) << "the saved changes are not offered again";
}

// A recovery folder that cannot be made: the window says so in the status line.
TEST_F(RecoveryTest, AFolderThatTakesNoCopyIsToldInTheStatusLine)
{
    const std::string parent = QFile::encodeName(DataHome()).toStdString() + "/zq-edit";
    std::filesystem::create_directories(parent);
    // The name is taken by a plain file, so no folder can be made there.
    WriteBytes(parent + "/recovery", std::vector<std::uint8_t>{1, 2, 3});   // a file where the folder should be
    Start();
    Paint(3);
    // The copy is tried only after the write delay, hence the wait. Only the start of the note is
    // compared, as the reason after it comes from the failure itself.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return FindPart<StatusLine>(window, "statusLine")->noteLabel->text().startsWith("No recovery copy of the unsaved changes is kept: "); },
        10000))
        << FindPart<StatusLine>(window, "statusLine")->noteLabel->text().toStdString();
    EXPECT_TRUE(messages.empty());
}

// A recovery file that cannot be read is named at start and removed when the user says so; kept, it is
// named again at the next start.
TEST_F(RecoveryTest, AnUnreadableCopyIsNamedAndRemovedOnRequest)
{
    std::filesystem::create_directories(Folder());
    // The ending makes the start look at this file; its content cannot be decoded.
    const std::string damaged = Folder() + "/damaged.recovery";
    WriteBytes(damaged, Bytes(QByteArray("not a copy")));
    const QString question = QStringLiteral("The recovery file %1 cannot be read: it holds no changes that could be "
                                            "restored. Remove it?").arg(QFile::decodeName(QByteArray::fromStdString(damaged)));
    // Kept first and removed second, so one file serves both passes, and the second start shows
    // that a kept file is named again.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "kept");
        safetyAnswer = remove;
        safetyQuestions.clear();
        Start();
        EXPECT_EQ(safetyQuestions, std::vector<QString>{question});
        EXPECT_EQ(std::filesystem::exists(damaged), !remove);
        // Whatever the answer, the start goes on and opens the game file as usual.
        EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
        window.reset();
    }
    safetyQuestions.clear();
    Start();
    EXPECT_TRUE(safetyQuestions.empty());

    // Also named at a start that restores another copy.
    window.reset();
    WriteBytes(damaged, Bytes(QByteArray("not a copy")));
    const RecoveryContent left = LeftContent();
    LeaveRecovery(left);
    safetyAnswer = true;
    Start();
    // The unreadable file is asked about before the offer. The one answer set above serves both:
    // yes removes the first and restores the second.
    EXPECT_EQ(safetyQuestions, (std::vector<QString>{question, OfferText(left, QStringLiteral("ZELMO.PRG"))}));
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_TRUE(Levels() == left.levels);
}

TEST(TerminationSignalsTest, EachSignalArrivesInTheEventLoop)
{
    std::vector<int> received;
    // Instance() is called before the first signal is raised, because by default each of these
    // three ends the process. The connection is kept so that it can be undone.
    const auto connection = QObject::connect(&TerminationSignals::Instance(), &TerminationSignals::received,
                                             [&](int signal) { received.push_back(signal); });
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        received.clear();
        ASSERT_EQ(std::raise(signal), 0);
        // The signal is not handed over inside raise() but later, in the event loop. The
        // comparison also asks that it came once and that no other came with it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == std::vector<int>{signal}; }));
    }
    // The lambda refers to a local list, while the instance lives on after the test.
    QObject::disconnect(connection);
}

} // namespace
} // namespace zq::test
