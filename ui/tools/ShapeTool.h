#pragma once
#include "ui/tools/EditorTool.h"

namespace zq {

// A tool that draws a shape from the press cell to the release cell: the shape is shown over the
// playfield while the button is held and put in at the release as one step of the history, with the
// brick the press chose by the painting rules. A press on a cell that is not editable, or one that
// would change no cell, starts nothing.
class ShapeTool : public EditorTool {
public:
    explicit ShapeTool(ToolContext& context)
        : context_(context)
    {
    }

    void Press(const ToolPointer& at, const ToolPress& press) final;
    void Move(const ToolPointer& at) final;
    void Release(const ToolPointer& at) final;
    void Cancel() final;
    bool IsHeld() const final { return held_; }
    std::vector<GridCell> Preview() const final;
    QString StatusText() const final;

protected:
    // The cells of the shape from one cell to another (both within the grid).
    virtual std::vector<GridCell> ShapeCells(GridCell from, GridCell to) const = 0;
    // The cell a shape ends at for the pointer over a cell, which may lie outside the grid: by default
    // the nearest cell of the grid.
    virtual GridCell EndCell(GridCell pointer) const;
    // The name of the step in the history.
    virtual QString StepName() const = 0;
    // The status line's text: what a press does with the tool, and the size of a shape being drawn.
    virtual QString IdleText() const = 0;
    virtual QString SizeText(GridCell from, GridCell to) const = 0;

private:
    std::vector<GridCell> EditableShapeCells() const;

    ToolContext& context_;
    bool held_ = false;
    ToolPress press_;
    GridCell from_;
    GridCell to_;
};

// "5 × 3 cells": the size of the rectangle two corner cells span.
QString RectangleSizeText(GridCell corner, GridCell opposite);

} // namespace zq
