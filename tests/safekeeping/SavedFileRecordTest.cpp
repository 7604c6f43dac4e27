// The record of the game file as the editor left it, and whether another program changed it since.
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "safekeeping/SavedFileRecord.h"
#include "tests/platform/FileFixtures.h"

namespace zq::test {
namespace {

const std::vector<std::uint8_t> Content(12288, 7);

// Moves a file's modification time by one second, as a later write by another program does.
void Touch(const std::string& path)
{
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(SavedFileRecordTest, AChangeOfIdentitySizeOrTimeIsSeenAndNothingElse)
{
    const struct {
        const char* what;
        std::function<void(const std::string& path)> change;
        bool seen;
    } cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"rewritten in place with the same size, later", [](const std::string& path) {
             WriteBytes(path, std::vector<std::uint8_t>(12288, 8));
             Touch(path);
         }, true},
        {"grown", [](const std::string& path) { WriteBytes(path, std::vector<std::uint8_t>(12289, 7)); }, true},
        {"replaced by another file", [](const std::string& path) {
             WriteBytes(path + ".new", Content);
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         }, true},
        {"only its time changed", [](const std::string& path) { Touch(path); }, true},
        {"removed", [](const std::string& path) { std::remove(path.c_str()); }, false},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const std::string path = temp / "GAME.PRG";
        WriteBytes(path, Content);
        SavedFileRecord record;
        record.RecordLoad(path, Content);
        c.change(path);
        EXPECT_EQ(record.ChangedOnDisk(path), c.seen) << c.what;
    }
}

TEST(SavedFileRecordTest, ASaveIntoTheSameFileUnderAnySpellingIsRecordedIntoAnotherNot)
{
    TempFolder temp;
    const std::string path = temp / "GAME.PRG";
    WriteBytes(path, Content);
    SavedFileRecord record;
    EXPECT_FALSE(record.ChangedOnDisk(path)) << "nothing recorded";
    record.RecordLoad(path, Content);

    // Our own save replaces the file: recorded, nothing is seen as changed.
    const std::vector<std::uint8_t> saved(12288, 9);
    WriteBytes(path + ".tmp", saved);
    ASSERT_EQ(std::rename((path + ".tmp").c_str(), path.c_str()), 0);
    record.RecordSave(path, temp.Path() + "/./GAME.PRG", saved);
    EXPECT_FALSE(record.ChangedOnDisk(path));
    EXPECT_TRUE(std::ranges::equal(record.Bytes(), saved));

    // A save into another file records nothing of it.
    WriteBytes(temp / "OTHER.PRG", Content);
    record.RecordSave(path, temp / "OTHER.PRG", Content);
    EXPECT_TRUE(std::ranges::equal(record.Bytes(), saved));
    EXPECT_EQ(record.Stamp(), StampOf(path));
    EXPECT_FALSE(record.ChangedOnDisk(temp / "OTHER.PRG")) << "only the file recorded is compared";

    // A name without a dot is saved with ".PRG" added; that is the file compared.
    const std::string bare = temp / "LEVELS";
    WriteBytes(bare, Content);
    WriteBytes(bare + ".PRG", Content);
    record.RecordLoad(bare, Content);
    EXPECT_EQ(record.Stamp(), StampOf(bare + ".PRG"));
    Touch(bare);
    EXPECT_FALSE(record.ChangedOnDisk(bare));
    Touch(bare + ".PRG");
    EXPECT_TRUE(record.ChangedOnDisk(bare));
}

} // namespace
} // namespace zq::test
