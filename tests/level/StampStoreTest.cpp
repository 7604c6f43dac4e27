// The stamps kept as files of cells: the names a stamp may have, and listing, reading, saving,
// renaming and deleting them in their folder.
#include "level/StampStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "level/CellsText.h"
#include "tests/platform/FileFixtures.h"
#include "tests/support/EnvironmentVariable.h"

namespace zq::test {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

class StampStoreTest : public testing::Test {
protected:
    // The stamps' folder lies one down in the temporary folder, so that a name reaching out of it
    // would show as an entry beside it.
    std::string Folder() const { return temp / "stamps"; }
    TempFolder temp;
    StampStore store{temp / "stamps"};
    const CellBlock door = ReadCellsText("#..#\n#..#\n####\n");
    const CellBlock diamond = ReadCellsText(".o.\noAo\n.o.\n");
};

TEST_F(StampStoreTest, AStampIsSavedAsItsCellsTextListedByNameAndReadBack)
{
    EXPECT_TRUE(store.Names().empty());   // no folder yet
    store.Save("door", door);             // makes the folder
    store.Save("Diamond 2", diamond);
    EXPECT_EQ(ReadBytes(Folder() + "/door.txt"), Bytes("#..#\n#..#\n####\n"));
    struct stat info {};
    ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"Diamond 2", "door"}));
    EXPECT_EQ(store.Read("door"), door);
    EXPECT_EQ(store.Read("Diamond 2"), diamond);
    EXPECT_TRUE(store.Contains("door"));
    EXPECT_FALSE(store.Contains("doo"));

    // Saved again under its name: the new cells replace the old ones.
    store.Save("door", diamond);
    EXPECT_EQ(store.Read("door"), diamond);
    EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{"Diamond 2.txt", "door.txt"}));

    // A stamp written or changed in a text editor is read as the clipboard's cells are: comments and
    // blank lines are read over.
    WriteBytes(Folder() + "/by hand.txt", Bytes("; a frame\n\n  ###  \n  #.#\n  ###\n"));
    EXPECT_EQ(store.Read("by hand"), ReadCellsText("###\n#.#\n###\n"));
}

TEST_F(StampStoreTest, OnlyRegularTextFilesWithAStampsNameAreListed)
{
    store.Save("door", door);
    WriteBytes(Folder() + "/notes.md", Bytes("#\n"));
    WriteBytes(Folder() + "/.door.txt.save-1-1", Bytes("#\n"));   // a save cut short
    WriteBytes(Folder() + "/bad\nname.txt", Bytes("#\n"));
    WriteBytes(Folder() + "/.txt", Bytes("#\n"));                 // would be the stamp without a name
    ::mkdir((Folder() + "/folder.txt").c_str(), 0700);
    ::symlink("door.txt", (Folder() + "/linked.txt").c_str());
    ::symlink("nowhere.txt", (Folder() + "/dangling.txt").c_str());
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"door", "linked"}));
}

TEST_F(StampStoreTest, RenameAndDeleteChangeOnlyTheStampNamed)
{
    store.Save("door", door);
    store.Save("diamond", diamond);
    store.Rename("door", "gate");
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"diamond", "gate"}));
    EXPECT_EQ(store.Read("gate"), door);
    store.Rename("gate", "gate");   // to its own name: nothing to do
    EXPECT_EQ(store.Read("gate"), door);

    // A name another stamp has is refused, and both stay as they were.
    try {
        store.Rename("gate", "diamond");
        ADD_FAILURE() << "renamed over another stamp";
    } catch (const StampNameRefusal& refusal) {
        EXPECT_STREQ(refusal.what(), "There is a stamp named \"diamond\" already.");
    }
    EXPECT_EQ(store.Read("gate"), door);
    EXPECT_EQ(store.Read("diamond"), diamond);

    store.Delete("gate");
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"diamond"}));

    // A stamp that is not there.
    EXPECT_EQ(FailureCodeOf([&] { store.Delete("gate"); }), ioFileNotFound);
    EXPECT_EQ(FailureCodeOf([&] { store.Rename("gate", "door"); }), ioFileNotFound);
    EXPECT_EQ(FailureCodeOf([&] { store.Read("gate"); }), ioFileNotFound);
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"diamond"}));
}

