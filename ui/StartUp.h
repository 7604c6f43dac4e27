#pragma once
#include <memory>
#include <string>

namespace zq {

class TForm1;

// The game file that start-up opens when the command line names none.
inline constexpr char DefaultProgramFile[] = "ZELMO.PRG";

// The editor's start-up after the application object exists: creates the main window (Form1) and runs
// its creation handler under the guard, loading programFile (in an image, its entry named entry),
// creates the help window, then shows the
// main window maximized and active. A failure in either creation handler is reported and start-up goes
// on; started where none of the tiles are, the status line names the launcher. Last, unsaved changes left by an editor that no longer runs are offered, and this run's recovery
// copy is kept.
std::unique_ptr<TForm1> StartEditor(const std::string& programFile = DefaultProgramFile,
                                    const std::string& entry = {});

} // namespace zq
