/*
 * Records which standard streams were closed at the start, fills their numbers, and writes text to
 * standard output without a stream buffer. HoldStandardStreams must run first: until then every
 * stream counts as open.
 */
#include "cli/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "cli/Commands.h"
#include "level/MessageText.h"
#include "platform/BinaryFile.h"

namespace zq::cli {
namespace {

bool closedAtStart[3] = {false, false, false};

} // namespace

void HoldStandardStreams()
{
    for (int fd = 0; fd < 3; ++fd) {
        // Only EBADF means that the number is not open; any other result leaves the stream as it
        // is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[fd] = true;
        // The lowest free number is fd itself: the lower ones are open by now.
        [[maybe_unused]] const int placeholder = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
}

bool StandardStreamWasClosed(int fd)
{
    return fd >= 0 && fd < 3 && closedAtStart[fd];
}

void WriteStandardOutput(std::string_view text)
{
    // A command with nothing to say succeeds even when standard output is closed, such as one that
    // wrote its result to a file.
    if (text.empty())
        return;
    if (StandardStreamWasClosed(STDOUT_FILENO))
        throw CommandFailure("standard output: closed");
    // One write may take only part: if 4 of 10 bytes go out, the next round sends the other 6. An
    // interrupted call has sent nothing and is repeated.
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw CommandFailure("standard output: " +
                                 FailureMessage(written == 0 ? InOutError(ioDiskFull)
                                                             : MakeInOutError(errno, FileOperation::Write, "")));
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace zq::cli
