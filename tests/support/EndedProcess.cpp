/*
 * Forks a child that exits at once and waits for it, so the number returned belongs to an ended
 * process.
 */
#include "tests/support/EndedProcess.h"

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace zq::test {

pid_t EndedProcess()
{
    const pid_t gone = ::fork();
    if (gone < 0)
        throw std::runtime_error("fork failed");
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    return gone;
}

} // namespace zq::test
