// What the window offers beyond the level editing itself: the status line, the picture exports, the zoom
// of the playfield, the layout that follows it, the recent files, the drop of a file on the window and
// the note of a test play, and the commands of the program's windows.
#include "ui/Editor.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>

#include "platform/EventGuard.h"
#include "ui/ExportCommands.h"
#include "ui/FileDrop.h"
#include "ui/RecentFiles.h"
#include "ui/StatusLine.h"
#include "ui/TestPlay.h"
#include "ui/WindowCommands.h"
#include "ui/LevelsFromOtherWindows.h"
#include "ui/GameFileDialog.h"
#include "ui/ZoomCommands.h"
#include "ui/tools/ToolBox.h"

namespace zq {

void TForm1::CreateUserAids()
{
    statusLine = new StatusLine(session_, imgScreen, statusBar());
    connect(tools, &ToolBox::statusChanged, statusLine, &StatusLine::ShowTool);
    statusLine->ShowTool(tools->ActiveName(), tools->StatusText(), false, tools->Active().PressPutsBricks());
    new ExportCommands(this, File1, RecentFiles1->menuAction(), Document(), tiles_, *statusLine);
    testPlay = new TestPlay(session_, this);
    testPlay->AddToMenus(File1, RecentFiles1->menuAction(), Tools1);

    new ZoomCommands(View1, View1->actions().value(0), imgScreen, clientArea, playfieldArea, this);

    auto* const recentFiles = new RecentFiles(RecentFiles1, this);
    connect(&session_, &EditingSession::gameFileOpened, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    connect(&session_, &EditingSession::gameFileSaved, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    const auto open = Guarded([this](const QString& path) { session_.Open(path); });
    connect(recentFiles, &RecentFiles::openRequested, this, open);

    fileDrop = new FileDrop(this);
    connect(fileDrop, &FileDrop::fileDropped, this, open);
    connect(fileDrop, &FileDrop::refused, statusLine, &StatusLine::ShowNote);
    connect(testPlay, &TestPlay::noted, statusLine, &StatusLine::ShowNote);

    new WindowCommands(*this, [this] { return OpenDialog()->Run(); });
    new LevelsFromOtherWindows(*this);
}

} // namespace zq
