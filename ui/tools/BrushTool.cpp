// The brush: paints every cell the pointer passes over while the button is held, each as a press there
// would paint it with the keys held then; the whole stroke is one step of the history.
#include <QCoreApplication>
#include <QPainter>

#include "ui/tools/ToolContext.h"
#include "view/PixelCells.h"

namespace zq {

namespace {

class BrushTool final : public EditorTool {
public:
    explicit BrushTool(ToolContext& context)
        : context_(context)
    {
    }

    ToolDescription Description() const override
    {
        return {"toolBrush", QT_TRANSLATE_NOOP("zq::Tools", "&Brush"), 'B'};
    }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        // A round brush on a slanted handle.
        const qreal s = area.width();
        painter.drawLine(area.topLeft() + QPointF(s * 0.9, s * 0.1), area.topLeft() + QPointF(s * 0.45, s * 0.55));
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(QRectF(area.left() + s * 0.08, area.top() + s * 0.52, s * 0.4, s * 0.4));
    }

    void Press(const ToolPointer& at, const ToolPress& press) override
    {
        held_ = true;
        press_ = press;
        number_ = context_.NewStrokeNumber();
        // The step is named for what the press does: a stroke begun by erasing is an erasing one.
        stepName_ = PressEffectOf(press.button, press.shift, press.ctrl, 1).brick == bcEmpty
                        ? QCoreApplication::translate("zq::Tools", "Erase")
                        : QCoreApplication::translate("zq::Tools", "Paint");
        x_ = at.x;
        y_ = at.y;
        inCell_ = false;
        PaintPointedCell(CellAtPixel(at.x, at.y), at);
    }

    // The pointer's positions arrive far apart when it moves fast: every cell on the straight line from
    // the last position is painted, in order, as the pointer had passed over each.
    void Move(const ToolPointer& at) override
    {
        if (!held_)
            return;
        for (const GridCell& cell : CellsAlongLine(x_, y_, at.x, at.y))
            PaintPointedCell(cell, at);
        x_ = at.x;
        y_ = at.y;
    }

    void Release(const ToolPointer& /*at*/) override { held_ = false; }
    void Cancel() override { held_ = false; }
    bool IsHeld() const override { return held_; }

    QString StatusText() const override
    {
        return QCoreApplication::translate("zq::Tools", "Brush: paints the cells dragged over");
    }

private:
    // Paints the cell as a press there would, unless the stroke has painted it already and the pointer
    // has not left it since.
    void PaintPointedCell(GridCell cell, const ToolPointer& at)
    {
        if (!IsEditableCell(cell)) {
            inCell_ = false;
            return;
        }
        if (inCell_ && cell_ == cell)
            return;
        inCell_ = true;
        cell_ = cell;
        context_.PutBricks(stepName_, {cell_}, {press_.button, at.shift, at.ctrl}, number_);
    }

    ToolContext& context_;
    bool held_ = false;
    ToolPress press_;
    int number_ = 0;
    QString stepName_;
    int x_ = 0;   // the pointer's last position on the playfield
    int y_ = 0;
    bool inCell_ = false;   // the pointer is over an editable cell, the one below
    GridCell cell_;
};

} // namespace

std::unique_ptr<EditorTool> MakeBrushTool(ToolContext& context)
{
    return std::make_unique<BrushTool>(context);
}

} // namespace zq
