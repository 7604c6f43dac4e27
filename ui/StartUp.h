#pragma once
#include <memory>

#include "ui/Editor.h"

namespace zq {

// The editor's start-up after the application object exists: creates the main window (Form1) and runs
// its creation handler under the guard, creates the help window, then shows the main window maximized
// and active. A failure in either creation handler is reported and start-up goes on. Last, unsaved
// changes left by an editor that no longer runs are offered, and this run's recovery copy is kept.
std::unique_ptr<TForm1> StartEditor();

} // namespace zq
