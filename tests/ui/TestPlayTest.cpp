// Test play: the window's levels, unsaved changes included, handed to a stand-in emulator on PATH that
// records what it was given; the game file, the history and the caption untouched; the copy in a
// private folder while the stand-in runs and gone once it ends; the messages for a missing program
// and one that fails at once; the settings.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include "EditorFixture.h"
#include "level/ProgramFile.h"
#include "level/TestPlayCopy.h"
#include "tests/level/DiskImageFixture.h"
#include "tests/support/EndedProcess.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusLine.h"
#include "ui/TestPlay.h"
#include "ui/TestPlaySettings.h"

namespace zq::test {
namespace {

// Records its arguments (each ended by a zero byte) and a copy of the file it was given, its last
// argument (after --file=, where it starts so), under its process id, then runs until the file "end" appears. With STAND_IN_FAILS set it
// writes that to its standard error and fails at once instead.
const char* const StandInScript = R"(#!/bin/sh
records=$STAND_IN_RECORDS
for last in "$@"; do :; done
cp -- "${last#--file=}" "$records/copy-$$"
for argument in "$0" "$@"; do printf '%s\0' "$argument"; done > "$records/arguments.tmp-$$"
mv "$records/arguments.tmp-$$" "$records/arguments-$$"
if [ -n "$STAND_IN_FAILS" ]; then printf "$STAND_IN_FAILS" >&2; exit 3; fi
while [ ! -e "$records/end" ]; do sleep 0.02; done
)";

// What one run of the stand-in was given.
struct StandInRun {
    // Filled from the script's record: $0 and then its parameters. A run of the default command
    // gives five entries: the program, three option words and the copy's path.
    QStringList arguments;   // the program first
    // The bytes as the script read them at its start. The editor's own copy is gone once the run
    // ends, so the tests compare these instead of the file.
    QByteArray copy;
    // Takes the last argument as it stands, so a command with --file=%f leaves its prefix in front
    // and the test has to cut it off. The list must not be empty, which is why the callers check
    // it first.
    QString CopyPath() const { return arguments.back(); }
};

// Puts a shell script named x64sc first on PATH and points the editor and the script at temporary
// folders through the environment. SetUp does not open the window: a test calls Start() itself,
// since some must first take the game file away or lay out leftover copies.
class TestPlayTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(standIns_.isValid() && records_.isValid() && runtime_.isValid());
        WriteStandIn(QStringLiteral("x64sc"));
        previousPath_ = qgetenv("PATH");
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        // The script's folder goes in front, so it is found before an installed program of the
        // same name. The old PATH stays behind it because the script itself needs cp, mv and
        // sleep.
        qputenv("PATH", QFile::encodeName(standIns_.path()) + ":" + previousPath_);
        // Set before the window exists, so the copies land in a folder the test can list and not
        // in the runtime folder of whoever runs the tests.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qputenv("STAND_IN_RECORDS", QFile::encodeName(records_.path()));
        qunsetenv("STAND_IN_FAILS");
    }
    void TearDown() override
    {
        // Comes before the base class takes the window down, because the wait asks the window's
        // TestPlay for its count. Without this call a script would go on looping, as the "end"
        // file is what stops it.
        EndStandIns();
        EditorTest::TearDown();
        qputenv("PATH", previousPath_);
        // qgetenv gives a null array for a variable that was not set and an empty, non-null one
        // for a variable set to nothing, so each case is put back as it was.
        if (previousRuntime_.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", previousRuntime_);
        qunsetenv("STAND_IN_RECORDS");
        qunsetenv("STAND_IN_FAILS");
    }

    void WriteStandIn(const QString& name)
    {
        QFile script(standIns_.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(StandInScript);
        script.close();
        // Without the execute permission the script could not be started as a program. It is
        // closed before this, so its whole text is written out by the time it runs.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Looked up on each call and not kept, since a test may close the window and open another,
    // which has its own TestPlay.
    TestPlay& Play() const { return *FindPart<TestPlay>(window, "testPlay"); }
    QString CopiesFolder() const { return runtime_.filePath(QStringLiteral("zq-edit")); }
    // The names come in QString's own order, the one expected.sort() gives, so lists can be
    // compared directly. A folder that does not exist yet gives an empty list.
    QStringList Copies() const
    {
        QStringList names = QDir(CopiesFolder()).entryList(QDir::Files);
        names.sort();
        return names;
    }

    // Waits for a run of the stand-in to have recorded what it was given, and takes its record.
    StandInRun WaitForRun()
    {
        const QDir records(records_.path());
        // The script copies the file first, writes its arguments as arguments.tmp-<id> and then
        // renames that. The pattern does not match the temporary name, so once a match appears
        // both records are complete.
        const auto runs = [&] { return records.entryList({QStringLiteral("arguments-*")}, QDir::Files); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !runs().isEmpty(); }, 20000)) << "the stand-in did not run";
        const QStringList all = runs();
        EXPECT_EQ(all.size(), 1) << all.join(' ').toStdString();
        // After a timeout the caller gets a run with no arguments and has to check for that before
        // it asks for CopyPath().
        if (all.isEmpty())
            return {};
        StandInRun run;
        QFile arguments(records.filePath(all.front()));
        EXPECT_TRUE(arguments.open(QIODevice::ReadOnly));
        QByteArray bytes = arguments.readAll();
        // Each argument ends with a zero byte, the last one too, so splitting the whole record
        // would add an empty argument at the end. "a\0b\0" becomes "a\0b" and splits into two.
        // Zero bytes also keep a line end inside a file name from breaking it apart.
        bytes.chop(1);
        for (const QByteArray& argument : bytes.split('\0'))
            run.arguments << QFile::decodeName(argument);
        arguments.remove();
        // Both records carry the script's process id: arguments-4711 belongs to copy-4711.
        QFile copy(records.filePath(QString(all.front()).replace(QStringLiteral("arguments-"), QStringLiteral("copy-"))));
        EXPECT_TRUE(copy.open(QIODevice::ReadOnly));
        run.copy = copy.readAll();
        copy.remove();
        return run;
    }

    // Ends every stand-in and waits until the editor has seen them end.
    void EndStandIns()
    {
        QFile end(records_.filePath(QStringLiteral("end")));
        end.open(QIODevice::WriteOnly);
        end.close();
        // A test may have closed the window already, and then there is no count to ask for.
        // qWaitFor keeps the event loop running while it checks, so news of an ended process can
        // arrive.
        if (window) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Play().RunningCount() == 0; }, 20000));
        }
    }

    void GoToLevel(int level)
    {
        TypeLevelNumber(QString::number(level));
        QTest::keyClick(window->eLevelNumber, Qt::Key_Return);
        // A failure here leaves this helper and not the test that called it.
        ASSERT_EQ(CurrentLevel(), level);
    }

    void PressF5(QWidget* focus, Qt::KeyboardModifiers modifiers = {})
    {
        // The key is sent to the widget that was given the focus, so a case shows whether the
        // shortcut works from there, even from a text box or a combo box that handles keys of its
        // own.
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key_F5, modifiers);
    }

    // Holds the scripts, by default one named x64sc; tests add others under names of their own.
    QTemporaryDir standIns_;
    // Where the scripts leave their records and look for the "end" file.
    QTemporaryDir records_;
    QTemporaryDir runtime_;
    QByteArray previousPath_;
    QByteArray previousRuntime_;
};

