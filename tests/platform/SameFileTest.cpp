/*
 * Checks when two paths count as the same file. The first test builds real files, links and
 * folders and compares many spellings with one file, absolute and relative. The second compares
 * paths where no file exists yet, so the answer has to come from the folder and the name.
 */
#include "platform/SameFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/platform/FileFixtures.h"

namespace zq {
namespace {

using test::TempFolder;
using test::WriteBytes;

TEST(SameFileTest, AnySpellingOfOneFileIsTheSameFileAndAnotherFileIsNot)
{
    TempFolder folder;
    // Both files get equal bytes, so a comparison of contents would wrongly call them the same.
    const std::vector<std::uint8_t> bytes(100, 0x11);
    WriteBytes(folder / "GAME.PRG", bytes);
    WriteBytes(folder / "OTHER.PRG", bytes);
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink(folder / "GAME.PRG", folder / "link.prg");
    std::filesystem::create_hard_link(folder / "GAME.PRG", folder / "hard.prg");
    // Leads from sub back to its parent, so sub/up/GAME.PRG is again the first file.
    std::filesystem::create_directory_symlink(folder.Path(), folder / "sub/up");

    const std::string game = folder / "GAME.PRG";
    const struct {
        std::string other;
        bool same;
    } cases[] = {
        {game, true},
        {folder / "sub/../GAME.PRG", true},
        {folder / "./GAME.PRG", true},
        {folder / "link.prg", true},
        {folder / "hard.prg", true},
        {folder / "sub/up/GAME.PRG", true},
        {folder / "OTHER.PRG", false},
        {folder / "game.prg", false},
        {folder / "missing.prg", false},
        {folder / "sub", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSameFile(game, c.other), c.same) << c.other;

    // A relative spelling from the working folder.
    const auto previous = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back below, before the
    // temporary folder goes away.
    std::filesystem::current_path(folder.Path());
    EXPECT_TRUE(IsSameFile("GAME.PRG", game));
    EXPECT_TRUE(IsSameFile("sub/up/link.prg", "./GAME.PRG"));
    EXPECT_FALSE(IsSameFile("OTHER.PRG", game));
    std::filesystem::current_path(previous);
}

// The folders are resolved through the link, then the names must match exactly: new.prg and
// NEW.prg differ.
TEST(SameFileTest, PathsOfFilesThatDoNotExistCompareWithTheirFoldersResolved)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_directory_symlink(folder / "sub", folder / "alias");
    EXPECT_TRUE(IsSameFile(folder / "sub/new.prg", folder / "alias/new.prg"));
    EXPECT_TRUE(IsSameFile(folder / "sub/new.prg", folder / "sub/../sub/new.prg"));
    EXPECT_FALSE(IsSameFile(folder / "sub/new.prg", folder / "sub/NEW.prg"));
    EXPECT_FALSE(IsSameFile(folder / "sub/new.prg", folder / "sub"));
}

} // namespace
} // namespace zq
