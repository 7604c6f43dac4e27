#pragma once
#include <string>
#include <utility>

#include "platform/Failure.h"

namespace zq {

// The codes of the input/output failures, as the editor's users know them from its messages.
enum InOutCode : int {
    ioFileNotFound = 2,       // "File not found"
    ioInvalidFilename = 3,    // "Invalid filename"
    ioTooManyOpenFiles = 4,   // "Too many open files"
    ioAccessDenied = 5,       // "File access denied"
    ioReadBeyondEnd = 100,    // "Read beyond end of file"
    ioDiskFull = 101,         // "Disk full"
    // Refusals of a read before it starts or once it passes what the file can hold; the numbers lie
    // beyond the host's error numbers.
    ioNotARegularFile = 1000, // "Not a regular file": a device, a pipe or a socket
    ioFileTooLarge = 1001,    // "File too large"
    ioFileInUse = 1002,       // "File in use by another program": its lock was not let go in time
};

// An input/output failure: a numeric code and its message. A code outside the table above is the
// host's own error number, with the message "I/O error <code>".
class InOutError : public Failure {
public:
    explicit InOutError(int code);
    // A host error whose number is also a code of the table above (EIO is 5) keeps the generic
    // message rather than taking the table's.
    static InOutError FromHostError(int hostError);
    int Code() const noexcept { return code_; }

    // The message that belongs to a code.
    static std::string MessageFor(int code);

private:
    InOutError(int code, const std::string& message);
    int code_;
};

// A failed rewrite in place whose old content could not be written back either: the file holds neither
// its old content nor the new one, and the backup at BackupPath() is the only whole copy of the old.
class OldContentInBackup : public InOutError {
public:
    OldContentInBackup(const InOutError& failure, std::string backupPath)
        : InOutError(failure), backupPath_(std::move(backupPath))
    {
    }
    const std::string& BackupPath() const noexcept { return backupPath_; }

private:
    std::string backupPath_;
};

} // namespace zq
