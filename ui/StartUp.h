#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/CommandLine.h"
#include "view/Tiles.h"

namespace zq {

class EditingSession;
class TForm1;

// The game file that start-up opens when the command line names none.
inline constexpr char DefaultProgramFile[] = "ZELMO.PRG";

// The editor's start-up after the application object exists: creates the main window (Form1) and runs
// its creation handler under the guard, loading programFile (in an image, its entry named entry),
// creates the help window, then shows the
// main window maximized and active. A failure in either creation handler is reported and start-up goes
// on; started where none of the tiles are, the status line names the launcher. With compareFile, the
// window then compares with that game file (a failure to load it reported). Last, unsaved changes left
// by an editor that no longer runs are offered (the first restored in this window, each further one in a
// window of its own), and the window's recovery copy is kept.
std::unique_ptr<TForm1> StartEditor(const std::string& programFile = DefaultProgramFile,
                                    const std::string& entry = {}, const std::string& compareFile = {});

// A further main window of the program, made with the tiles given (those of the window it opens from): its creation handler runs
// load under the guard (a failure is reported), then the window shows maximized and active, keeping a
// recovery copy of its own. Without a game file loaded by then, the window is kept only when
// keptWithoutFile, else it goes and nullptr is given. The window is deleted once it has closed.
TForm1* StartFurtherWindow(const TileSet& tiles, const std::function<void(EditingSession&)>& load,
                           bool keptWithoutFile);

// The command line's files after the first, each loaded as start-up loads one, in a window of its own,
// in order.
void OpenLaterFiles(TForm1& first, const std::vector<GameFileArgument>& files);

} // namespace zq
