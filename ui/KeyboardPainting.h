#pragma once
#include <QObject>
#include <functional>
#include <optional>

#include "level/CellShapes.h"
#include "ui/PlayfieldOverlay.h"

class QKeyEvent;

namespace zq {

class TPlayfieldImage;
class ToolBox;

// Painting from the keyboard while the playfield has the focus: a cell cursor, outlined over the
// playfield, that the arrow keys move over the editable cells; Space presses the left button there with
// the active tool (with Shift and Ctrl as held: the brush paints the cell, a shape tool makes a shape
// of the one cell, the flood fill fills from it); Delete erases the cell. Each press is one step of the
// history, and mirror drawing applies as it does to the mouse. The cursor keeps its place while the
// focus is elsewhere. It must go before the playfield does.
class KeyboardPainting final : public QObject, public PlayfieldOverlay {
public:
    KeyboardPainting(TPlayfieldImage* playfield, ToolBox& tools);
    ~KeyboardPainting() override;

    GridCell Cursor() const { return cursor_; }
    // The cursor as it is shown: only while the playfield has the focus.
    std::optional<GridCell> ShownCursor() const;

    // With cells selected the arrow keys move those cells rather than the cursor: move is given the
    // step in rows and columns and tells whether it moved cells.
    void SetSelectionMove(std::function<bool(int rows, int columns)> move) { selectionMove_ = std::move(move); }
    // Told the cursor's cell each time the cursor moves.
    void SetCursorMoved(std::function<void(GridCell)> moved) { cursorMoved_ = std::move(moved); }

    // A key press that reached the playfield (no command of the window took it, see CommandKeyRouter);
    // tells whether it was a key of painting.
    bool KeyPressed(const QKeyEvent& key);

    void PaintOver(OverlayCanvas& canvas) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveCursor(int rows, int columns);
    void PressAtCursor(Qt::KeyboardModifiers modifiers);
    void EraseAtCursor();
    void ShowCursorCell() const;

    TPlayfieldImage* playfield_;
    ToolBox& tools_;
    GridCell cursor_{0, FirstEditableColumn};
    std::function<bool(int, int)> selectionMove_;
    std::function<void(GridCell)> cursorMoved_;
};

} // namespace zq
