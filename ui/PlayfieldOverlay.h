#pragma once
#include <QRect>

#include "level/CellShapes.h"

class QPainter;

namespace zq {

// Where something drawn over the playfield lies on the widget that shows it: the playfield's cells in
// the widget's own pixels, at the zoom it is shown at.
class OverlayCanvas {
public:
    OverlayCanvas(QPainter& painter, int scale)
        : painter_(painter)
        , scale_(scale)
    {
    }

    QPainter& Painter() { return painter_; }
    int Scale() const { return scale_; }
    // The widget pixels of a grid cell (the outer columns included), and of the rectangle of cells two
    // corner cells span.
    QRect CellRect(GridCell cell) const;
    QRect CellsRect(GridCell corner, GridCell opposite) const;
    // The widget's x of the left edge of a grid column and the y of the top edge of a grid row; column 16
    // and row 16 give the right and the bottom edge of the grid.
    int ColumnEdge(int column) const;
    int RowEdge(int row) const;

private:
    QPainter& painter_;
    int scale_;
};

// The picture area (in the playfield's own pixels) of the rectangle of grid cells two corner cells span.
QRect PictureAreaOfCells(GridCell corner, GridCell opposite);

// Something drawn over the playfield's picture and never into it: the picture, the exports and the
// clipboard's picture stay as the level is. An overlay tells its widget when it changes (see
// TPlayfieldImage::ShowOverlayArea); the widget draws every overlay after the picture, lowest depth first.
class PlayfieldOverlay {
public:
    // The usual depths: lines across the whole field at the bottom, marks of single cells above them,
    // and what a tool shows (a shape being drawn, a selection) on top.
    static constexpr int GridDepth = 0;
    static constexpr int GuideDepth = 10;
    static constexpr int MarkDepth = 20;
    static constexpr int ToolDepth = 30;

    virtual ~PlayfieldOverlay() = default;
    virtual void PaintOver(OverlayCanvas& canvas) const = 0;
};

} // namespace zq
