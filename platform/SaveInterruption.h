#pragma once

namespace zq {

// SIGINT, SIGTERM and SIGHUP for a program that must not leave half a save behind and whose work ends
// with its save (zq-levels' commands write their one file last): before a save such a signal ends the
// program at once, as it would without this; during a save it stops the save, whose clean-up then runs
// (its temporary file removed, or the old content written back), and ends the program with the
// signal's usual status when the save has let go. Once a save has finished, the new content is in place
// and the work done: a signal that comes later no longer ends the program, which reports its success.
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

    // The new content is in place: a signal that came during the save, or comes later, no longer stops
    // it or the program.
    void Finished() noexcept;

private:
    bool finished_ = false;
};

} // namespace zq
