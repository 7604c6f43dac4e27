// What the window offers beyond the level editing itself: the status line, the zoom of the playfield,
// the layout that follows it, the recent files, the drop of a file on the window and the note of a test
// play.
#include "ui/Editor.h"

#include <QAction>
#include <QScrollArea>

#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/FileDrop.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"
#include "ui/RecentFiles.h"
#include "ui/StatusLine.h"
#include "ui/TestPlay.h"
#include "ui/tools/ToolBox.h"

namespace zq {

void TForm1::CreateUserAids()
{
    statusLine = new StatusLine(session_, imgScreen, statusBar());
    connect(tools, &ToolBox::statusChanged, statusLine, &StatusLine::ShowTool);
    statusLine->ShowTool(tools->ActiveName(), tools->StatusText(), false);

    clientLayout = new ClientLayout(clientArea, playfieldArea, this);
    zoom = new PlayfieldZoom(imgScreen, this);
    connect(ZoomIn1, &QAction::triggered, zoom, Guarded(zoom, &PlayfieldZoom::ZoomIn));
    connect(ZoomOut1, &QAction::triggered, zoom, Guarded(zoom, &PlayfieldZoom::ZoomOut));
    connect(ActualSize1, &QAction::triggered, zoom, Guarded(zoom, &PlayfieldZoom::ActualSize));
    connect(ZoomToFit1, &QAction::triggered, zoom,
            Guarded([this] { zoom->SetFactor(FittingZoomFactor(clientLayout->Room())); }));
    connect(imgScreen, &TPlayfieldImage::zoomWheel, zoom, Guarded(zoom, &PlayfieldZoom::ZoomBy));
    connect(zoom, &PlayfieldZoom::factorChanged, this, [this](int factor) {
        ZoomIn1->setEnabled(factor < TPlayfieldImage::MaximumScale);
        ZoomOut1->setEnabled(factor > TPlayfieldImage::MinimumScale);
    });
    zoom->RestoreFactor();

    recentFiles = new RecentFiles(RecentFiles1, this);
    connect(&session_, &EditingSession::gameFileOpened, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    connect(&session_, &EditingSession::gameFileSaved, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    const auto open = Guarded([this](const QString& path) { session_.Open(path); });
    connect(recentFiles, &RecentFiles::openRequested, this, open);

    fileDrop = new FileDrop(this);
    connect(fileDrop, &FileDrop::fileDropped, this, open);
    connect(fileDrop, &FileDrop::refused, statusLine, &StatusLine::ShowNote);
    connect(testPlay, &TestPlay::noted, statusLine, &StatusLine::ShowNote);
}

} // namespace zq