// The content together with what the file system says of the file, so that a rewrite with the very
// same bytes is noticed as well.
struct FileState {
    QByteArray bytes;
    struct stat info {};
};

FileState StateOf(const QString& path)
{
    // The content is read before stat is asked, because reading can itself move the access time.
    // The other way round, the first state would hold a time that its own reading then changes.
    FileState state;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    ::stat(QFile::encodeName(path).constData(), &state.info);
    return state;
}

// A new inode tells of a file replaced by renaming another over it, the link count of a hard link
// made or removed, and the change time of a touched mode or owner even where the content is the
// same.
void ExpectUnchanged(const FileState& after, const FileState& before)
{
    // Compared inside EXPECT_TRUE, so a failure prints the sentence and not two whole game files.
    EXPECT_TRUE(after.bytes == before.bytes) << "the game file's bytes changed";
    EXPECT_EQ(after.info.st_ino, before.info.st_ino);
    EXPECT_EQ(after.info.st_size, before.info.st_size);
    EXPECT_EQ(after.info.st_mode, before.info.st_mode);
    EXPECT_EQ(after.info.st_nlink, before.info.st_nlink);
    // The first pair names its type, which lets the bare braces after it be read as pairs of the
    // same type.
    for (const auto& [a, b] : {std::pair{after.info.st_mtim, before.info.st_mtim}, {after.info.st_ctim, before.info.st_ctim},
                               {after.info.st_atim, before.info.st_atim}}) {
        EXPECT_EQ(a.tv_sec, b.tv_sec);
        // The nanoseconds count too: a write within the same second would leave tv_sec equal.
        EXPECT_EQ(a.tv_nsec, b.tv_nsec);
    }
}

