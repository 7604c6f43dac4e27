// The Select tool: a drag spans a rectangle of cells as the selection, shown with a frame over the
// playfield; a drag that starts inside the selection moves its cells, which float above the level until
// the selection is cleared (see CellSelection).
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "editing/CellSelection.h"
#include "level/CellBlock.h"
#include "ui/tools/CellsFrame.h"
#include "ui/tools/ShapeTool.h"
#include "ui/tools/ToolContext.h"

namespace zq {

namespace {

GridCell TopLeft(const CellRegion& region) { return {region.top, region.left}; }
GridCell BottomRight(const CellRegion& region) { return {region.bottom, region.right}; }

class SelectTool final : public EditorTool {
public:
    explicit SelectTool(ToolContext& context)
        : context_(context)
        , selection_(context.Selection())
    {
        // The frame follows the selection, whoever changed it (a key, a paste, another level).
        followed_ = QObject::connect(&selection_, &CellSelection::changed, [this] { context_.ToolChanged(); });
    }
    ~SelectTool() override { QObject::disconnect(followed_); }

    ToolDescription Description() const override
    {
        return {"toolSelect", QT_TRANSLATE_NOOP("zq::Tools", "&Select"), 'S'};
    }

    void DrawIcon(QPainter& painter, const QRectF& area) const override
    {
        // A dashed square with an arrow's head at its corner.
        const qreal s = area.width();
        const QPointF o = area.topLeft();
        QPen pen = painter.pen();
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(QRectF(o.x() + s * 0.12, o.y() + s * 0.12, s * 0.62, s * 0.62));
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(pen.color());
        painter.drawPolygon(QPolygonF({o + QPointF(s * 0.55, s * 0.55), o + QPointF(s * 0.95, s * 0.72),
                                       o + QPointF(s * 0.72, s * 0.95)}));
    }

    void Press(const ToolPointer& at, const ToolPress& press) override
    {
        if (press.button != PressButton::Left)
            return;
        const auto& region = selection_.Region();
        if (region && Contains(*region, at.cell)) {
            gesture_ = Gesture::Moving;
            grabbed_ = at.cell;
            startTop_ = region->top;
            startLeft_ = region->left;
        } else {
            selection_.Clear();
            gesture_ = Gesture::Spanning;
            from_ = to_ = NearestEditableCell(at.cell);
            spanned_ = false;
        }
        context_.ToolChanged();
    }

    void Move(const ToolPointer& at) override
    {
        if (gesture_ == Gesture::Spanning) {
            to_ = NearestEditableCell(at.cell);
            spanned_ = spanned_ || !(to_ == from_);
            context_.ToolChanged();
        } else if (gesture_ == Gesture::Moving) {
            MoveCellsWith(at.cell);
        }
    }

    void Release(const ToolPointer& at) override
    {
        Move(at);
        // A click that never left its cell only clears the selection.
        if (gesture_ == Gesture::Spanning && spanned_)
            selection_.Select(SpannedRegion(from_, to_));
        gesture_ = Gesture::None;
        context_.ToolChanged();
    }

    // A span selects nothing; a drag of the cells takes them back to where it picked them up.
    void Cancel() override
    {
        if (gesture_ == Gesture::Moving)
            selection_.MoveTo(startTop_, startLeft_);
        gesture_ = Gesture::None;
        context_.ToolChanged();
    }

    bool IsHeld() const override { return gesture_ != Gesture::None; }
    bool PressPutsBricks() const override { return false; }

    void Deactivate() override
    {
        Cancel();
        selection_.Clear();
    }

    void PaintOver(OverlayCanvas& canvas) const override
    {
        if (const auto shown = ShownRegion())
            DrawCellsFrame(canvas, *shown);
    }

    QRect OverlayArea() const override
    {
        const auto shown = ShownRegion();
        return shown ? PictureAreaOfCells(TopLeft(*shown), BottomRight(*shown)) : QRect();
    }

    QString StatusText() const override
    {
        if (gesture_ == Gesture::Spanning)
            return QCoreApplication::translate("zq::Tools", "Select: ") + RectangleSizeText(from_, to_);
        if (selection_.IsEmpty())
            return QCoreApplication::translate("zq::Tools", "Select: a drag selects a rectangle of cells");
        return QCoreApplication::translate(
            "zq::Tools", "Select: a drag inside the selection or the arrow keys move its cells; Esc puts them down");
    }

private:
    enum class Gesture { None, Spanning, Moving };

    // The rectangle the frame shows: the one being spanned, else the selection.
    std::optional<CellRegion> ShownRegion() const
    {
        if (gesture_ == Gesture::Spanning)
            return SpannedRegion(from_, to_);
        return selection_.Region();
    }

    // The cells follow the pointer by whole cells and stop at the edges of the editable area.
    void MoveCellsWith(GridCell pointer)
    {
        if (selection_.IsEmpty()) {   // cleared under the drag (another level)
            gesture_ = Gesture::None;
            return;
        }
        const CellRegion& region = *selection_.Region();
        const int rows = region.bottom - region.top;
        const int columns = region.right - region.left;
        const int top = std::clamp(startTop_ + pointer.row - grabbed_.row, EditableArea.top, EditableArea.bottom - rows);
        const int left =
            std::clamp(startLeft_ + pointer.column - grabbed_.column, EditableArea.left, EditableArea.right - columns);
        selection_.MoveTo(top, left);
    }

    ToolContext& context_;
    CellSelection& selection_;
    QMetaObject::Connection followed_;
    Gesture gesture_ = Gesture::None;
    GridCell from_;      // the corners of a span
    GridCell to_;
    bool spanned_ = false;   // the pointer has left the first cell of the span
    GridCell grabbed_;   // the cell a move picked the cells up at
    int startTop_ = 0;   // and where the selection's top-left cell was then
    int startLeft_ = 0;
};

} // namespace

std::unique_ptr<EditorTool> MakeSelectTool(ToolContext& context)
{
    return std::make_unique<SelectTool>(context);
}

} // namespace zq
