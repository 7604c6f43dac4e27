// What zq-levels does with the files and streams a careless or hostile user hands it: names that are
// not UTF-8, an output that is one of the inputs, devices, pipes and oversized files, closed standard
// streams, and text from files in its messages.
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "level/ProgramFile.h"
#include "tests/cli/ZqLevelsRunner.h"
#include "tests/support/EndedProcess.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// Hands zq-levels awkward names, files and streams, and checks that it either does the work on
// exactly the file meant or refuses and leaves the inputs as they were. A test lays out its files
// with Put, links and FIFOs, runs commands through Run and compares messages whole where it can,
// then reads the files back with Bytes or lists them with Entries. RawRunOptions sets what the
// program finds as its standard streams: a text, a file opened with chosen flags, or a closed
// stream. The tables of cases share one folder, so a case that damages a file would spoil those
// after it; the inputs are therefore compared after each run.
class ZqLevelsFileSafetyTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    // Arguments are plain byte strings, so a name that is not UTF-8 gets to the program without a
    // conversion on the way.
    RunResult Run(const std::vector<std::string>& arguments, const RawRunOptions& options = {})
    {
        return RunZqLevelsWithBytes(arguments, folder.path().toStdString(), options);
    }
    // By the bytes of the name: the toolkit's file names cannot hold a name that is not UTF-8.
    std::vector<std::uint8_t> Bytes(const std::string& name) const
    {
        // A file that cannot be opened gives an empty vector, the same as an empty file.
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Lists files, hidden ones included, so that a forgotten temporary file shows up. Folders are
    // skipped.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
            if (!entry.is_directory())
                names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order; sorted by bytes, the names can be compared with
        // a list.
        std::sort(names.begin(), names.end());
        return names;
    }
    QTemporaryDir folder;
};

// A run with one of the standard streams closed at its start.
RawRunOptions Closing(bool RawRunOptions::*stream)
{
    RawRunOptions options;
    // The pointer to member lets the caller choose which stream to close, so one function serves
    // both input and output.
    options.*stream = true;
    return options;
}

// Works on its own copy of the game, so the caller can build both states from the same bytes.
std::vector<std::uint8_t> WithLivesPatch(std::vector<std::uint8_t> game, bool on)
{
    const std::uint8_t nops[] = {0xEA, 0xEA, 0xEA};
    const std::uint8_t lifeCount[] = {0xCE, 0x16, 0x0D};
    std::copy_n(on ? nops : lifeCount, 3, game.begin() + LivesPatchOffset);
    return game;
}