// Turns the characters into the unsigned bytes that the encoder and decoder work with: a char of
// -1 becomes 255.
std::vector<std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST_F(TestPlayTest, TheCopyIsTheWindowsGameFromTheCurrentLevelOnAndNothingOfTheWindowChanges)
{
    Start();
    EXPECT_TRUE(Play().UnlimitedLivesAction()->isChecked()) << "unlimited lives are on at first";
    const QByteArray takeALife("\xCE\x16\x0D", 3), unlimited("\xEA\xEA\xEA", 3);
    // The copy is expected to have unlimited lives when either the test play switch or the
    // window's check box is on. The fifth case, level 7 with false and true, has the check box
    // alone; the cases with both off expect the bytes that take a life.
    const struct {
        int level;
        bool alwaysUnlimited;
        bool windowUnlimited;
        QByteArray lives;
    } cases[] = {
        {1, true, false, unlimited}, {1, false, false, takeALife}, {7, true, false, unlimited},
        {7, false, false, takeALife}, {7, false, true, unlimited}, {32, true, false, unlimited},
        {32, false, false, takeALife},
    };
    // Counts the test plays. Before the key press it picks a column not used yet, 3 in the first
    // case and 9 in the seventh, so each press is a real edit; after it, it is the number expected
    // in the copy's file name.
    int runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.alwaysUnlimited ? ", unlimited lives" : "") +
                     (c.windowUnlimited ? ", the check box on" : ""));
        GoToLevel(c.level);
        // An unsaved edit: a grey brick in a cell of the level, and one in the outer column, which a
        // test play carries with the level.
        PressOnPlayfield(CellX(3 + runs), CellY(2), Qt::LeftButton, Qt::ShiftModifier);
        ReleaseOnPlayfield(CellX(3 + runs), CellY(2));
        Document().SetCell(c.level, 5, 0, bcGrey);
        // The check box keeps its state from the case before, and a click toggles it, so it is
        // clicked just when it differs.
        if (window->cbOrokElet->isChecked() != c.windowUnlimited)
            Click(window->cbOrokElet);
        Play().UnlimitedLivesAction()->setChecked(c.alwaysUnlimited);
        // The edits must have marked the window as modified, or the later check that a test play
        // leaves the mark alone would prove nothing.
        ASSERT_TRUE(window->isWindowModified());
        // What the test play must leave alone is noted here, after the edits and just before the
        // key.
        const FileState game = StateOf(PathOf("ZELMO.PRG"));
        const int steps = window->Session().History().count();
        const int step = window->Session().History().index();
        const QString caption = ShownCaption();

        PressF5(window->imgScreen);
        ++runs;
        const StandInRun run = WaitForRun();
        ASSERT_FALSE(run.arguments.isEmpty());
        EXPECT_EQ(run.arguments.mid(1, 3), (QStringList{"-autostartprgmode", "1", "-autostart"}));
        EXPECT_EQ(run.arguments.size(), 5);
        EXPECT_EQ(QFileInfo(run.CopyPath()).absolutePath(), QFileInfo(CopiesFolder()).absoluteFilePath());
        EXPECT_EQ(QFileInfo(run.CopyPath()).fileName(), QStringLiteral("ZELMO-test-%1-%2.PRG").arg(::getpid()).arg(runs));
        EXPECT_TRUE(Bytes(run.copy) == EncodeTestPlayCopy(Levels(), c.lives == unlimited, c.level));
        // Looks at the bytes themselves, so this check does not rest on the encoder that the
        // comparison above uses for both lives settings.
        EXPECT_EQ(run.copy.mid(LivesPatchOffset, 3), c.lives);
        // The level played first is the window's current level, whole, with the edits.
        const DecodedProgram played = DecodeProgram(Bytes(run.copy));
        // A copy played from level 7 holds the window's level 7 as its level 1, so the first index
        // differs on the two sides while row and column agree.
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                ASSERT_EQ(played.levels.LevelGrids[CellIndex(1, row, column)],
                          Levels().LevelGrids[CellIndex(c.level, row, column)]);
        // runs has gone up since the press, so 3 + runs - 1 is the column that was edited: 3 in
        // the first case, when runs is now 1.
        EXPECT_EQ(played.levels.LevelGrids[CellIndex(1, 2, 3 + runs - 1)], bcGrey);
        EXPECT_EQ(played.levels.LevelGrids[CellIndex(1, 5, 0)], bcGrey);

        // The copy is the user's own while the stand-in runs, in a folder only the user may enter.
        struct stat folder {};
        struct stat copy {};
        ASSERT_EQ(::stat(QFile::encodeName(CopiesFolder()).constData(), &folder), 0);
        ASSERT_EQ(::stat(QFile::encodeName(run.CopyPath()).constData(), &copy), 0);
        // st_mode also holds the file type; the mask leaves just the permission bits. Both stat
        // calls come before EndStandIns, since the copy is removed once its run ends.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(copy.st_mode & 0777, 0600u);
        EXPECT_EQ(Play().RunningCount(), 1);

        ExpectUnchanged(StateOf(PathOf("ZELMO.PRG")), game);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(ShownCaption(), caption);
        EXPECT_EQ(window->Session().History().count(), steps);
        EXPECT_EQ(window->Session().History().index(), step);
        EXPECT_EQ(window->cbOrokElet->isChecked(), c.windowUnlimited);
        EXPECT_EQ(CurrentLevel(), c.level);
        EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(),
                  QStringLiteral("Test play from level %1 started in x64sc").arg(c.level));

        EndStandIns();
        EXPECT_FALSE(QFileInfo::exists(run.CopyPath())) << "the copy stays after the emulator ended";
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(' ').toStdString();
        QFile::remove(QDir(records_.path()).filePath(QStringLiteral("end")));
    }
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().text.toStdString());
}

