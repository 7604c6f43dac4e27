// The filled rectangle: every cell of the rectangle that the press cell and the release cell span.
#include <QPainter>

#include "ui/tools/ShapeTool.h"

namespace zq {

namespace {

class FilledRectangleTool final : public ShapeTool {
public:
    using ShapeTool::ShapeTool;

    ToolDescription Description() const override { return {"toolFilledRectangle", "Filled &rectangle", 'R'}; }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        // The factors centre the box: an area 22 wide gives a left edge of 2.64, a top of 5.5 and
        // a size of 16.72 by 11.
        const qreal s = area.width();
        // The tool box hands over a painter without a brush; unfilled, this icon would look like
        // the rectangle outline's.
        painter.setBrush(painter.pen().color());
        painter.drawRect(QRectF(area.left() + s * 0.12, area.top() + s * 0.25, s * 0.76, s * 0.5));
    }

protected:
    std::vector<GridCell> ShapeCells(GridCell from, GridCell to) const override
    {
        // A corner may lie in a grid column that is not editable; ShapeTool drops such cells
        // afterwards.
        return FilledRectangleCells(from, to);
    }
    QString StepName() const override { return QStringLiteral("Rectangle"); }
    QString IdleText() const override
    {
        return QStringLiteral("Filled rectangle: drag from one corner cell to the opposite one");
    }
    QString SizeText(GridCell from, GridCell to) const override
    {
        // From row 2, column 3 to row 4, column 7 the size reads 5 × 3 cells, columns first.
        return QStringLiteral("Filled rectangle: %1, Esc cancels").arg(RectangleSizeText(from, to));
    }
};

} // namespace

std::unique_ptr<EditorTool> MakeFilledRectangleTool(ToolContext& context)
{
    return std::make_unique<FilledRectangleTool>(context);
}

} // namespace zq
