// The Stamp tool: a left press puts the stamp chosen in the Stamps panel into the level with its
// top-left cell at the pressed cell, as one step of the history; between presses the frame of the cells
// it would cover follows the pointer over the playfield, as the frame of a moved block does.
#include <QCoreApplication>
#include <QPainter>

#include "editing/CellEdits.h"
#include "level/CellBlock.h"
#include "ui/tools/CellsFrame.h"
#include "ui/tools/ToolContext.h"

namespace zq {

namespace {

class StampTool final : public EditorTool {
public:
    explicit StampTool(ToolContext& context)
        : context_(context)
    {
    }

    ToolDescription Description() const override
    {
        return {"toolStamp", QT_TRANSLATE_NOOP("zq::Tools", "St&amp"), 'P'};
    }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        // A rubber stamp: a knob on a neck over a wide foot, and the print below it.
        const qreal s = area.width();
        const QPointF o = area.topLeft();
        painter.drawEllipse(QRectF(o.x() + s * 0.36, o.y() + s * 0.05, s * 0.28, s * 0.24));
        painter.drawLine(o + QPointF(s * 0.5, s * 0.29), o + QPointF(s * 0.5, s * 0.5));
        painter.setBrush(painter.pen().color());
        painter.drawRect(QRectF(o.x() + s * 0.15, o.y() + s * 0.5, s * 0.7, s * 0.2));
        painter.drawLine(o + QPointF(s * 0.1, s * 0.88), o + QPointF(s * 0.9, s * 0.88));
    }

    // The other buttons and the modifier keys add nothing.
    void Press(const ToolPointer& at, const ToolPress& press) override
    {
        const auto& stamp = context_.Stamp();
        if (press.button != PressButton::Left || !stamp || !IsInsideGrid(at.cell))
            return;
        PlaceStamp(context_.Session(), stamp->name, stamp->cells, at.cell, context_.Mirrors());
    }
    void Move(const ToolPointer& /*at*/) override {}
    void Release(const ToolPointer& /*at*/) override {}
    void Cancel() override {}
    bool IsHeld() const override { return false; }
    bool PressPutsBricks() const override { return false; }

    void PointerOver(const std::optional<ToolPointer>& at) override
    {
        const std::optional<GridCell> pointed =
            at && IsInsideGrid(at->cell) ? std::optional(at->cell) : std::nullopt;
        if (pointed == pointed_)
            return;
        pointed_ = pointed;
        context_.ToolChanged();
    }

    void Deactivate() override { pointed_.reset(); }

    void PaintOver(OverlayCanvas& canvas) const override
    {
        if (const auto covered = Covered())
            DrawCellsFrame(canvas, *covered);
    }

    QRect OverlayArea() const override
    {
        const auto covered = Covered();
        return covered ? PictureAreaOfCells({covered->top, covered->left}, {covered->bottom, covered->right}) : QRect();
    }

    QString StatusText() const override
    {
        if (const auto& stamp = context_.Stamp())
            //: %1 is the chosen stamp's name
            return QCoreApplication::translate("zq::Tools", "Stamp %1: a left press puts it in").arg(stamp->name);
        return QCoreApplication::translate("zq::Tools", "Stamp: choose a stamp in the Stamps panel (View, Stamps)");
    }

private:
    // The editable cells the stamp would cover with its top-left cell at the pointed cell.
    std::optional<CellRegion> Covered() const
    {
        const auto& stamp = context_.Stamp();
        if (!stamp || !pointed_)
            return std::nullopt;
        return EditablePart({pointed_->row, pointed_->column, pointed_->row + stamp->cells.rows - 1,
                             pointed_->column + stamp->cells.columns - 1});
    }

    ToolContext& context_;
    std::optional<GridCell> pointed_;   // the grid cell under the pointer between presses
};

} // namespace

std::unique_ptr<EditorTool> MakeStampTool(ToolContext& context)
{
    return std::make_unique<StampTool>(context);
}

} // namespace zq
