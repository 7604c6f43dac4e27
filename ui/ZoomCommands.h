#pragma once
#include <QObject>

class QAction;
class QMenu;
class QScrollArea;

namespace zq {

class ClientLayout;
class PlayfieldZoom;
class TPlayfieldImage;

// View, Zoom in, Zoom out, Actual size and Zoom to fit: the zoom of the playfield (also by the wheel),
// with the layout of the client area that follows it. Zoom in and Zoom out are enabled while the factor
// can go that way. On a screen whose ratio is not whole the View menu also lists the steps by their
// size, "N device pixels", the current one checked.
class ZoomCommands : public QObject {
    Q_OBJECT
public:
    // The items go into the view menu before the item before; the playfield scrolls in playfieldArea
    // inside clientArea. The factor remembered from an earlier run is applied.
    ZoomCommands(QMenu* view, QAction* before, TPlayfieldImage* playfield, QScrollArea* clientArea,
                 QScrollArea* playfieldArea, QObject* parent);

private:
    ClientLayout* layout_;
    PlayfieldZoom* zoom_;
};

} // namespace zq
