// The rectangle outline: the edge cells of the rectangle that the press cell and the release cell span.
#include <QPainter>

#include "ui/tools/ShapeTool.h"

namespace zq {

namespace {

class RectangleOutlineTool final : public ShapeTool {
public:
    using ShapeTool::ShapeTool;

    ToolDescription Description() const override { return {"toolRectangleOutline", "Rectangle &outline", 'O'}; }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        const qreal s = area.width();
        // Sets no brush and relies on the painter coming without one, else the box would be
        // filled.
        painter.drawRect(QRectF(area.left() + s * 0.12, area.top() + s * 0.25, s * 0.76, s * 0.5));
    }

protected:
    std::vector<GridCell> ShapeCells(GridCell from, GridCell to) const override
    {
        // When the release lies in a grid column that is not editable, ShapeTool erases that side
        // afterwards and the outline stays open there.
        return RectangleOutlineCells(from, to);
    }
    QString StepName() const override { return QStringLiteral("Rectangle outline"); }
    QString IdleText() const override
    {
        return QStringLiteral("Rectangle outline: drag from one corner cell to the opposite one");
    }
    QString SizeText(GridCell from, GridCell to) const override
    {
        // The size is that of the spanned rectangle, not the count of cells painted: 5 × 3 is
        // shown for an outline of 12 cells.
        return QStringLiteral("Rectangle outline: %1, Esc cancels").arg(RectangleSizeText(from, to));
    }
};

} // namespace

std::unique_ptr<EditorTool> MakeRectangleOutlineTool(ToolContext& context)
{
    return std::make_unique<RectangleOutlineTool>(context);
}

} // namespace zq