TEST_F(StampStoreTest, ANameThatWouldLeaveTheFolderIsRefusedBeforeAnyFileIsTouched)
{
    store.Save("door", door);
    WriteBytes(temp / "outside.txt", Bytes("#\n"));
    const std::string longest(255 - 4, 'x');
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"", "A stamp needs a name."},
        {".", "A stamp cannot be named \".\" or \"..\"."},
        {"..", "A stamp cannot be named \".\" or \"..\"."},
        {"../outside", "A stamp's name cannot hold \"/\"."},
        {"/tmp/x", "A stamp's name cannot hold \"/\"."},
        {"sub/door", "A stamp's name cannot hold \"/\"."},
        {"line\nbreak", "A stamp's name cannot hold control characters."},
        {"tab\there", "A stamp's name cannot hold control characters."},
        {std::string("door\0.txt", 9), "A stamp's name cannot hold control characters."},
        {"rub\x7fout", "A stamp's name cannot hold control characters."},
        {"next\xc2\x85line", "A stamp's name cannot hold control characters."},   // U+0085
        {"\xff\xfe", "A stamp's name must be UTF-8 text."},
        {longest + "x", "A stamp's name is too long."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(StampNameProblem(c.name), c.message);
        const std::function<void()> uses[] = {
            [&] { store.Save(c.name, diamond); },       [&] { store.Read(c.name); },
            [&] { store.Rename("door", c.name); },      [&] { store.Rename(c.name, "door"); },
            [&] { store.Delete(c.name); },              [&] { store.Contains(c.name); },
        };
        for (const auto& use : uses) {
            try {
                use();
                ADD_FAILURE() << "not refused";
            } catch (const StampNameRefusal& refusal) {
                EXPECT_STREQ(refusal.what(), c.message);
            }
        }
    }
    EXPECT_EQ(FolderEntries(temp.Path()), (std::vector<std::string>{"outside.txt", "stamps"}));
    EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{"door.txt"}));
    EXPECT_EQ(store.Read("door"), door);
    EXPECT_EQ(ReadBytes(temp / "outside.txt"), Bytes("#\n"));

    // Names a desktop user gives, dots and blanks included, are a stamp's.
    for (const std::string& name : std::vector<std::string>{"Tür 2", " door ", ".door", "..door", "door.txt", "a.b", longest}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StampNameProblem(name), std::nullopt);
        store.Save(name, diamond);
        EXPECT_EQ(store.Read(name), diamond);
        store.Delete(name);
    }
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"door"}));
}

TEST_F(StampStoreTest, AFileThatHoldsNoCellsIsNamedWithTheLineOfItsMistake)
{
    ::mkdir(Folder().c_str(), 0700);
    WriteBytes(Folder() + "/odd.txt", Bytes("##\n#x\n"));
    try {
        store.Read("odd");
        ADD_FAILURE() << "read";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("The stamp \"odd\" holds no cells: line 2: ", 0), 0u)
            << failure.what();
    }
}

TEST(StampFolderTest, TheStampsAreInTheUsersDataFolderAndNowhereWhenThereIsNone)
{
    // The data folder is found as the recovery files' is (see their test).
    {
        EnvironmentVariable dataHome("XDG_DATA_HOME", "/x/data");
        EXPECT_EQ(StampFolder(), "/x/data/zq-edit/stamps");
    }
    {
        EnvironmentVariable dataHome("XDG_DATA_HOME", nullptr);
        EnvironmentVariable home("HOME", nullptr);
        EXPECT_EQ(StampFolder(), "");
    }
    StampStore nowhere{""};
    EXPECT_TRUE(nowhere.Names().empty());
    EXPECT_EQ(FailureCodeOf([&] { nowhere.Save("door", ReadCellsText("#\n")); }), ioInvalidFilename);
}

} // namespace
} // namespace zq::test
