#pragma once

namespace zq {

// SIGINT, SIGTERM and SIGHUP for a program that must not leave half a save behind: between saves such
// a signal ends the program at once, as it would without this; during a save it stops the save, whose
// clean-up then runs (its temporary file removed, or the old content written back), and ends the
// program with the signal's usual status when the save has let go.
void EndOnInterruptionSignalsBetweenSaves();

// Whether an interruption signal came during the save that runs now.
bool SaveInterrupted() noexcept;

// Marks the time of one save; ending the outermost one acts on a signal that came meanwhile, unless the
// save had finished by then: a save stopped by a signal leaves the old content and ends the program by
// the signal, one whose new content is in place reports success.
class SaveInProgress {
public:
    SaveInProgress() noexcept;
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;
    ~SaveInProgress();

    // The new content is in place: a signal that came during the save no longer stops it.
    void Finished() noexcept { finished_ = true; }

private:
    bool finished_ = false;
};

} // namespace zq
