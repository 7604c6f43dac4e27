// The rectangle tools: the cells of the rectangle that the press cell and the release cell span, its
// outline or all of it. One tool with two shapes.
#include <QCoreApplication>
#include <QPainter>

#include "ui/tools/ShapeTool.h"

namespace zq {

namespace {

enum class RectangleShape { Outline, Filled };

// ShapeTool runs the press, drag and release; this class supplies the cells, the icon and the
// texts, chosen by the shape given at construction. The two tools are therefore two objects of one
// class.
class RectangleTool final : public ShapeTool {
public:
    RectangleTool(ToolContext& context, RectangleShape shape)
        : ShapeTool(context)
        , shape_(shape)
    {
    }

    ToolDescription Description() const override
    {
        // ToolBox::Add gives the object name to the tool's action and ToolBox::ToolNamed searches
        // by it, so the two shapes need different names.
        return IsFilled()
                   ? ToolDescription{"toolFilledRectangle", QT_TRANSLATE_NOOP("zq::Tools", "Filled &rectangle"), 'R'}
                   : ToolDescription{"toolRectangleOutline", QT_TRANSLATE_NOOP("zq::Tools", "Rectangle &outline"), 'O'};
    }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        const qreal s = area.width();
        // The outline keeps the brush the caller set, which in ToolBox::ToolIcon is no brush, so
        // its inside stays empty.
        if (IsFilled())
            painter.setBrush(painter.pen().color());
        painter.drawRect(QRectF(area.left() + s * 0.12, area.top() + s * 0.25, s * 0.76, s * 0.5));
    }

protected:
    std::vector<GridCell> ShapeCells(GridCell from, GridCell to) const override
    {
        // ShapeTool drops the cells that are not editable afterwards, so an outline dragged onto
        // such cells loses its side there instead of running along the edge.
        return IsFilled() ? FilledRectangleCells(from, to) : RectangleOutlineCells(from, to);
    }
    QString StepName() const override
    {
        return IsFilled() ? QCoreApplication::translate("zq::Tools", "Rectangle")
                          : QCoreApplication::translate("zq::Tools", "Rectangle outline");
    }
    QString IdleText() const override
    {
        return QCoreApplication::translate("zq::Tools", "%1: drag corner to corner").arg(Caption());
    }
    QString SizeText(GridCell from, GridCell to) const override
    {
        // Both texts go in with one call, so a percent sign in the first cannot be taken for the
        // place marker of the second.
        return QCoreApplication::translate("zq::Tools", "%1: %2, Esc cancels")
            .arg(Caption(), RectangleSizeText(from, to));
    }

private:
    bool IsFilled() const { return shape_ == RectangleShape::Filled; }
    QString Caption() const
    {
        return IsFilled() ? QCoreApplication::translate("zq::Tools", "Filled rectangle")
                          : QCoreApplication::translate("zq::Tools", "Rectangle outline");
    }

    RectangleShape shape_;
};

} // namespace

std::unique_ptr<EditorTool> MakeRectangleOutlineTool(ToolContext& context)
{
    return std::make_unique<RectangleTool>(context, RectangleShape::Outline);
}

std::unique_ptr<EditorTool> MakeFilledRectangleTool(ToolContext& context)
{
    return std::make_unique<RectangleTool>(context, RectangleShape::Filled);
}

} // namespace zq
