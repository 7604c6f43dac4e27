#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include <QStringList>
#include <QTemporaryDir>

namespace zq::test {

// What one run of the built zq-levels gave.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

enum class RunAs { CurrentUser, Unprivileged };

// Runs the real zq-levels with the arguments in folder, feeding input to its standard input. Run
// unprivileged, it drops to uid and gid 65534 first when it runs as root, so that file permission bits
// hold for it.
RunResult RunZqLevels(const QStringList& arguments, const QString& folder, const std::string& input = {},
                      RunAs as = RunAs::CurrentUser);

// How the standard streams of a run by bytes are set up.
struct RawRunOptions {
    std::string input;               // fed to standard input
    bool closeStandardInput = false; // started with descriptor 0 closed
    bool closeStandardOutput = false;
    std::string inputFile;           // instead of input, the file standard input is opened from
    std::string outputFile;          // instead of a pipe, the file standard output is opened on,
    int outputFlags = 0;             // with these flags: O_WRONLY | O_APPEND is ">>", O_RDWR is "1<>"
};

// Runs the real zq-levels in folder with arguments given as the bytes the program gets (a file name
// that is not UTF-8 stays as it is), as the current user.
RunResult RunZqLevelsWithBytes(const std::vector<std::string>& arguments, const std::string& folder,
                               const RawRunOptions& options = {});

// Starts the real zq-levels in folder without waiting for it, its standard streams on /dev/null; gives
// its process number for WaitForZqLevels, which gives its exit status (-1 when a signal ended it).
pid_t StartZqLevels(const std::vector<std::string>& arguments, const std::string& folder);
int WaitForZqLevels(pid_t process);

std::vector<std::uint8_t> ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);
std::string ReadText(const QString& path);
void WriteText(const QString& path, const std::string& text);

// The sample game that ships with the editor.
std::vector<std::uint8_t> SampleGame();

// What the editor writes when it loads the game file at path and saves it unchanged.
std::vector<std::uint8_t> EditorLoadAndSave(const QString& path);

// Makes a file read-only for whoever runs zq-levels unprivileged (and the folder passable for it).
void MakeReadOnly(const QTemporaryDir& folder, const QString& path);

} // namespace zq::test
