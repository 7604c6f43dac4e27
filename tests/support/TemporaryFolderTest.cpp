// The tests' temporary folder goes away whole, also with names that are not UTF-8 in it.
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

namespace zq::test {
namespace {

TEST(TemporaryFolderTest, IsRemovedWithEntriesWhoseNamesAreNotUtf8)
{
    std::string path;
    {
        TemporaryFolder folder;
        ASSERT_TRUE(folder.isValid());
        path = QFile::encodeName(folder.path()).toStdString();
        ASSERT_EQ(::mkdir((path + "/sub\xff").c_str(), 0755), 0);
        for (const std::string name : {"/caf\xe9.prg", "/sub\xff/new\xfe.prg", "/plain.prg"})
            std::ofstream(path + name) << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

} // namespace
} // namespace zq::test
