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
TerminationSignals* instance = nullptr;

void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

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
    // Lives as long as the application object.
    if (instance == nullptr)
        instance = new TerminationSignals;
    return *instance;
}

TerminationSignals::TerminationSignals()
    : QObject(QCoreApplication::instance())
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;   // the signals then keep their default: they end the program at once
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Deliver);
    for (int signal : CaughtSignals)
        SetHandler(signal, WriteSignalToPipe);
}

TerminationSignals::~TerminationSignals()
{
    instance = nullptr;
    if (notifier_ == nullptr)
        return;
    for (int signal : CaughtSignals)
        SetHandler(signal, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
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
    SetHandler(signal, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace zq