TEST_F(TestPlayTest, AGameInsideADiskImageIsPlayedAsTheWholeImageWithTheGameInIt)
{
    // A disk of a loader, the game (with bytes after its first 12,288) and a text file.
    const QByteArray sample = ReadFile("ZELMO.PRG");
    std::vector<std::uint8_t> game(sample.begin(), sample.end());
    // Makes the program longer than the part the editor decodes, so the test can see whether the
    // bytes behind it survive.
    game.resize(game.size() + 700, 0x99);
    // Builds both the disk that is loaded and the disk that is expected. The other two files are
    // the same each time, so any difference between the images comes from the program passed in.
    const auto disk = [](const std::vector<std::uint8_t>& program) {
        TestDisk image;
        image.Add("LOADER", 0x82, std::vector<std::uint8_t>(300, 0x60));
        image.Add("ZELMO", 0x82, program);
        image.Add("SCORES", 0x81, std::vector<std::uint8_t>(400, 0x41));
        return image.Bytes();
    };
    {
        QFile file(PathOf("GAME.D64"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<std::uint8_t> bytes = disk(game);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    Start();
    window->Session().Load("GAME.D64");
    GoToLevel(7);
    PressOnPlayfield(CellX(3), CellY(2), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(3), CellY(2));
    const FileState image = StateOf(PathOf("GAME.D64"));

    PressF5(window->imgScreen);
    const StandInRun run = WaitForRun();
    ASSERT_FALSE(run.arguments.isEmpty());
    EXPECT_EQ(QFileInfo(run.CopyPath()).fileName(), QStringLiteral("GAME-test-%1-1.D64").arg(::getpid()));
    // The image as it was loaded, the game in it the copy a program file's test play gets, its bytes
    // after the first 12,288 and every other file of the disk as they were.
    std::vector<std::uint8_t> played = EncodeTestPlayCopy(Levels(), true, 7);
    // The expected program is the encoder's result for the first ProgramImageSize bytes and the
    // loaded program's own bytes after that. It has the old length again, so the two disks can be
    // compared as a whole.
    played.resize(ProgramImageSize);
    played.insert(played.end(), game.begin() + ProgramImageSize, game.end());
    EXPECT_TRUE(Bytes(run.copy) == disk(played));
    ExpectUnchanged(StateOf(PathOf("GAME.D64")), image);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().text.toStdString());
}

TEST_F(TestPlayTest, ShiftF5PlaysFromLevelOneAndBothKeysWorkWhereverTheFocusIs)
{
    Start();
    // The last case gives the focus to the Levels panel's overview, which has to be visible to
    // take it.
    if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
        FindPart<QAction>(window, "LevelsPanel1")->trigger();
    ASSERT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    GoToLevel(9);
    PressOnPlayfield(CellX(5), CellY(4));
    ReleaseOnPlayfield(CellX(5), CellY(4));
    safetyAnswer = true;   // start another while one runs
    // Shift and plain F5 take turns, so a mix-up of the two actions shows in the very next case.
    const struct {
        const char* where;
        QWidget* focus;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {"the level-number box", window->eLevelNumber, Qt::ShiftModifier},
        {"an attribute box", window->cbBonus, {}},
        {"a button", window->btnFirst, Qt::ShiftModifier},
        {"the check box", window->cbOrokElet, {}},
        {"the playfield", window->imgScreen, Qt::ShiftModifier},
        {"the Levels panel", FindPart<TLevelOverview>(window, "levelOverview"), {}},
    };
    int runs = 0;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.where);
        PressF5(press.focus, press.modifiers);
        ++runs;
        const StandInRun run = WaitForRun();
        const bool fromFirst = press.modifiers == Qt::ShiftModifier;
        EXPECT_TRUE(Bytes(run.copy) == EncodeTestPlayCopy(Levels(), true, fromFirst ? 1 : 9));
        // Level 9's name has index 8. Played from level 9 it moves to index 0 of the copy; played
        // from level 1 it stays at index 8.
        EXPECT_EQ(DecodeProgram(Bytes(run.copy)).levels.LevelNames[fromFirst ? 8 : 0], Levels().LevelNames[8]);
        EXPECT_EQ(QFileInfo(run.CopyPath()).fileName(), QStringLiteral("ZELMO-test-%1-%2.PRG").arg(::getpid()).arg(runs));
        EXPECT_EQ(CurrentLevel(), 9);
    }
    // From the second on, each asked first.
    ASSERT_EQ(safetyQuestions.size(), std::size(presses) - 1);
    EXPECT_EQ(safetyQuestions.front(), QStringLiteral("The game is still running in x64sc. Start another one?"));
    EXPECT_EQ(Play().RunningCount(), runs);
    EXPECT_EQ(Copies().size(), runs);

    // No: nothing is started, no copy written.
    safetyAnswer = false;
    PressF5(window->imgScreen);
    // There is no event to wait for when nothing should start, so this leaves time for an unwanted
    // start to show.
    QTest::qWait(300);
    // The refused press asked as well: five questions before it and one now make six.
    EXPECT_EQ(safetyQuestions.size(), std::size(presses));
    EXPECT_EQ(Play().RunningCount(), runs);
    EXPECT_EQ(Copies().size(), runs);
    EndStandIns();
    EXPECT_TRUE(Copies().isEmpty());
    // The one step is the brick put in at the start, so none of the test plays added to the
    // history.
    EXPECT_EQ(window->Session().History().count(), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TestPlayTest, AGameNamedWithBlanksQuotesDollarsAndALineEndReachesTheEmulatorAsOneArgument)
{
    Start();
    const QString odd = QStringLiteral("my \"odd\" $HOME 'game' `id`\nsecond line;x.prg");
    ASSERT_TRUE(QFile::copy(PathOf("ZELMO.PRG"), PathOf(odd)));
    window->Session().Load(QFile::encodeName(PathOf(odd)).toStdString());
    ASSERT_EQ(CurrentFileName(), QFile::encodeName(PathOf(odd)).toStdString());
    // A null command leaves the setting untouched and so has to come first. A line without %f gets
    // the path as an added last argument. Quotes group words and are dropped, %f may stand inside
    // a longer argument, and \$HOME arrives as the plain text $HOME: no shell expands it.
    const struct {
        const char* command;
        QStringList before;   // the arguments before the one that holds the path
        QString prefix;       // what stands before the path in its argument
    } commands[] = {
        {nullptr, {"-autostartprgmode", "1", "-autostart"}, ""},
        {"x64sc", {}, ""},
        {"'x64sc' --file=%f", {}, "--file="},
        {"x64sc \"two words\" \\$HOME %f", {"two words", "$HOME"}, ""},
    };
    int runs = 0;
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command ? c.command : "the default command");
        if (c.command)
            TestPlay::SetCommandLine(QString::fromLatin1(c.command));
        PressF5(window->eLevelNumber);
        ++runs;
        const StandInRun run = WaitForRun();
        // The two extra entries are the program in front and the argument with the path at the
        // end: the last command gives 2 + 2 = 4.
        ASSERT_EQ(run.arguments.size(), c.before.size() + 2);
        EXPECT_EQ(run.arguments.mid(1, c.before.size()), c.before);
        const QString last = run.arguments.back();
        ASSERT_TRUE(last.startsWith(c.prefix));
        const QString path = last.mid(c.prefix.size());
        EXPECT_EQ(QFileInfo(path).fileName(),
                  QStringLiteral("my \"odd\" $HOME 'game' `id`\nsecond line;x-test-%1-%2.prg").arg(::getpid()).arg(runs));
        EXPECT_TRUE(Bytes(run.copy) == EncodeTestPlayCopy(Levels(), true, 1));
        // Each run ends before the next begins, so no question about a game still running comes
        // up.
        EndStandIns();
        QFile::remove(QDir(records_.path()).filePath(QStringLiteral("end")));
    }
    EXPECT_TRUE(Copies().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(TestPlayTest, AMissingProgramAndOneThatFailsAtOnceAreReportedWithWhatToDo)
{
    Start();
    // Covers a program that is not found, by name or by full path, a line that cannot be split,
    // and a program that starts but ends early, by exit status or by signal.
    const struct {
        const char* command;
        // The script hands this to printf as its format, so a doubled backslash here becomes a
        // line end or an escape character there. The last case expects that escape character to be
        // shown as the text \x1b.
        const char* fails;   // the stand-in's error output, when it fails at once
        QString message;
    } cases[] = {
        {"x64 -autostart", nullptr,
         "x64 was not found. Install VICE, or give its path in Tools, Test play settings."},
        {"/opt/nowhere/x64sc %f", nullptr,
         "/opt/nowhere/x64sc was not found. Install VICE, or give its path in Tools, Test play settings."},
        {"my-emulator %f", nullptr, "my-emulator was not found. Install it, or give its path in Tools, Test play settings."},
        {"x64sc 'unfinished", nullptr,
         "The test play command cannot be used: an opening ' has no closing '. Change it in Tools, Test play settings."},
        {"x64sc %f", "first line\\nsecond line\\n\\nlast of nine\\n",
         "x64sc ended at once with exit status 3. The last lines of its error output:\n\nfirst line\nsecond line\n\n"
         "last of nine\n\nCheck its command in Tools, Test play settings."},
        {"sh -c 'kill -SEGV $$'", nullptr,
         "sh was ended at once by signal 11 (Segmentation fault). Check its command in Tools, Test play settings."},
        {"x64sc %f", "\\033[1mbold\\033[0m\\n",
         "x64sc ended at once with exit status 3. The last lines of its error output:\n\n\\x1b[1mbold\\x1b[0m\n\n"
         "Check its command in Tools, Test play settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        messages.clear();
        TestPlay::SetCommandLine(QString::fromLatin1(c.command));
        // Set or unset for every case, because the programs started inherit the environment and a
        // value from an earlier case would carry over.
        if (c.fails)
            qputenv("STAND_IN_FAILS", c.fails);
        else
            qunsetenv("STAND_IN_FAILS");
        PressF5(window->btnNextLevel);
        // An early end is known only after the process has started and stopped, so the message may
        // come well after the key press.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 20000));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().kind, ShownMessage::ErrorReport);
        EXPECT_EQ(messages.front().text, c.message);
        EXPECT_EQ(Play().RunningCount(), 0);
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(' ').toStdString();
    }
    // The default command with no VICE installed.
    qputenv("PATH", "/nonexistent");
    // PATH now leads nowhere, so the script is not found either. An empty line stands for the
    // default command.
    TestPlay::SetCommandLine({});
    messages.clear();
    PressF5(window->imgScreen);
    // Checked without waiting: a program that is not found is reported before the key press
    // returns.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, "x64sc was not found. Install VICE, or give its path in Tools, Test play settings.");
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(TestPlayTest, WithNoGameLoadedThereIsNothingToPlay)
{
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    Start();
    // Drops whatever the start had to say about the missing game, so that the one message counted
    // below is the test play's.
    messages.clear();
    PressF5(window->imgScreen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, "No game file is loaded: open one with File, Open to test play it.");
    // The refusal comes before any preparation: even the folder for the copies is not made.
    EXPECT_FALSE(QFileInfo::exists(CopiesFolder()));
}

TEST_F(TestPlayTest, AStartRemovesTheCopiesOfEditorsThatNoLongerRun)
{
    ASSERT_TRUE(QDir().mkpath(CopiesFolder()));
    const pid_t ended = EndedProcess();
    // The names carry the id of a process that has ended, with a blank, a line end, a two-digit
    // number and a missing extension among them, so the match cannot rest on simple names.
    const QStringList left = {QStringLiteral("ZELMO-test-%1-1.PRG").arg(ended),
                              QStringLiteral("other game-test-%1-12.prg").arg(ended),
                              QStringLiteral("odd\nname-test-%1-3").arg(ended)};
    // These must stay: a copy whose process, the test's parent, is still running, a file with
    // another kind of name, and one with a letter where the process id belongs.
    const QStringList kept = {QStringLiteral("ZELMO-test-%1-1.PRG").arg(::getppid()), QStringLiteral("notes.txt"),
                              QStringLiteral("ZELMO-test-x-1.PRG")};
    for (const QString& name : left + kept) {
        QFile file(QDir(CopiesFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    Start();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(Copies(), expected);

    // A test play removes them too.
    QFile again(QDir(CopiesFolder()).filePath(left.front()));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    PressF5(window->imgScreen);
    // The record is not needed here, but the wait is: it shows that the test play got as far as
    // starting its program.
    WaitForRun();
    EXPECT_FALSE(QFileInfo::exists(again.fileName()));
    EndStandIns();
    // The test play's own copy is gone as well, so the folder again holds just the files that had
    // to stay.
    EXPECT_EQ(Copies(), expected);
}

TEST_F(TestPlayTest, AFolderOfTheCopiesThatIsNotTheUsersOwnIsRefused)
{
    Start();
    // A symbolic link in its place, as another user could leave in the shared temporary folder.
    ASSERT_TRUE(QFile::link(records_.path(), CopiesFolder()));
    PressF5(window->imgScreen);
    // The refusal is reported before the key press returns, so no wait is needed.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, QStringLiteral("The folder for the test play copies %1 cannot be used: it is not a folder.")
                                         .arg(CopiesFolder()));
    EXPECT_EQ(Play().RunningCount(), 0);
    // Removes the link itself; the records folder it points to stays.
    QFile::remove(CopiesFolder());

    // A folder of another user's; only root can give one away, so only root checks it.
    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(CopiesFolder()));
        ASSERT_EQ(::chown(QFile::encodeName(CopiesFolder()).constData(), 65534, 65534), 0);
        messages.clear();
        PressF5(window->imgScreen);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().text,
                  QStringLiteral("The folder for the test play copies %1 cannot be used: it belongs to another user.")
                      .arg(CopiesFolder()));
        EXPECT_TRUE(QDir(CopiesFolder()).isEmpty());
        ASSERT_TRUE(QDir().rmdir(CopiesFolder()));
    }

    // A folder of the user's own that others may enter is made private.
    ASSERT_TRUE(QDir().mkdir(CopiesFolder()));
    ::chmod(QFile::encodeName(CopiesFolder()).constData(), 0777);
    messages.clear();
    PressF5(window->imgScreen);
    // A record here shows that the test play went ahead instead of refusing the folder as in the
    // cases above.
    WaitForRun();
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(CopiesFolder()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(messages.empty());
}

// Runs the settings dialog from the Tools menu's item; act gets it while it is shown.
void RunSettings(QAction* item, const std::function<void(TestPlaySettings&)>& act)
{
    // The item opens a modal dialog, so trigger() does not return until that closes. The timer is
    // therefore set first and fires inside the dialog's own event loop. act has to close the
    // dialog, or the test would hang; shown catches an item that opened none.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TestPlaySettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        act(*dialog);
    });
    item->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(TestPlayTest, TheSettingsShowTheCommandBrowseForItsProgramTestItAndKeepIt)
{
    Start();
    QAction* settings = Play().SettingsAction();
    EXPECT_EQ(settings->text(), QStringLiteral("&Test play settings..."));
    EXPECT_TRUE(FindPart<QMenu>(window, "Tools1")->actions().contains(settings));
    EXPECT_TRUE(FindPart<QMenu>(window, "Tools1")->actions().contains(Play().UnlimitedLivesAction()));
    EXPECT_TRUE(window->File1->actions().contains(Play().PlayAction()));
    EXPECT_EQ(Play().PlayAction()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Play().PlayFromFirstAction()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));

    // The default; Browse puts the chosen program in, quoted, and keeps the arguments.
    const QString emulator = standIns_.filePath(QStringLiteral("my x64sc"));
    // The blank in the name makes quotes necessary, so the test sees whether Browse adds them.
    WriteStandIn(QStringLiteral("my x64sc"));
    RunSettings(settings, [&](TestPlaySettings& dialog) {
        EXPECT_EQ(dialog.eCommand->text(), QString::fromLatin1(DefaultTestPlayCommand));
        {
            // Has to be ready before the click, since the click does not return until the file
            // dialog has been answered.
            FileDialogAnswer answer(Type(emulator));
            QTest::mouseClick(dialog.btnBrowse, Qt::LeftButton);
            EXPECT_EQ(answer.Shown(), 1);
            // The dialog opens where the program of the command was found.
            EXPECT_EQ(QDir(answer.Directory()).absolutePath(), QDir(standIns_.path()).absolutePath());
        }
        EXPECT_EQ(dialog.eCommand->text(), "'" + emulator + "' -autostartprgmode 1 -autostart %f");
        // Test starts it with the line as it stands, from the current level.
        QTest::mouseClick(dialog.btnTest, Qt::LeftButton);
        const StandInRun run = WaitForRun();
        // The first entry is the script's full path, which shows that the quoted program was
        // started and not the x64sc on PATH. The dialog has not been accepted yet at this point.
        EXPECT_EQ(run.arguments.front(), emulator);
        EXPECT_EQ(run.arguments.size(), 5);
        dialog.accept();
    });
    EXPECT_EQ(TestPlay::CommandLine(), "'" + emulator + "' -autostartprgmode 1 -autostart %f");
    EndStandIns();

    // A line that cannot be split is refused by OK and stays for mending; Cancel keeps the setting.
    RunSettings(settings, [&](TestPlaySettings& dialog) {
        dialog.eCommand->setText(QStringLiteral("x64sc \"%f"));
        QTest::keyClick(dialog.eCommand, Qt::Key_Return);
        // The refused line leaves the dialog open, so it has to be rejected below for RunSettings
        // to return.
        EXPECT_TRUE(dialog.isVisible());
        // The messages are not cleared in this test, so a count of one also says that the steps
        // before reported nothing.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().text, "The command cannot be used: an opening \" has no closing \".");
        dialog.reject();
    });
    EXPECT_EQ(TestPlay::CommandLine(), "'" + emulator + "' -autostartprgmode 1 -autostart %f");

    // An empty line is the default again.
    RunSettings(settings, [&](TestPlaySettings& dialog) {
        dialog.eCommand->clear();
        QTest::keyClick(dialog.eCommand, Qt::Key_Return);
        // Return has accepted the line and closed the dialog, so there is nothing left to close
        // here.
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(TestPlay::CommandLine(), QString::fromLatin1(DefaultTestPlayCommand));

    // Unlimited lives are remembered for the next start.
    Play().UnlimitedLivesAction()->setChecked(false);
    // A new window has to read the setting back, which shows that it was stored and not just held
    // by the old action.
    window.reset();
    Start();
    EXPECT_FALSE(Play().UnlimitedLivesAction()->isChecked());
}

} // namespace
} // namespace zq::test
