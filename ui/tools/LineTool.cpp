// The line: the straight line of cells from the press cell to the release cell, both included; a
// release beyond the level's editable cells ends it at the nearest editable one.
#include <QCoreApplication>
#include <QPainter>

#include "ui/tools/ShapeTool.h"

namespace zq {

namespace {

class LineTool final : public ShapeTool {
public:
    using ShapeTool::ShapeTool;

    ToolDescription Description() const override { return {"toolLine", QT_TRANSLATE_NOOP("zq::Tools", "&Line"), 'L'}; }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        const qreal s = area.width();
        painter.drawLine(area.topLeft() + QPointF(s * 0.12, s * 0.88), area.topLeft() + QPointF(s * 0.88, s * 0.12));
    }

protected:
    std::vector<GridCell> ShapeCells(GridCell from, GridCell to) const override { return LineCells(from, to); }
    GridCell EndCell(GridCell pointer) const override { return NearestEditableCell(pointer); }
    QString StepName() const override { return QCoreApplication::translate("zq::Tools", "Line"); }
    QString IdleText() const override { return QCoreApplication::translate("zq::Tools", "Line: drag from end to end"); }
    QString SizeText(GridCell from, GridCell to) const override
    {
        return QCoreApplication::translate("zq::Tools", "Line: %1 cells, Esc cancels").arg(LineCells(from, to).size());
    }
};

} // namespace

std::unique_ptr<EditorTool> MakeLineTool(ToolContext& context)
{
    return std::make_unique<LineTool>(context);
}

} // namespace zq
