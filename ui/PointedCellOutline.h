#pragma once
#include <QObject>
#include <optional>

#include "level/CellShapes.h"
#include "ui/PlayfieldOverlay.h"

namespace zq {

class TPlayfieldImage;

// Outlines the editable cell under the pointer while the pointer is over it and no mouse button is
// held; nothing over the walls and the outer columns. Switched on and off as a whole. It is drawn over
// the playfield for as long as it lives, and must go before the playfield does.
class PointedCellOutline final : public QObject, public PlayfieldOverlay {
public:
    explicit PointedCellOutline(TPlayfieldImage* playfield);
    ~PointedCellOutline() override;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    // The cell outlined now, if any.
    std::optional<GridCell> Shown() const;

    void PaintOver(OverlayCanvas& canvas) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(int x, int y);
    void Set(std::optional<GridCell> cell);
    void ShowCell(const std::optional<GridCell>& cell) const;

    TPlayfieldImage* playfield_;
    bool on_ = true;
    Qt::MouseButtons held_;             // as the playfield's last mouse event told them
    std::optional<GridCell> pointed_;   // the editable cell under the pointer while no button is held
};

} // namespace zq
