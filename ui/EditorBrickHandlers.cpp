// Editing the bricks with the mouse: the playfield's gestures go to the active tool; Fill and Empty.
#include "ui/Editor.h"

#include "editing/LevelEdits.h"
#include "ui/tools/ToolBox.h"

namespace zq {

void TForm1::imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    tools->Press(button, modifiers, x, y);
}

void TForm1::imgScreenMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    tools->Move(buttons, modifiers, x, y);
}

void TForm1::imgScreenMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    tools->Release(button, modifiers, x, y);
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
