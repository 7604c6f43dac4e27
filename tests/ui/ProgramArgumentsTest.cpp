// The editor's arguments once the application object has read its own options: a game file's name
// reaches the editor as the bytes it was given.
#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/CommandLine.h"

namespace zq::test {
namespace {

TEST(ProgramArgumentsTest, AFileNameThatIsNotUtf8KeepsItsBytesBesideTheToolkitsOptions)
{
    std::string words[] = {"Zq_Edit", "-platform", "offscreen", "caf\xe9.prg"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    int argc = 4;
    QApplication application(argc, argv);
    EXPECT_EQ(ProgramArguments(argc, argv), std::vector<std::string>{"caf\xe9.prg"});
    EXPECT_EQ(ParseCommandLine(ProgramArguments(argc, argv)).programFile, "caf\xe9.prg");
}

} // namespace
} // namespace zq::test
