#pragma once
#include <cstdint>
#include <string>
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
