// Editing the bricks with the mouse: painting on the playfield, Fill and Empty.
#include "ui/Editor.h"

#include <optional>

#include "ui/PlayfieldImage.h"
#include "view/Playfield.h"
#include "view/StrokeLine.h"
#include "view/Tiles.h"

namespace zq {

namespace {

std::optional<PressButton> PaintButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return PressButton::Left;
    case Qt::RightButton: return PressButton::Right;
    case Qt::MiddleButton: return PressButton::Middle;
    default: return std::nullopt;
    }
}

Qt::MouseButton QtButton(PressButton button)
{
    switch (button) {
    case PressButton::Left: return Qt::LeftButton;
    case PressButton::Right: return Qt::RightButton;
    case PressButton::Middle: return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

} // namespace

void TForm1::imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (const auto paintButton = PaintButton(button))
        BeginPaintStroke(*paintButton, x, y, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
}

void TForm1::imgScreenMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (!stroke_.active)
        return;
    // A release that never reached the playfield (another window took the pointer) ends the stroke too.
    if (!(buttons & QtButton(stroke_.button))) {
        EndPaintStroke();
        return;
    }
    ContinuePaintStroke(x, y, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
}

void TForm1::imgScreenMouseUp(Qt::MouseButton button)
{
    if (stroke_.active && PaintButton(button) == stroke_.button)
        EndPaintStroke();
}

void TForm1::bntFillMouseDown(Qt::KeyboardModifiers modifiers)
{
    FillCurrentLevel(FillValue(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier));
}

void TForm1::bntEmptyClick()
{
    EmptyCurrentLevel();
}

void TForm1::BeginPaintStroke(PressButton button, int x, int y, bool shift, bool ctrl)
{
    stroke_ = PaintStroke{.number = stroke_.number + 1};
    stroke_.active = true;
    stroke_.button = button;
    stroke_.x = x;
    stroke_.y = y;
    PaintStrokeCell(x, y, shift, ctrl);
}

// The pointer's positions arrive far apart when it moves fast: every cell on the straight line from
// the last position is painted, in order, as the pointer had passed over each.
void TForm1::ContinuePaintStroke(int x, int y, bool shift, bool ctrl)
{
    for (const ScreenCell& cell : CellsAlongLine(stroke_.x, stroke_.y, x, y))
        PaintStrokeCell(cell.column * TileWidth, cell.row * TileHeight, shift, ctrl);
    stroke_.x = x;
    stroke_.y = y;
}

void TForm1::EndPaintStroke()
{
    stroke_.active = false;
}

// Paints the cell under (x, y) as a press there would, unless the stroke has painted it already and the
// pointer has not left it since.
void TForm1::PaintStrokeCell(int x, int y, bool shift, bool ctrl)
{
    int row = 0;
    int column = 0;
    const bool onPicture = x >= 0 && x < PlayfieldWidth && y >= 0 && y < PlayfieldHeight;
    if (!onPicture || !EditableCellAt(x, y, row, column)) {
        stroke_.inCell = false;
        return;
    }
    if (stroke_.inCell && stroke_.row == row && stroke_.column == column)
        return;
    stroke_.inCell = true;
    stroke_.row = row;
    stroke_.column = column;
    EditDocument(
        QStringLiteral("Paint"),
        [&](LevelDocument& document) { PaintCellAt(document, x, y, stroke_.button, shift, ctrl); }, stroke_.number);
}

void TForm1::FillCurrentLevel(BrickCode code)
{
    EditDocument(QStringLiteral("Fill"), [&](LevelDocument& document) { FillLevel(document, code); });
}

void TForm1::EmptyCurrentLevel()
{
    EditDocument(QStringLiteral("Empty"), [](LevelDocument& document) { FillLevel(document, bcEmpty); });
}

} // namespace zq
