#include "ui/KeyboardPainting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/EventGuard.h"
#include "ui/OverlayMarks.h"
#include "ui/PlayfieldImage.h"
#include "ui/tools/ToolBox.h"
#include "view/Playfield.h"

namespace zq {

KeyboardPainting::KeyboardPainting(TPlayfieldImage* playfield, ToolBox& tools)
    : QObject(nullptr)
    , playfield_(playfield)
    , tools_(tools)
{
    playfield_->AddOverlay(this, MarkDepth);
    playfield_->installEventFilter(this);
}

KeyboardPainting::~KeyboardPainting()
{
    playfield_->RemoveOverlay(this);
}

std::optional<GridCell> KeyboardPainting::ShownCursor() const
{
    return playfield_->hasFocus() ? std::optional(cursor_) : std::nullopt;
}

void KeyboardPainting::PaintOver(OverlayCanvas& canvas) const
{
    if (const std::optional<GridCell> cell = ShownCursor())
        DrawCellOutline(canvas, *cell, CursorOutlineColour);
}

bool KeyboardPainting::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The cursor shows only while the playfield has the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        RunGuarded([this] { ShowCursorCell(); });
    return false;
}

bool KeyboardPainting::KeyPressed(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Space && !(held & ~(Qt::ShiftModifier | Qt::ControlModifier))) {
        // A key held down repeats: one press is one press.
        if (!key.isAutoRepeat())
            PressAtCursor(held);
        return true;
    }
    if (held != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up: MoveCursor(-1, 0); return true;
    case Qt::Key_Down: MoveCursor(1, 0); return true;
    case Qt::Key_Left: MoveCursor(0, -1); return true;
    case Qt::Key_Right: MoveCursor(0, 1); return true;
    case Qt::Key_Delete:
        if (!key.isAutoRepeat())
            EraseAtCursor();
        return true;
    default: return false;
    }
}

// The cursor stays on the editable cells: at an edge it stays where it is.
void KeyboardPainting::MoveCursor(int rows, int columns)
{
    if (selectionMove_ && selectionMove_(rows, columns))
        return;
    ShowCursorCell();
    cursor_ = NearestEditableCell({cursor_.row + rows, cursor_.column + columns});
    ShowCursorCell();
    if (cursorMoved_)
        cursorMoved_(cursor_);
}

// As a press and a release of the left button in the middle of the cursor's cell.
void KeyboardPainting::PressAtCursor(Qt::KeyboardModifiers modifiers)
{
    if (tools_.Active().IsHeld())
        return;   // the mouse is drawing: the key would cut into its gesture
    const int x = cursor_.column * TileWidth + TileWidth / 2;
    const int y = (cursor_.row + GridTopScreenRow) * TileHeight + TileHeight / 2;
    tools_.Press(Qt::LeftButton, modifiers, x, y);
    tools_.Release(Qt::LeftButton, modifiers, x, y);
}

void KeyboardPainting::EraseAtCursor()
{
    if (tools_.Active().IsHeld())
        return;
    tools_.Context().PutBricks(QCoreApplication::translate("zq::Tools", "Erase"), {cursor_},
                               ToolPress{PressButton::Right, false, false});
}

void KeyboardPainting::ShowCursorCell() const
{
    playfield_->ShowOverlayArea(PictureAreaOfCells(cursor_, cursor_));
}

} // namespace zq