TEST_F(ZqLevelsFileSafetyTest, NamesThatAreNotUtf8ReachTheFileSystemAsGivenAndShowEscaped)
{
    // The byte e9 followed by a dot is not valid UTF-8, so a program that decodes the name cannot
    // turn it back into the same bytes.
    const std::string latin1 = "caf\xe9.prg";
    const std::string replaced = "caf\xef\xbf\xbd.prg";   // what a decoding into UTF-8 makes of it
    // Lives start switched on, so that "off" below is a change that can be seen in the bytes.
    const auto game = WithLivesPatch(SampleGame(), true);
    Put(latin1, game);
    // A decoy under the name that a lossy decoding would produce. If the program opened that one
    // instead, the two comparisons after the run would both fail.
    Put(replaced, game);

    const RunResult lives = Run({"lives", latin1, "off"});
    ASSERT_EQ(lives.exitCode, 0) << lives.err;
    EXPECT_TRUE(Bytes(latin1) == WithLivesPatch(game, false));
    EXPECT_TRUE(Bytes(replaced) == game);

    const RunResult exported = Run({"export", latin1, "-o", "out\xff.txt"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // Exactly these three files: the output has its raw name, no decoded twin appeared and no
    // temporary file stayed behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{latin1, replaced, "out\xff.txt"}));

    // The game given here still has its lives on while the text says off, so the result shows that
    // import takes the state from the text. The other bytes are those of an editor's load and
    // save.
    const RunResult imported = Run({"import", replaced, "out\xff.txt", "-o", "new\xfe.prg"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // The text came from the game whose lives were switched off.
    EXPECT_TRUE(Bytes("new\xfe.prg") == WithLivesPatch(EditorLoadAndSave(QString::fromStdString(Path(replaced))), false));

    // diff heads its columns with the names as messages show them.
    DecodedProgram renamed = DecodeProgram(game);
    // Index 0 is level 1. This one difference gives diff something to print, and with it the
    // heading under test.
    renamed.levels.LevelNames[0] = "OTHER";
    // An escape sequence that would clear a terminal and a line break, both legal in a file name.
    // Printed raw, the line break would also split the heading in two.
    const std::string controls = "new\x1b[2J\nline.prg";
    Put(controls, EncodeProgram(renamed.levels, false));
    const RunResult differ = Run({"diff", latin1, controls});
    // For diff, 1 means that the files differ and is no failure.
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_TRUE(differ.out.starts_with("level 1            caf\\xe9.prg          new\\x1b[2J\\x0aline.prg\n"))
        << differ.out;
    // Looks through the whole output, not only the heading, for a raw escape or e9 byte.
    EXPECT_EQ(differ.out.find_first_of("\x1b\xe9"), std::string::npos) << differ.out;
    ::unlink(Path(controls).c_str());

    const RunResult missing = Run({"show", "gone\xe9\x1b[2J.prg"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "zq-levels: gone\\xe9\\x1b[2J.prg: File not found\n");
    // A bad argument that is no file name is escaped in the usage message in the same way.
    const RunResult badLevel = Run({"show", latin1, "\xff"});
    EXPECT_EQ(badLevel.exitCode, 2);
    EXPECT_NE(badLevel.err.find("not '\\xff'"), std::string::npos) << badLevel.err;
}

TEST_F(ZqLevelsFileSafetyTest, AnOutputThatIsOneOfTheInputsIsRefusedBeforeAnythingIsWritten)
{
    ::mkdir(Path("sub").c_str(), 0755);
    ::mkdir(Path("tiles").c_str(), 0755);
    Put("game.prg", SampleGame());
    const RunResult text = Run({"export", "game.prg", "-o", "levels.txt"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    ::symlink("game.prg", Path("link.prg").c_str());
    ::link(Path("game.prg").c_str(), Path("sub/hard.prg").c_str());
    ::symlink("levels.txt", Path("text-link").c_str());
    // The tiles are copied because render and sheet read them as inputs, and cases below aim an
    // output at one of them.
    for (const char* tile : TileFileNames)
        QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + tile, QString::fromStdString(Path("tiles/") + tile));
    // Kept to compare with after each run, like the text in the next line.
    const auto tile = Bytes("tiles/KEK.BMP");
    const auto levels = Bytes("levels.txt");

    // The output is reached by the same name, a path with dots, a symbolic link and a hard link,
    // so comparing names would not be enough. The message gives both names as typed, the output
    // first. For import without -o the game itself is the output, hence "game.prg is the same file
    // as sub/hard.prg" when the text is a link to it.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"export", "game.prg", "-o", "game.prg"}, "game.prg is the same file as game.prg"},
        {{"export", "game.prg", "-o", "./game.prg"}, "./game.prg is the same file as game.prg"},
        {{"export", "game.prg", "-o", "link.prg"}, "link.prg is the same file as game.prg"},
        {{"export", "./link.prg", "-o", "sub/hard.prg"}, "sub/hard.prg is the same file as ./link.prg"},
        {{"import", "game.prg", "levels.txt", "-o", "sub/../game.prg"}, "sub/../game.prg is the same file as game.prg"},
        {{"import", "game.prg", "levels.txt", "-o", "text-link"}, "text-link is the same file as levels.txt"},
        {{"import", "game.prg", "levels.txt", "-o", "levels.txt"}, "levels.txt is the same file as levels.txt"},
        {{"import", "game.prg", "sub/hard.prg"}, "game.prg is the same file as sub/hard.prg"},
        {{"render", "game.prg", "1", "-o", "link.prg", "--tiles", "tiles"}, "link.prg is the same file as game.prg"},
        {{"render", "game.prg", "1", "-o", "tiles/KEK.BMP", "--tiles", "tiles"},
         "tiles/KEK.BMP is the same file as tiles/KEK.BMP"},
        {{"testcopy", "game.prg", "3", "-o", "sub/hard.prg"}, "sub/hard.prg is the same file as game.prg"},
        {{"testcopy", "link.prg", "3", "-o", "./game.prg", "--lives", "on"}, "./game.prg is the same file as link.prg"},
    };
    for (const auto& c : cases) {
        // The command is part of the trace because some messages occur for more than one command,
        // such as the one about link.prg for export and render.
        SCOPED_TRACE(c.arguments[0] + " ... " + c.message);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "; nothing was written\n");
        // Checked inside the loop, so the first case that writes over an input is the one
        // reported.
        EXPECT_TRUE(Bytes("game.prg") == SampleGame());
        EXPECT_TRUE(Bytes("levels.txt") == levels);
        EXPECT_TRUE(Bytes("tiles/KEK.BMP") == tile);
    }
    // Standard input given from a file is an input as well.
    const struct {
        std::vector<std::string> arguments;
        const char* standardInput;
        const char* message;
    } fromInput[] = {
        {{"import", "game.prg", "-", "-o", "levels.txt"}, "levels.txt", "levels.txt is the same file as standard input"},
        {{"import", "game.prg", "-", "-o", "text-link"}, "levels.txt", "text-link is the same file as standard input"},
        {{"import", "game.prg", "-"}, "game.prg", "game.prg is the same file as standard input"},
        {{"import", "link.prg", "-"}, "sub/hard.prg", "link.prg is the same file as standard input"},
    };
    for (const auto& c : fromInput) {
        SCOPED_TRACE(c.message);
        RawRunOptions options;
        // The program gets an open stream and no name for it, so it can only recognise the file
        // behind the stream, and the message says "standard input".
        options.inputFile = Path(c.standardInput);
        const RunResult result = Run(c.arguments, options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "; nothing was written\n");
        EXPECT_TRUE(Bytes("game.prg") == SampleGame());
        EXPECT_TRUE(Bytes("levels.txt") == levels);
    }
    // Standard output opened on one of the inputs is an output over it, however it was opened.
    const struct {
        // No entry uses O_TRUNC: opening the file that way would empty the input before the
        // program had a chance to refuse. O_RDWR and O_APPEND leave the content in place, so the
        // comparison after the run is about the program alone.
        std::vector<std::string> arguments;
        const char* standardInput;
        const char* standardOutput;
        int flags;
        const char* message;
    } toOutput[] = {
        {{"export", "game.prg", "-o", "-"}, nullptr, "game.prg", O_RDWR, "standard output is the same file as game.prg"},
        {{"export", "game.prg"}, nullptr, "game.prg", O_WRONLY | O_APPEND, "standard output is the same file as game.prg"},
        {{"show", "link.prg", "1"}, nullptr, "sub/hard.prg", O_WRONLY | O_APPEND,
         "standard output is the same file as link.prg"},
        {{"diff", "sub/hard.prg", "game.prg"}, nullptr, "game.prg", O_RDWR, "standard output is the same file as sub/hard.prg"},
        {{"render", "game.prg", "1", "-o", "-"}, nullptr, "game.prg", O_RDWR, "standard output is the same file as game.prg"},
        {{"sheet", "game.prg", "-o", "-", "--tiles", "tiles"}, nullptr, "tiles/KEK.BMP", O_RDWR,
         "standard output is the same file as tiles/KEK.BMP"},
        {{"import", "game.prg", "levels.txt", "-o", "-"}, nullptr, "levels.txt", O_RDWR,
         "standard output is the same file as levels.txt"},
        {{"import", "game.prg", "-", "-o", "-"}, "levels.txt", "text-link", O_RDWR,
         "standard output is the same file as standard input"},
    };
    for (const auto& c : toOutput) {
        SCOPED_TRACE(c.arguments[0] + " ... " + c.message);
        RawRunOptions options;
        if (c.standardInput)
            options.inputFile = Path(c.standardInput);
        options.outputFile = Path(c.standardOutput);
        options.outputFlags = c.flags;
        const RunResult result = Run(c.arguments, options);
        // As 1 already means "the files differ" for diff, it reports trouble with 2.
        EXPECT_EQ(result.exitCode, c.arguments[0] == "diff" ? 2 : 1);
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "; nothing was written\n");
        EXPECT_TRUE(Bytes("game.prg") == SampleGame());
        EXPECT_TRUE(Bytes("levels.txt") == levels);
        EXPECT_TRUE(Bytes("tiles/KEK.BMP") == tile);
    }
    // The counterpart to the refusals: text from a file on standard input is accepted when the
    // output is a different file.
    RawRunOptions textFromFile;
    textFromFile.inputFile = Path("levels.txt");
    EXPECT_EQ(Run({"import", "game.prg", "-", "-o", "new.prg"}, textFromFile).exitCode, 0);

    // Writing the game in place is what lives and import are for.
    EXPECT_EQ(Run({"import", "link.prg", "levels.txt"}).exitCode, 0);
    EXPECT_EQ(Run({"lives", "sub/hard.prg", "on"}).exitCode, 0);
}

TEST_F(ZqLevelsFileSafetyTest, DevicesPipesAndOversizedFilesFailAtOnceAndChangeNothing)
{
    Put("game.prg", SampleGame());
    const RunResult text = Run({"export", "game.prg", "-o", "levels.txt"});
    ASSERT_EQ(text.exitCode, 0);
    ::mkfifo(Path("fifo").c_str(), 0644);
    // Tests the limit from both sides: exactly MaxProgramFileBytes must still work, and one byte
    // more must be refused.
    auto largest = SampleGame();
    largest.resize(MaxProgramFileBytes, 0x5A);
    Put("largest.prg", largest);
    largest.push_back(0);
    Put("larger.prg", largest);
    // A valid export made too long by one added line of more than 1024 * 1024 bytes, so its size
    // is the only reason to refuse it.
    std::string longText = ReadText(QString::fromStdString(Path("levels.txt")));
    longText += "; " + std::string(1024 * 1024, 'x') + "\n";
    WriteText(QString::fromStdString(Path("long.txt")), longText);
    ::mkdir(Path("tiles").c_str(), 0755);
    // Two complete sets of tiles, each with one file then replaced: by a link to an endless device
    // in the first, by a FIFO in the second. The message must name the replaced tile.
    for (const char* tile : TileFileNames)
        QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + tile, QString::fromStdString(Path("tiles/") + tile));
    ::unlink(Path("tiles/SARGA.BMP").c_str());
    ::symlink("/dev/zero", Path("tiles/SARGA.BMP").c_str());
    ::mkdir(Path("fifo-tiles").c_str(), 0755);
    for (const char* tile : TileFileNames)
        QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + tile, QString::fromStdString(Path("fifo-tiles/") + tile));
    ::unlink(Path("fifo-tiles/URES.BMP").c_str());
    ::mkfifo(Path("fifo-tiles/URES.BMP").c_str(), 0644);

    // Reading /dev/zero never reaches an end, and opening a FIFO for reading normally waits until
    // some program writes to it. The kind of file therefore has to be found out before any plain
    // read.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"show", "/dev/zero", "1"}, "/dev/zero: Not a regular file"},
        {{"show", "fifo"}, "fifo: Not a regular file"},
        {{"lives", "fifo", "on"}, "fifo: Not a regular file"},
        {{"show", "larger.prg"}, "larger.prg: File too large"},
        {{"lives", "larger.prg", "on"}, "larger.prg: File too large"},
        {{"import", "game.prg", "/dev/zero"}, "/dev/zero: Not a regular file"},
        {{"import", "game.prg", "fifo"}, "fifo: Not a regular file"},
        {{"import", "game.prg", "long.txt"}, "long.txt: File too large"},
        {{"render", "game.prg", "1", "-o", "level.png", "--tiles", "tiles"},
         "tiles/SARGA.BMP: Cannot open file SARGA.BMP"},
        {{"render", "game.prg", "1", "-o", "level.png", "--tiles", "fifo-tiles"},
         "fifo-tiles/URES.BMP: Cannot open file URES.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto start = std::chrono::steady_clock::now();
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "\n");
        // Not a measure of speed: a read that waited for a writer or read a device on would not end.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        // Also covers the failed imports, where the game is the file that would have been written.
        EXPECT_TRUE(Bytes("game.prg") == SampleGame());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("level.png"))));
    }

    // The largest file a game can be is read whole, and standard input still carries a text.
    const RunResult show = Run({"lives", "largest.prg", "on"});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    // The bytes after the program image survive the save, so the size stays at the limit.
    EXPECT_EQ(Bytes("largest.prg").size(), MaxProgramFileBytes);
    RawRunOptions fromInput;
    // Here the text itself is fed to standard input, unlike inputFile, which opens a file as the
    // stream. The limits on files named as arguments must not shut out such a stream.
    fromInput.input = ReadText(QString::fromStdString(Path("levels.txt")));
    const RunResult piped = Run({"import", "game.prg", "-", "-o", "copy.prg"}, fromInput);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    // Importing a game's own text changes no level, so what remains is what the editor's load and
    // save make of the file.
    EXPECT_TRUE(Bytes("copy.prg") == EditorLoadAndSave(QString::fromStdString(Path("game.prg"))));
}

