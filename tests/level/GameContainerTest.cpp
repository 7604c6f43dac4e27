/*
 * Follows a game program out of its container and back. ReadGameContainer recognises a disk image,
 * gzip stream, PC64 file, tape archive or plain program file, GameEntryIndex picks the entry,
 * GameProgram gives its bytes and ContainerWithGame returns the whole container with an edited
 * game in it. The containers are built in memory, and RandomProgram gives the same bytes for the
 * same arguments, so an expected result can be built a second time instead of being stored.
 * Damaged containers are checked by their exact messages, which depend on where the fixture places
 * each file. The last tests cover names and the signs that a program is not the game.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level/GameContainer.h"
#include "level/GameLikeness.h"
#include "level/GzipStream.h"
#include "level/Pc64File.h"
#include "level/PetsciiText.h"
#include "level/ProgramFile.h"
#include "tests/level/DiskImageFixture.h"
#include "tests/level/ProgramFileFixture.h"
#include "tests/platform/FileFixtures.h"

namespace zq::test {
namespace {

// A disk as players keep the game: a small loader, the game, a text file and a second small program.
struct GameDisk {
    TestDisk disk;
    // Large enough to be the one candidate on the disk, as the game needs at least 12,288 bytes
    // and the other files are far smaller.
    std::vector<std::uint8_t> game = RandomProgram(7, 14000);
    // In chain order, so a test can break a chosen link: index 3 is the game's fourth sector,
    // track 1 sector 5.
    std::vector<TestDisk::Sector> gameSectors;

    // The order of the files fixes their sectors, and the messages expected further down name
    // them. LOADER takes sectors 0 and 1 of track 1, ZELMO the next 56 up to track 3 sector 15,
    // README three more, and HISCORE ends at track 4 sector 5. Changing a size or the order here
    // moves them.
    GameDisk()
    {
        disk.Add("LOADER", 0x82, RandomProgram(1, 300));
        gameSectors = disk.Add("ZELMO", 0x82, game);
        disk.Add("README", 0x81, RandomProgram(2, 600));
        disk.Add("HISCORE", 0x82, RandomProgram(3, 2000));
    }
};

TEST(GameContainerTest, TheOneLargeProgramOfADiskIsTheGameAndGoesBackIntoItsOwnSectorsOnly)
{
    GameDisk d;
    // An image may carry one extra byte for each of its 683 sectors after the sector data. It must
    // be recognised with and without them, and they must come back unchanged.
    for (const std::size_t errorBytes : {std::size_t{0}, std::size_t{683}}) {
        std::vector<std::uint8_t> image = d.disk.Bytes();
        image.resize(image.size() + errorBytes, 0x01);
        const GameContainer container = ReadGameContainer("GAME.D64", image, false);
        ASSERT_EQ(container.kind, ContainerKind::DiskImage);
        EXPECT_EQ(container.format, "D64");
        ASSERT_EQ(container.entries.size(), 4u);
        const std::size_t index = GameEntryIndex(container, "");
        EXPECT_EQ(container.entries[index].name, "ZELMO");
        // A sector holds 254 bytes of content after its two link bytes, so 14,000 bytes need 56
        // sectors: 55 hold only 13,970.
        EXPECT_EQ(container.entries[index].blocks, 56);
        EXPECT_EQ(GameProgram(container, index), d.game);

        // As long as the whole program, though only its first 12,288 bytes may reach the disk.
        // They fill 48 sectors and 96 bytes of the 49th; the rest of that sector and the seven
        // after it must keep the old content.
        std::vector<std::uint8_t> edited = RandomProgram(9, d.game.size());
        const auto written = ContainerWithGame(container, index, edited);
        // What the image holds now: the game's first 12,288 bytes replaced in its sectors, nothing else.
        std::vector<std::uint8_t> expectedGame = d.game;
        std::copy_n(edited.begin(), ProgramImageSize, expectedGame.begin());
        GameDisk expected;
        expected.game = expectedGame;
        // Adding the same files in the same order gives the same sectors, links and directory, so
        // comparing whole images also shows that nothing outside the game's bytes has changed.
        TestDisk rebuilt;
        rebuilt.Add("LOADER", 0x82, RandomProgram(1, 300));
        rebuilt.Add("ZELMO", 0x82, expectedGame);
        rebuilt.Add("README", 0x81, RandomProgram(2, 600));
        rebuilt.Add("HISCORE", 0x82, RandomProgram(3, 2000));
        std::vector<std::uint8_t> expectedImage = rebuilt.Bytes();
        expectedImage.resize(expectedImage.size() + errorBytes, 0x01);
        EXPECT_EQ(written, expectedImage);
    }
}

TEST(GameContainerTest, AChoiceIsNeededAmongSeveralLargeProgramsAndAnEntryNamesOne)
{
    // At 20,000 bytes the added file also passes the size limit, so an empty entry name no longer
    // settles the choice.
    GameDisk d;
    d.disk.Add("OTHER GAME", 0x82, RandomProgram(4, 20000));
    const GameContainer container = ReadGameContainer("GAME.D64", d.disk.Bytes(), false);
    EXPECT_EQ(FailureMessageOf([&] { GameEntryIndex(container, ""); }),
              "it holds 2 programs that may be the game (ZELMO, OTHER GAME); name one with --entry");
    // The failure has a type of its own, so a caller can tell an open choice from a damaged
    // container.
    EXPECT_THROW(GameEntryIndex(container, ""), GameChoiceNeeded);
    // An entry name is matched without regard to case.
    EXPECT_EQ(container.entries[GameEntryIndex(container, "other game")].name, "OTHER GAME");
    // The size limit only guides the automatic choice: HISCORE has 2,000 bytes and can still be
    // named.
    EXPECT_EQ(container.entries[GameEntryIndex(container, "HISCORE")].name, "HISCORE");
    // README is on the disk, but as a sequential file (type 0x81), so it does not count as a
    // program. That also leaves four program entries of the five files.
    EXPECT_EQ(FailureMessageOf([&] { GameEntryIndex(container, "README"); }), "it holds no program named README");
    EXPECT_EQ(ProgramEntries(container).size(), 4u);

    TestDisk small;
    small.Add("LOADER", 0x82, RandomProgram(1, 300));
    EXPECT_EQ(FailureMessageOf([&] { GameEntryIndex(ReadGameContainer("G.D64", small.Bytes(), false), ""); }),
              "it holds no program of at least 12,288 bytes, as the game is; name one with --entry");
}

TEST(GameContainerTest, GzipIsUnpackedAndWrittenBackGzipped)
{
    GameDisk d;
    const GameContainer container = ReadGameContainer("GAME.D64.GZ", Gzip(d.disk.Bytes()), false);
    ASSERT_EQ(container.kind, ContainerKind::DiskImage);
    EXPECT_TRUE(container.gzipped);
    const std::size_t index = GameEntryIndex(container, "");
    const auto written = ContainerWithGame(container, index, GameProgram(container, index));
    // Compared unpacked, because the same content can be packed into different gzip bytes. The
    // game goes back unedited, so the image must be the one that was packed.
    EXPECT_EQ(Gunzip(written, MaxDiskImageBytes), d.disk.Bytes());

    // A gzipped program file is a program file: all of it goes back.
    const auto program = RandomProgram(5, 13000);
    const GameContainer packed = ReadGameContainer("zelmo.prg.gz", Gzip(program), false);
    EXPECT_EQ(packed.kind, ContainerKind::ProgramFile);
    // Unlike a disk or PC64 entry, a plain program file is replaced as a whole and may change its
    // length, here from 13,000 to 13,100 bytes.
    EXPECT_EQ(Gunzip(ContainerWithGame(packed, 0, RandomProgram(6, 13100)), MaxDiskImageBytes),
              RandomProgram(6, 13100));
}

TEST(GameContainerTest, APc64FileHoldsItsProgramAfterItsHeader)
{
    const auto program = RandomProgram(5, 12300);
    const auto file = MakePc64File("ZELMO", program);
    ASSERT_EQ(file.size(), Pc64HeaderBytes + program.size());
    const GameContainer container = ReadGameContainer("zelmo.p00", file, false);
    ASSERT_EQ(container.kind, ContainerKind::Pc64File);
    EXPECT_EQ(container.entries[0].name, "ZELMO");
    EXPECT_EQ(GameProgram(container, GameEntryIndex(container, "")), program);
    auto edited = RandomProgram(8, 12300);
    auto expected = file;
    // Only the first 12,288 of the 12,300 bytes are replaced; the header and the program's last 12
    // bytes stay as they were.
    std::copy_n(edited.begin(), ProgramImageSize, expected.begin() + Pc64HeaderBytes);
    EXPECT_EQ(ContainerWithGame(container, 0, edited), expected);
}

// A tape archive of two files, the second's end address written wrong (0), as tools are known to.
std::vector<std::uint8_t> TapeArchive(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second)
{
    // A header of 64 bytes and two directory entries of 32 bytes, so the first file's content
    // begins at offset 128.
    std::vector<std::uint8_t> bytes(64 + 2 * 32);
    const std::string signature = "C64S tape image file";
    std::copy(signature.begin(), signature.end(), bytes.begin());
    bytes[0x20] = 0x01;
    bytes[0x22] = 2;
    bytes[0x24] = 2;
    // Bytes 4 and 5, the end address, are left at 0, so a reader cannot work out the length from
    // the addresses. The offset is stored low byte first and the name is padded with spaces.
    auto entry = [&](std::size_t slot, const std::string& name, std::size_t offset, std::uint16_t load) {
        std::uint8_t* e = bytes.data() + 64 + 32 * slot;
        e[0] = 1;
        e[1] = 0x82;
        e[2] = load & 0xFF;
        e[3] = load >> 8;
        e[8] = offset & 0xFF;
        e[9] = (offset >> 8) & 0xFF;
        e[10] = (offset >> 16) & 0xFF;
        std::fill_n(e + 16, 16, 0x20);
        std::copy(name.begin(), name.end(), e + 16);
    };
    // Both entries must be written before any content is appended: the offsets are taken from
    // bytes.size(), which is still 128 here.
    entry(0, "LOADER", bytes.size(), 0x0801);
    entry(1, "ZELMO", bytes.size() + first.size(), 0x0801);
    bytes.insert(bytes.end(), first.begin(), first.end());
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

TEST(GameContainerTest, ATapeArchiveEntryRunsToTheNextFileAndIsNotWritten)
{
    const auto loader = RandomProgram(1, 200);
    const auto game = RandomProgram(2, 12500);
    const GameContainer container = ReadGameContainer("GAME.T64", TapeArchive(loader, game), false);
    ASSERT_EQ(container.kind, ContainerKind::TapeArchive);
    const std::size_t index = GameEntryIndex(container, "");
    EXPECT_EQ(container.entries[index].name, "ZELMO");
    // The archive keeps the load address 0x0801 in the directory and not with the content, so the
    // program handed out must begin with it, low byte first. The game is the last file and
    // therefore runs to the end of the archive.
    std::vector<std::uint8_t> expected{0x01, 0x08};
    expected.insert(expected.end(), game.begin(), game.end());
    EXPECT_EQ(GameProgram(container, index), expected);
    EXPECT_EQ(FailureMessageOf([&] { ContainerWithGame(container, index, expected); }),
              "a tape archive (.t64) is not written; save the game as a program file, a PC64 file or into a "
              "disk image");
}

// The file name matters as much as the bytes: with a container's suffix, a failed check is an
// error and not a reason to take the file for a program. An empty `entry` leaves the choice to
// GameEntryIndex, and `bytes` may damage the disk it is given or ignore it.
struct DamagedCase {
    const char* what;
    const char* name;
    const char* entry;
    std::function<std::vector<std::uint8_t>(GameDisk&)> bytes;
    const char* message;
};

TEST(GameContainerTest, DamagedContainersAreRefusedSayingWhatIsWrong)
{
    // Each case breaks one thing, with values just past a limit where there is one: track 1 ends
    // at sector 20, so 21 is refused, and track 20 has 19 sectors, so 20 free ones are too many.
    // In the tape entry, 0x40 as the middle offset byte turns offset 130 into 16,514, in a file of
    // 132 bytes.
    const DamagedCase cases[] = {
        {"chain leaves the disk", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(d.gameSectors[3].track, d.gameSectors[3].sector)[0] = 41; return d.disk.Bytes(); },
         "the chain of ZELMO leaves the disk at track 41"},
        {"chain leads to a sector the track does not have", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(d.gameSectors[3].track, d.gameSectors[3].sector)[1] = 21; return d.disk.Bytes(); },
         "the chain of ZELMO leaves the disk at track 1 sector 21"},
        {"chain loops", "GAME.D64", "",
         [](GameDisk& d) {
             // The sixth sector, track 1 sector 7, is linked back to the third, track 1 sector 4,
             // which is the one the message names.
             std::uint8_t* s = d.disk.At(d.gameSectors[5].track, d.gameSectors[5].sector);
             s[0] = static_cast<std::uint8_t>(d.gameSectors[2].track);
             s[1] = static_cast<std::uint8_t>(d.gameSectors[2].sector);
             return d.disk.Bytes();
         },
         "the chain of ZELMO loops at track 1 sector 4"},
        {"chain ends early", "GAME.D64", "",
         [](GameDisk& d) {
             std::uint8_t* s = d.disk.At(d.gameSectors[9].track, d.gameSectors[9].sector);
             // Track 0 marks the last sector of a chain, and the second byte is then the index of
             // its last used byte. With 255 the sector still counts in full, so ten sectors give
             // 10 * 254 = 2,540 bytes.
             s[0] = 0;
             s[1] = 255;
             return d.disk.Bytes();
         },
         "the chain of ZELMO ends early, after 2,540 bytes of the game's 12,288"},
        {"chain runs into the directory", "GAME.D64", "",
         [](GameDisk& d) {
             std::uint8_t* s = d.disk.At(d.gameSectors[3].track, d.gameSectors[3].sector);
             s[0] = 18;
             s[1] = 1;
             return d.disk.Bytes();
         },
         "the chain of ZELMO shares track 18 sector 1 with the directory"},
        {"chain runs into another file's", "GAME.D64", "",
         [](GameDisk& d) {
             // This is the game's 56th sector, while its 12,288 bytes end in the 49th. The chain
             // must therefore be checked to its end and not just as far as the game is read.
             std::uint8_t* s = d.disk.At(d.gameSectors.back().track, d.gameSectors.back().sector);
             s[0] = 4;   // HISCORE's last sector
             s[1] = 5;
             return d.disk.Bytes();
         },
         "the chain of ZELMO shares track 4 sector 5 with HISCORE"},
        {"directory loops", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(18, 1)[0] = 18; d.disk.At(18, 1)[1] = 1; return d.disk.Bytes(); },
         "the directory loops at track 18 sector 1"},
        {"directory cut off", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(18, 1)[0] = 19; d.disk.At(18, 1)[1] = 0; return d.disk.Bytes(); },
         "the directory is cut off: its chain leaves track 18 for track 19 sector 0"},
        {"no block availability map", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(18, 0)[0] = 0; return d.disk.Bytes(); },
         "its block availability map (track 18 sector 0) does not lead to a directory on track 18"},
        {"free count above the track's sectors", "GAME.D64", "",
         [](GameDisk& d) { d.disk.At(18, 0)[4 * 20] = 20; return d.disk.Bytes(); },
         "its block availability map gives track 20 more free sectors than it has"},
        {"size of no image", "game.d81", "",
         [](GameDisk& d) { d.disk.Bytes().resize(174000); return d.disk.Bytes(); },
         "its size of 174,000 bytes is that of no disk image"},
        {"PC64 header that is not one", "GAME.P01", "",
         [](GameDisk&) { return RandomProgram(1, 13000); },
         "its first bytes are no PC64 header (\"C64File\")"},
        {"gzip cut off", "GAME.D64.GZ", "",
         [](GameDisk& d) { auto packed = Gzip(d.disk.Bytes()); packed.resize(packed.size() / 2); return packed; },
         "its gzip stream is cut off"},
        {"gzip bomb", "GAME.GZ", "",
         [](GameDisk&) { return Gzip(std::vector<std::uint8_t>(MaxDiskImageBytes + 1)); },
         "its gzip stream would unpack to more than 822,400 bytes, the largest disk image"},
        {"gzip followed by other bytes", "game.gz", "",
         [](GameDisk& d) { auto packed = Gzip(d.disk.Bytes()); packed.push_back(0); return packed; },
         "its gzip stream is followed by other bytes"},
        {"gz that is no gzip", "game.prg.gz", "",
         [](GameDisk&) { return RandomProgram(1, 13000); },
         "it is not a gzip stream"},
        {"tape archive directory past its end", "GAME.T64", "",
         [](GameDisk&) { auto t = TapeArchive({1, 2}, {3, 4}); t[0x22] = 200; return t; },
         "its directory of 200 entries runs past the end of the file"},
        {"tape archive entry past its end", "GAME.T64", "",
         [](GameDisk&) { auto t = TapeArchive({1, 2}, {3, 4}); t[64 + 32 + 9] = 0x40; return t; },
         "the entry ZELMO lies past the end of the file"},
        {"an entry named in a program file", "ZELMO.PRG", "ZELMO",
         [](GameDisk&) { return RandomProgram(1, 13000); },
         "it is a program file, not a disk image, PC64 file or tape archive, so no entry can be named"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new disk for each case, since the damage is done in place and would otherwise carry
        // over to the next one.
        GameDisk d;
        const std::vector<std::uint8_t> bytes = c.bytes(d);
        EXPECT_EQ(FailureMessageOf([&] {
                      // Any of the three calls may be the one that refuses. The last argument
                      // tells whether an entry was named, which by itself is an error for a plain
                      // program file.
                      const GameContainer container = ReadGameContainer(c.name, bytes, *c.entry != 0);
                      GameProgram(container, GameEntryIndex(container, c.entry));
                  }),
                  c.message);
    }
}

// The name ends in .PRG, so content that only resembles a container must not be refused: when its
// check fails, the bytes are taken unchanged as a program.
TEST(GameContainerTest, AFileThatFailsEveryCheckWithoutASuffixIsAProgramFile)
{
    for (std::vector<std::uint8_t> bytes : {Gzip(RandomProgram(1, 13000)), TapeArchive({1, 2}, RandomProgram(1, 13000)),
                                            RandomProgram(2, 13000)}) {
        // The first byte tells the samples apart: 0x1F begins a gzip stream and "C" the tape
        // signature. Each is damaged just enough to fail its own check.
        if (bytes[0] == 0x1F)
            bytes.resize(bytes.size() - 4);   // a gzip stream cut off
        else if (bytes[0] == 'C')
            bytes[0x22] = 200;   // a tape archive's directory past its end
        const GameContainer container = ReadGameContainer("ZELMO.PRG", bytes, false);
        EXPECT_EQ(container.kind, ContainerKind::ProgramFile);
        EXPECT_EQ(GameProgram(container, GameEntryIndex(container, "")), bytes);
    }
    // Zero bytes of a disk image's size have no valid map at track 18, and the name has no suffix,
    // so they are taken for a program file and refused for their size.
    EXPECT_EQ(FailureMessageOf([] { ReadGameContainer("BIG", std::vector<std::uint8_t>(D64Bytes), false); }),
              "File too large");
}

TEST(GameContainerTest, PetsciiNamesAreShownByOneTable)
{
    // 0x5C, 0x5E and 0x5F are the pound sign, up arrow and left arrow in PETSCII, not the ASCII
    // characters. 0xC1 and 0x61 are shown as question marks, and the 0xA0 padding at the end is
    // dropped while the space inside the name stays.
    const std::vector<std::uint8_t> codes{'Z', 0x5C, 0x5E, 0x5F, 0x41, 0xC1, 0x61, 0x20, '1', 0xA0, 0xA0};
    EXPECT_EQ(ShownPetsciiName(codes), "Z\u00A3\u2191\u2190A?? 1");
    EXPECT_TRUE(NamesEntry("zelmo 2", "ZELMO 2"));
    // The whole name must match; the beginning of one is not enough.
    EXPECT_FALSE(NamesEntry("ZELMO", "ZELMO 2"));
}

TEST(GameLikenessTest, TheSampleGameLooksLikeTheGameAndTextAndPackedBytesDoNot)
{
    const std::vector<std::uint8_t> sample = ReadBytes(ZQ_DATA_DIR "/ZELMO.PRG");
    EXPECT_EQ(NotTheGameReasons(sample), std::vector<std::string>{});

    std::vector<std::uint8_t> text;
    const std::string line = "Dear diary, today I edited the levels of a game once more.\n";
    while (text.size() < ProgramImageSize)
        text.insert(text.end(), line.begin(), line.end());
    // Fixed bytes at the lives code's place make the message predictable; otherwise it would
    // depend on which letters of the repeated line fall there. The names are left as text, so all
    // three reasons appear, joined in one note.
    std::copy_n("\x7B\x5C\x72", 3, text.begin() + LivesPatchOffset);
    EXPECT_EQ(NotTheGameNote(NotTheGameReasons(text)),
              "This does not look like the game: the lives code's place holds 7B 5C 72; 32 of the 32 level names "
              "hold codes above 57, which a save turns to 0; its bytes look like text");

    std::vector<std::uint8_t> packed = RandomProgram(3);
    // The names and the lives code are taken from the sample so that those two checks pass and the
    // look of the remaining bytes is the only reason left.
    std::copy_n(sample.begin() + NameOffset, NameBytes, packed.begin() + NameOffset);
    std::copy_n(sample.begin() + LivesPatchOffset, 3, packed.begin() + LivesPatchOffset);
    EXPECT_EQ(NotTheGameReasons(packed), std::vector<std::string>{"its bytes look packed"});
}

} // namespace
} // namespace zq::test
