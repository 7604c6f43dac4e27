#include "ui/TerminationSignals.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zq {

namespace {

constexpr int CaughtSignals[] = {SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};

// Runs in the signal's context: only the async-signal-safe write of one byte to the pipe, which the
// event loop reads. A full pipe already holds a signal that is waiting to be handled.
extern "C" void WriteSignalToPipe(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals& TerminationSignals::Instance()
{
    // Lives as long as the application object, which ends the run.
    static TerminationSignals* instance = new TerminationSignals;
    return *instance;
}

TerminationSignals::TerminationSignals()
    : QObject(QCoreApplication::instance())
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;   // the signals then keep their default: they end the program at once
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Deliver);
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : CaughtSignals)
        ::sigaction(signal, &action, nullptr);
}

void TerminationSignals::Deliver()
{
    unsigned char number = 0;
    if (::read(signalPipe[0], &number, 1) != 1)
        return;
    if (!isSignalConnected(QMetaMethod::fromSignal(&TerminationSignals::received)))
        EndBySignal(number);
    emit received(number);
}

void EndBySignal(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace zq
