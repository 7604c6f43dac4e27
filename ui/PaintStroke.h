#pragma once
#include "view/BrickPainting.h"

namespace zq {

class EditingSession;

// A paint stroke: the press on the playfield and the cells the pointer then moves into while the button
// stays held. Each cell is painted as a press there would paint it, and the whole stroke is one step of
// the history.
class PaintStroke {
public:
    explicit PaintStroke(EditingSession& session)
        : session_(session)
    {
    }

    // Positions are pixels of the playfield's picture: each is turned into the screen cell it lies in,
    // and the cells between two of them are found along the line, once.
    void Begin(PressButton button, int x, int y, bool shift, bool ctrl);
    void Continue(int x, int y, bool shift, bool ctrl);
    void End() { active_ = false; }

    bool IsActive() const { return active_; }
    PressButton Button() const { return button_; }

private:
    void PaintScreenCell(ScreenCell cell, bool shift, bool ctrl);

    EditingSession& session_;
    bool active_ = false;
    PressButton button_ = PressButton::Left;
    int x_ = 0;   // the pointer's last position on the playfield
    int y_ = 0;
    bool inCell_ = false;   // the pointer is over an editable cell, the one below
    int row_ = 0;
    int column_ = 0;
    int number_ = 0;   // the stroke's number, so that its cells merge into one step
};

} // namespace zq
