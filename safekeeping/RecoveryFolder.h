#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/RecoveryFile.h"

namespace zq {

// The per-user folder of the recovery files: $XDG_DATA_HOME/zq-edit/recovery, or
// ~/.local/share/zq-edit/recovery; empty when neither place is known.
std::string RecoveryFolder();

// Each running editor keeps its recovery file NAME.recovery beside a lock file NAME.lock, on which it
// holds a lock for as long as it runs. The system drops the lock when the process ends in any way, so a
// recovery file whose lock can be taken was left by an editor that no longer runs.

// This run's recovery file. Nothing is created before the first Write.
class OwnRecoveryFile {
public:
    explicit OwnRecoveryFile(std::string folder);
    ~OwnRecoveryFile();   // removes the lock file; the recovery file stays unless removed
    OwnRecoveryFile(const OwnRecoveryFile&) = delete;
    OwnRecoveryFile& operator=(const OwnRecoveryFile&) = delete;

    // Writes the bytes with the safe save (the file is whole, old or new, after any failure). Failures
    // are raised.
    void Write(std::span<const std::uint8_t> bytes);
    void Remove();
    const std::string& Path() const { return path_; }

private:
    void Claim();
    std::string folder_;
    std::string stem_;
    std::string path_;
    int lockFd_ = -1;
};

// A recovery file left by an editor that no longer runs, claimed by this one (its lock held) for as long
// as this object lives, so that no other editor offers it meanwhile.
class LeftRecovery {
public:
    // content: none for a file that cannot be read as a recovery file.
    LeftRecovery(std::string stem, int lockFd, std::optional<RecoveryContent> content);
    ~LeftRecovery();
    LeftRecovery(const LeftRecovery&) = delete;
    LeftRecovery& operator=(const LeftRecovery&) = delete;

    bool Readable() const { return content_.has_value(); }
    const RecoveryContent& Content() const { return *content_; }   // only when Readable
    const std::string& Path() const { return path_; }
    // Removes the recovery file and its lock file.
    void Remove();

private:
    std::string stem_;
    std::string path_;
    int lockFd_;
    std::optional<RecoveryContent> content_;
};

// The recovery files in folder that were left by editors that no longer run and that can be read, the
// newest first. Files that cannot be read as recovery files are left alone.
std::vector<std::unique_ptr<LeftRecovery>> FindLeftRecoveries(const std::string& folder);

// The recovery files in folder that were left by editors that no longer run and that cannot be read as
// recovery files (cut short, damaged, of another kind, or not readable), claimed in the same way, so
// that the user can be told of them and have them removed.
std::vector<std::unique_ptr<LeftRecovery>> FindUnreadableRecoveries(const std::string& folder);

} // namespace zq
