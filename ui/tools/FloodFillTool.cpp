// The flood fill: a press puts its brick into the region of like cells around the pressed cell (joined
// through sides, inside the editable columns), as one step of the history.
#include <QCoreApplication>
#include <QPainter>

#include "level/LevelDocument.h"
#include "ui/tools/ToolContext.h"

namespace zq {

namespace {

class FloodFillTool final : public EditorTool {
public:
    explicit FloodFillTool(ToolContext& context)
        : context_(context)
    {
    }

    ToolDescription Description() const override
    {
        return {"toolFloodFill", QT_TRANSLATE_NOOP("zq::Tools", "&Flood fill"), 'F'};
    }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        // A tipped bucket and a drop falling from it.
        const qreal s = area.width();
        const QPointF o = area.topLeft();
        painter.drawPolygon(QPolygonF({o + QPointF(s * 0.2, s * 0.35), o + QPointF(s * 0.55, s * 0.1),
                                       o + QPointF(s * 0.85, s * 0.5), o + QPointF(s * 0.5, s * 0.75)}));
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(QRectF(o.x() + s * 0.72, o.y() + s * 0.68, s * 0.2, s * 0.24));
    }

    void Press(const ToolPointer& at, const ToolPress& press) override
    {
        const std::vector<GridCell> region =
            FloodRegion(context_.Document().Levels(), context_.Document().CurrentLevel(), at.cell);
        if (!region.empty())
            context_.PutBricks(QCoreApplication::translate("zq::Tools", "Flood fill"), region, press);
    }
    void Move(const ToolPointer& /*at*/) override {}
    void Release(const ToolPointer& /*at*/) override {}
    void Cancel() override {}
    bool IsHeld() const override { return false; }

    QString StatusText() const override
    {
        return QCoreApplication::translate("zq::Tools", "Flood fill: fills the like cells joined to it");
    }

private:
    ToolContext& context_;
};

} // namespace

std::unique_ptr<EditorTool> MakeFloodFillTool(ToolContext& context)
{
    return std::make_unique<FloodFillTool>(context);
}

} // namespace zq
