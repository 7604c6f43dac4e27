#pragma once
// Temporary folders and files for the file tests, and a way to act as an unprivileged user so that
// permission bits hold also when the tests run as root.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/InOutError.h"

namespace zq::test {

// The content of a game file before a save, and the content the save writes.
inline const std::vector<std::uint8_t> OldContent(12288, 0x11);
inline const std::vector<std::uint8_t> NewContent(20000, 0x22);

// What the failure of an action says, "no failure" when it succeeds.
inline std::string FailureMessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

// The failure code of an action, 0 when it succeeds.
inline int FailureCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const InOutError& failure) {
        return failure.Code();
    }
    return 0;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// The names in a folder, for checking that nothing was left behind.
inline std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder, open to every user (the unprivileged child must reach it), removed with its content.
class TempFolder {
public:
    TempFolder()
    {
        std::string path = (std::filesystem::temp_directory_path() / "zq-test-XXXXXX").string();
        if (!::mkdtemp(path.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = path;
        ::chmod(path_.c_str(), 0777);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            if (entry.is_directory(ignored))
                ::chmod(entry.path().c_str(), 0777);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline constexpr uid_t UnprivilegedId = 65534;
// Exit statuses of RunInChild that are no answer of the step itself.
inline constexpr int ChildCouldNotDropPrivileges = 253;
inline constexpr int ChildStepThrew = 254;

// Runs step in a forked child, as user and group 65534 when the tests run as root, and gives the
// child's exit status: the step's answer (0 to 252). Nothing the step changes reaches this process.
inline int RunInChild(const std::function<int()>& step, bool asUnprivilegedUser = true)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        if (asUnprivilegedUser && ::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedId) != 0 || ::setuid(UnprivilegedId) != 0))
            ::_exit(ChildCouldNotDropPrivileges);
        int status = ChildStepThrew;
        try {
            status = step();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace zq::test