TEST_F(ZqLevelsFileSafetyTest, MessagesShowTextFromFilesEscapedAndShortAndNameClosedStreams)
{
    Put("game.prg", SampleGame());
    const RunResult text = Run({"export", "game.prg", "-o", "levels.txt"});
    ASSERT_EQ(text.exitCode, 0);
    const std::string exported = ReadText(QString::fromStdString(Path("levels.txt")));
    // Puts another line in place of the heading "level 1". The search includes the line break, so
    // "level 10" cannot match, but only the 7 characters before it are replaced and the line
    // numbering stays as it was. If the heading is not found, replace throws and the test fails.
    const auto withLine = [&](const std::string& line) {
        std::string broken = exported;
        const auto at = broken.find("level 1\n");
        broken.replace(at, 7, line);
        WriteText(QString::fromStdString(Path("broken.txt")), broken);
    };
    ::symlink("loop-b", Path("loop-a").c_str());
    ::symlink("loop-a", Path("loop-b").c_str());
    ::mkfifo(Path("fifo").c_str(), 0644);

    // The length 9 is needed because the text holds a zero byte: without it the string would end
    // after "level ". The message must show what follows the zero as well.
    withLine(std::string("level \0 1", 9));
    RunResult result = Run({"import", "game.prg", "broken.txt"});
    EXPECT_EQ(result.err, "zq-levels: broken.txt: line 5: expected \"level 1\", found \"level \\x00 1\"\n");

    // Would set a terminal's title and clear its screen if printed raw. Only the control bytes are
    // escaped, the printable characters between them stay.
    withLine("\x1b]0;owned\x07\x1b[2J");
    result = Run({"import", "game.prg", "broken.txt"});
    EXPECT_EQ(result.err, "zq-levels: broken.txt: line 5: expected \"level 1\", found "
                          "\"\\x1b]0;owned\\x07\\x1b[2J\"\n");

    // A line of 500,006 characters. The message must quote its start and end in "..." instead of
    // carrying it all.
    withLine("level " + std::string(500000, '9'));
    result = Run({"import", "game.prg", "broken.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_LT(result.err.size(), 200u) << result.err.substr(0, 200);
    EXPECT_NE(result.err.find("found \"level 99999"), std::string::npos);
    EXPECT_TRUE(result.err.ends_with("...\"\n")) << result.err.substr(0, 200);

    // The links loop-a and loop-b point to each other, so opening either ends in an error of the
    // system, shown with its number and text. Opening a FIFO for writing would normally wait for a
    // reader; export has to fail at once instead.
    const struct {
        std::vector<std::string> arguments;
        RawRunOptions options;
        const char* message;
    } cases[] = {
        {{"show", "game.prg", "1"}, Closing(&RawRunOptions::closeStandardOutput), "standard output: closed"},
        {{"import", "game.prg", "-"}, Closing(&RawRunOptions::closeStandardInput), "standard input: closed"},
        {{"show", "loop-a"}, {}, "loop-a: I/O error 40 (Too many levels of symbolic links)"},
        {{"export", "game.prg", "-o", "fifo"}, {}, "fifo: a FIFO that no program reads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        result = Run(c.arguments, c.options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "\n");
    }
    EXPECT_TRUE(Bytes("game.prg") == SampleGame());
}

TEST_F(ZqLevelsFileSafetyTest, AReplacementFileLeftByAProcessThatNoLongerRunsIsRemovedByTheNextSave)
{
    Put("game.prg", SampleGame());
    // The number of a process that has ended, so a file that carries it cannot belong to a save
    // still under way.
    const pid_t gone = EndedProcess();
    // The names hold the file being saved, the process number and a last number. Only this one
    // fits game.prg and a process that is gone; the other three each miss one condition and must
    // stay.
    const std::string abandoned = ".game.prg.save-" + std::to_string(gone) + "-0";
    const std::string running = ".game.prg.save-1-0";   // process 1 runs as long as the system does
    const std::string otherFile = ".other.prg.save-" + std::to_string(gone) + "-0";
    const std::string notOfThePattern = ".game.prg.save-" + std::to_string(gone) + "-0x";
    for (const auto& name : {abandoned, running, otherFile, notOfThePattern})
        Put(name, {1, 2, 3});

    // The sample has its lives off, so this is a real change and leads to a save. A switch to the
    // present state would leave the file alone.
    const RunResult result = Run({"lives", "game.prg", "on"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> kept{notOfThePattern, running, otherFile, "game.prg"};
    // The order of the names depends on the digits of the process number, so the list is sorted
    // the same way as Entries does it.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(), kept);
}

// A backup that a rewrite in place cut off by a signal or a crash left behind may be the only whole copy of
// the old content: the next command that reads or writes the file names it, and it stays.
TEST_F(ZqLevelsFileSafetyTest, ABackupLeftByASaveThatWasCutOffIsNamedByTheNextReadOrWrite)
{
    Put("game.prg", SampleGame());
    const pid_t gone = EndedProcess();
    // Unlike the abandoned replacement file in the test before, a backup with the number of an
    // ended process must be reported and not removed.
    const std::string abandoned = ".game.prg.backup-" + std::to_string(gone) + "-0";
    const std::string running = ".game.prg.backup-1-0";   // a save under way
    Put(abandoned, {1, 2, 3});
    Put(running, {4, 5, 6});
    // Read or written through another of its names as well (the save went through game.prg).
    ::link(Path("game.prg").c_str(), Path("other-name.prg").c_str());
    // One read and one write through each name. On and then off are both real changes, so each
    // lives command saves, and the note has to appear again each time as long as the backup is
    // there.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"show", "game.prg", "1"},
                                                    std::vector<std::string>{"lives", "game.prg", "on"},
                                                    std::vector<std::string>{"show", "other-name.prg", "1"},
                                                    std::vector<std::string>{"lives", "other-name.prg", "off"}}) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        const RunResult result = Run(command);
        EXPECT_EQ(result.exitCode, 0);
        // The work is done and the exit code is 0; the note only goes to standard error. Comparing
        // it whole also shows that the backup of the running process is not mentioned.
        EXPECT_EQ(result.err, "zq-levels: note: " + command[1] + ": " + abandoned +
                                  " holds its content from before a save that was cut off; remove it once it is not needed\n");
    }
    // Still the bytes put there at the start, after two reads and two saves of the game.
    EXPECT_EQ(Bytes(abandoned), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
} // namespace zq::test
