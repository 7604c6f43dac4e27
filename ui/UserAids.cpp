// What the window offers beyond the level editing itself: the status line, the zoom of the playfield,
// the recent files and the drop of a file on the window.
#include "ui/Editor.h"

#include <QAction>
#include <QScrollArea>

#include "platform/EventGuard.h"
#include "ui/FileDrop.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"
#include "ui/RecentFiles.h"
#include "ui/StatusLine.h"

namespace zq {

void TForm1::CreateUserAids()
{
    statusLine = new StatusLine(*this);

    zoom = new PlayfieldZoom(imgScreen, clientArea->widget(), this);
    // Each of these slots does its work under RunGuarded because Qt does not support an exception
    // leaving a slot through signal delivery.
    connect(ZoomIn1, &QAction::triggered, this, [this] { RunGuarded([this] { zoom->ZoomIn(); }); });
    connect(ZoomOut1, &QAction::triggered, this, [this] { RunGuarded([this] { zoom->ZoomOut(); }); });
    connect(ActualSize1, &QAction::triggered, this, [this] { RunGuarded([this] { zoom->ActualSize(); }); });
    // The notches are added to the current factor: at factor 2, -1 asks for 1 and 3 asks for 5.
    connect(imgScreen, &TPlayfieldImage::zoomWheel, this,
            [this](int notches) { RunGuarded([&] { zoom->SetFactor(zoom->Factor() + notches); }); });
    connect(zoom, &PlayfieldZoom::factorChanged, this, [this](int factor) {
        ZoomIn1->setEnabled(factor < TPlayfieldImage::MaximumScale);
        ZoomOut1->setEnabled(factor > TPlayfieldImage::MinimumScale);
    });
    // Restored only after the connection above, so that a factorChanged emitted here already sets
    // the two zoom actions.
    zoom->RestoreFactor();

    recentFiles = new RecentFiles(RecentFiles1, this);
    const auto addRecent = [this](const QString& path) { RunGuarded([&] { recentFiles->Add(path); }); };
    // With recentFiles as the context object, these connections end when it is destroyed, and
    // addRecent is not called after that.
    connect(this, &TForm1::gameFileOpened, recentFiles, addRecent);
    connect(this, &TForm1::gameFileSaved, recentFiles, addRecent);
    const auto open = [this](const QString& path) { RunGuarded([&] { OpenGameFile(path); }); };
    connect(recentFiles, &RecentFiles::openRequested, this, open);

    fileDrop = new FileDrop(this);
    connect(fileDrop, &FileDrop::fileDropped, this, open);
    // The status line must exist by now: with a null receiver the connection would fail and
    // refusals would go unshown.
    connect(fileDrop, &FileDrop::refused, statusLine, &StatusLine::ShowNote);
}

} // namespace zq
