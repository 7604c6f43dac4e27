#pragma once
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "level/CellShapes.h"
#include "level/PressRules.h"
#include "ui/PlayfieldOverlay.h"

class QKeyEvent;
class QPainter;
class QRectF;

namespace zq {

class ToolContext;

// The press that starts a gesture: the button and the keys held at it choose the brick by the painting
// rules.
struct ToolPress {
    PressButton button = PressButton::Left;
    bool shift = false;
    bool ctrl = false;
};

// Where the pointer is during a gesture: the grid cell it is over (row and column may lie outside the
// grid, the outer columns count as grid cells), the pixel of the playfield's picture, and the keys held
// now.
struct ToolPointer {
    GridCell cell;
    int x = 0;
    int y = 0;
    bool shift = false;
    bool ctrl = false;
};

// How a tool shows itself in the Tools menu and on the tool bar.
struct ToolDescription {
    const char* objectName;   // of its action, as "toolLine"
    const char* menuText;     // with its access key, as "&Line"
    char key;                 // the key that chooses it, as 'L'
};

// A tool of the playfield: it turns a gesture of the mouse (a press, moves with the button held, a
// release) into cells and puts bricks into them through its context, each completed action one step of
// the history. A gesture runs from Press to Release or Cancel; the tool box sends the moves and the
// release only to the tool that took the press.
class EditorTool {
public:
    virtual ~EditorTool() = default;

    virtual ToolDescription Description() const = 0;
    // Draws the tool's icon into area (a square), in the painter's pen colour on a clear ground.
    virtual void DrawIcon(QPainter& painter, const QRectF& area) const = 0;

    virtual void Press(const ToolPointer& at, const ToolPress& press) = 0;
    virtual void Move(const ToolPointer& at) = 0;
    virtual void Release(const ToolPointer& at) = 0;
    // Ends the gesture in progress at once and puts in nothing more (Esc, Undo, another tool chosen);
    // what the gesture has put in already stays.
    virtual void Cancel() = 0;
    virtual bool IsHeld() const = 0;
    // A press puts bricks in, chosen by its button and keys as the status line tells for the pointed
    // cell; a tool whose press does something else says what in its status text instead.
    virtual bool PressPutsBricks() const { return true; }

    // The tool is chosen, or another one is.
    virtual void Activate() {}
    virtual void Deactivate() { Cancel(); }
    // The pointer rests over the playfield at `at` with no gesture held, or (nothing) has left it.
    virtual void PointerOver(const std::optional<ToolPointer>& /*at*/) {}
    // A key pressed while the tool is the active one, before the window's own keys; true: taken.
    virtual bool KeyPressed(const QKeyEvent& /*key*/) { return false; }

    // The cells that the gesture in progress would change, shown over the playfield until it ends.
    virtual std::vector<GridCell> Preview() const { return {}; }
    // Draws what the tool shows over the playfield: by default its preview cells.
    virtual void PaintOver(OverlayCanvas& canvas) const;
    // The area of the playfield's picture (in its own pixels) that PaintOver draws on now: by default
    // the rectangle around the preview cells.
    virtual QRect OverlayArea() const;
    // The status line's text for the tool: its name and what a press does with it, or, while a shape is
    // being drawn, its size in cells.
    virtual QString StatusText() const = 0;
};

// A tool's maker, as the tool list holds it (see ToolList.cpp).
using ToolMaker = std::unique_ptr<EditorTool>(ToolContext& context);

} // namespace zq
