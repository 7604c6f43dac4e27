/*
 * Pairs an input/output failure's code with the message its Failure base carries, taken from the
 * table in MessageFor or, for host errors, built from the number alone.
 */
#include "platform/InOutError.h"

namespace zq {

// MessageFor is static, so it can run here before the base and code_ exist.
InOutError::InOutError(int code) : Failure(MessageFor(code)), code_(code) {}

InOutError::InOutError(int code, const std::string& message) : Failure(message), code_(code) {}

InOutError InOutError::FromHostError(int hostError)
{
    return InOutError(hostError, "I/O error " + std::to_string(hostError));
}

std::string InOutError::MessageFor(int code)
{
    switch (code) {
    case ioFileNotFound: return "File not found";
    case ioInvalidFilename: return "Invalid filename";
    case ioTooManyOpenFiles: return "Too many open files";
    case ioAccessDenied: return "File access denied";
    case ioReadBeyondEnd: return "Read beyond end of file";
    case ioDiskFull: return "Disk full";
    case ioNotARegularFile: return "Not a regular file";
    case ioFileTooLarge: return "File too large";
    case ioFileInUse: return "File in use by another program";
    default: return "I/O error " + std::to_string(code);
    }
}

} // namespace zq
