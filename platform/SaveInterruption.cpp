#include "platform/SaveInterruption.h"

#include <csignal>

namespace zq {

namespace {

constexpr int InterruptionSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t savesInProgress = 0;
volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t saveFinished = 0;

// Ends the program the way the signal would have without a handler, so that its parent sees it.
void EndBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnInterruption(int signal)
{
    if (savesInProgress > 0 || saveFinished != 0)
        pendingSignal = signal;
    else
        EndBySignal(signal);
}

} // namespace

void EndOnInterruptionSignalsBetweenSaves()
{
    struct sigaction action {};
    action.sa_handler = OnInterruption;
    sigemptyset(&action.sa_mask);
    for (const int signal : InterruptionSignals)
        sigaddset(&action.sa_mask, signal);
    // No SA_RESTART: a write that waits (a full disk over the network, a pipe) returns with EINTR,
    // so that the save sees the signal.
    action.sa_flags = 0;
    for (const int signal : InterruptionSignals)
        ::sigaction(signal, &action, nullptr);
}

bool SaveInterrupted() noexcept
{
    return pendingSignal != 0;
}

SaveInProgress::SaveInProgress() noexcept
{
    savesInProgress = savesInProgress + 1;
}

void SaveInProgress::Finished() noexcept
{
    finished_ = true;
    saveFinished = 1;
}

SaveInProgress::~SaveInProgress()
{
    savesInProgress = savesInProgress - 1;
    if (savesInProgress == 0 && pendingSignal != 0 && !finished_)
        EndBySignal(pendingSignal);
}

} // namespace zq
