#include "ui/tools/MirrorLine.h"

#include <QPainter>

#include "level/LevelSet.h"

namespace zq {

void MirrorLine::PaintOver(OverlayCanvas& canvas) const
{
    QPainter& painter = canvas.Painter();
    const int x = canvas.ColumnEdge(GridColumns / 2);
    const int width = 2 * canvas.Scale();
    const QRect line(x - width / 2, canvas.RowEdge(0), width, canvas.RowEdge(GridRows) - canvas.RowEdge(0));
    // Dark and light dashes: the line shows over every brick and over the empty black.
    painter.fillRect(line, QColor(255, 0, 255));
    const int dash = 4 * canvas.Scale();
    for (int y = line.top(); y < line.bottom(); y += 2 * dash)
        painter.fillRect(QRect(line.left(), y, width, std::min(dash, line.bottom() + 1 - y)), QColor(255, 255, 255));
}

} // namespace zq
