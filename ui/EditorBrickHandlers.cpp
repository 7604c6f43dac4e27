// Editing the bricks with the mouse: painting on the playfield, Fill and Empty.
#include "ui/Editor.h"

#include <optional>

#include "ui/LevelEdits.h"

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
        stroke_.Begin(*paintButton, x, y, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
}

void TForm1::imgScreenMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (!stroke_.IsActive())
        return;
    // A release that never reached the playfield (another window took the pointer) ends the stroke too.
    if (!(buttons & QtButton(stroke_.Button()))) {
        stroke_.End();
        return;
    }
    stroke_.Continue(x, y, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
}

void TForm1::imgScreenMouseUp(Qt::MouseButton button)
{
    if (stroke_.IsActive() && PaintButton(button) == stroke_.Button())
        stroke_.End();
}

void TForm1::bntFillMouseDown(Qt::KeyboardModifiers modifiers)
{
    FillCurrentLevel(session_, FillValue(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier));
}

void TForm1::bntEmptyClick()
{
    EmptyCurrentLevel(session_);
}

} // namespace zq
