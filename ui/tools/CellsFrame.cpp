/*
 * Draws the frame twice along one rectangle: a solid light line, then dark dashes that let it show
 * in their gaps.
 */
#include "ui/tools/CellsFrame.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace zq {

namespace {

const QColor FrameDark(0, 0, 0);
const QColor FrameLight(255, 255, 255);

} // namespace

void DrawCellsFrame(OverlayCanvas& canvas, const CellRegion& region)
{
    QPainter& painter = canvas.Painter();
    painter.setBrush(Qt::NoBrush);
    const int width = std::max(2, canvas.Scale() * 2);
    // A pen's line is centred on the rectangle's edge: at scale 3 it is 6 wide, and moving it in
    // by 3 keeps it inside the cells.
    const int inset = width / 2;
    const QRect frame = canvas.CellsRect({region.top, region.left}, {region.bottom, region.right})
                            .adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(FrameLight, width));
    painter.drawRect(frame);
    painter.setPen(QPen(FrameDark, width, Qt::DashLine));
    painter.drawRect(frame);
}

} // namespace zq
