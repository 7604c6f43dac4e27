/*
 * Finds the user's data folder, makes folders, lists regular files, and renames or removes files.
 * The calls that change the disk throw an InOutError built from errno, whereas the two that only
 * look answer with an empty result. A rename onto a name already taken is an answer, false, not a
 * failure.
 */
#include "platform/FileFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/BinaryFile.h"

namespace zq {

std::string UserDataFolder()
{
    // A relative or empty value counts as unset; with neither variable usable the result is empty,
    // which callers must check.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::string(dataHome) + "/zq-edit";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/share/zq-edit";
    return {};
}

void MakeFolders(const std::string& folder)
{
    // The search starts at 1 to skip a leading slash: "/a/b" makes "/a", then "/a/b" when no slash
    // is left. Folders already there keep their mode.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw MakeInOutError(errno, FileOperation::Create, part);
        if (slash == std::string::npos)
            return;
    }
}

std::vector<std::string> RegularFileNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        // Flags of 0 follow symbolic links, so a link to a regular file is listed.
        if (::fstatat(::dirfd(listing), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    return names;
}

namespace {

// A rename's failure: a missing file named as one that was looked for, anything else as the rename's.
InOutError RenameFailure(int hostError, const std::string& from, const std::string& to)
{
    return hostError == ENOENT ? MakeInOutError(hostError, FileOperation::OpenExisting, from)
                               : MakeInOutError(hostError, FileOperation::Rename, to);
}

} // namespace

bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Only these two errors lead to the fallback.
    if (errno != EINVAL && errno != ENOSYS)
        throw RenameFailure(errno, from, to);
    // A file system that cannot rename without replacing: a second name that cannot take an existing
    // one's place, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        throw RenameFailure(errno, from, to);
    }
    // Removing the old name last means the file is never without a name.
    RemoveFile(from);
    return true;
}

void RemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
}

} // namespace zq
