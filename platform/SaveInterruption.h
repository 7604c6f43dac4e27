#pragma once

namespace zq {

// SIGINT, SIGTERM and SIGHUP for a program that must not leave half a save behind: between saves such
// a signal ends the program at once, as it would without this; during a save it stops the save, whose
// clean-up then runs (its temporary file removed, or the old content written back), and ends the
// program with the signal's usual status when the save has let go.
void EndOnInterruptionSignalsBetweenSaves();

// Whether an interruption signal came during the save that runs now.
bool SaveInterrupted() noexcept;

// Marks the time of one save; ending the outermost one acts on a signal that came meanwhile.
class SaveInProgress {
public:
    SaveInProgress() noexcept;
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;
    ~SaveInProgress();
};

} // namespace zq
