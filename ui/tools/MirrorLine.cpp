/*
 * Paints the centre line of a mirror as a bar of alternating dashes in two colours. Its position
 * and length come from the canvas's cell edges and its thickness from the canvas's scale, so the
 * bar keeps its place among the cells when the scale changes.
 */
#include "ui/tools/MirrorLine.h"

#include <QPainter>

#include "level/LevelSet.h"

namespace zq {

void MirrorLine::PaintOver(OverlayCanvas& canvas) const
{
    QPainter& painter = canvas.Painter();
    const int width = 2 * canvas.Scale();
    const bool vertical = orientation_ == Qt::Vertical;
    const QRect line = vertical ? QRect(canvas.ColumnEdge(GridColumns / 2) - width / 2, canvas.RowEdge(0), width,
                                        canvas.RowEdge(GridRows) - canvas.RowEdge(0))
                                : QRect(canvas.ColumnEdge(FirstEditableColumn), canvas.RowEdge(GridRows / 2) - width / 2,
                                        canvas.ColumnEdge(LastEditableColumn + 1) - canvas.ColumnEdge(FirstEditableColumn),
                                        width);
    // Dark and light dashes: the line shows over every brick and over the empty black.
    painter.fillRect(line, QColor(255, 0, 255));
    const int dash = 4 * canvas.Scale();
    const int length = vertical ? line.height() : line.width();
    for (int along = 0; along < length; along += 2 * dash) {
        // The last dash is cut at the line's end: with a dash of 8 and a length of 100 it starts
        // at 96 and is 4 long.
        const int part = std::min(dash, length - along);
        painter.fillRect(vertical ? QRect(line.left(), line.top() + along, width, part)
                                  : QRect(line.left() + along, line.top(), part, width),
                         QColor(255, 255, 255));
    }
}

} // namespace zq
