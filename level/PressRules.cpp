#include "level/PressRules.h"

#include <algorithm>
#include <iterator>

#include "level/LevelDocument.h"

namespace zq {

namespace {

// Whether a rule asks for a modifier key held, not held, or does not look at it.
enum class Held { Either, Yes, No };

// One painting rule: a press it matches sets the cell to brick, and may raise a shot count of 1 to 2.
struct PressRule {
    PressButton button;
    Held ctrl;
    Held shift;
    BrickCode brick;
    bool raisesShotCount;

    bool Matches(PressButton pressed, bool shiftHeld, bool ctrlHeld) const
    {
        const auto fits = [](Held wanted, bool held) { return wanted == Held::Either || (wanted == Held::Yes) == held; };
        return pressed == button && fits(ctrl, ctrlHeld) && fits(shift, shiftHeld);
    }
};

// The rules in the order they are tried. Each is tried by itself, so that a later rule paints over what
// an earlier one set: Shift with the left button gives grey over the coloured or special brick.
constexpr PressRule PressRules[] = {
    {PressButton::Left, Held::No, Held::Either, bcColoured, false},
    {PressButton::Right, Held::No, Held::Either, bcEmpty, false},
    {PressButton::Left, Held::Yes, Held::Either, bcAlfal, true},
    {PressButton::Left, Held::Either, Held::Yes, bcGrey, false},
};

} // namespace

PaintResult PaintCell(LevelDocument& document, GridCell cell, PressButton button, bool shift, bool ctrl)
{
    return PaintCells(document, {cell}, button, shift, ctrl);
}

PaintResult PaintCells(LevelDocument& document, const std::vector<GridCell>& cells, PressButton button, bool shift,
                       bool ctrl)
{
    PaintResult result;
    std::vector<GridCell> editable;
    std::ranges::copy_if(cells, std::back_inserter(editable), IsEditableCell);
    if (editable.empty())
        return result;
    result.hit = true;

    const int level = document.CurrentLevel();
    for (const PressRule& rule : PressRules) {
        if (!rule.Matches(button, shift, ctrl))
            continue;
        document.SetCells(level, editable, rule.brick);
        if (rule.raisesShotCount && document.Attribute(level, LevelAttribute::ShotCount) == 1) {
            document.SetAttribute(level, LevelAttribute::ShotCount, 2);
            result.shotCountRaised = true;
        }
    }
    return result;
}

PressEffect PressEffectOf(PressButton button, bool shift, bool ctrl, int shotCount)
{
    PressEffect effect;
    // The last rule that runs decides the brick.
    for (const PressRule& rule : PressRules) {
        if (!rule.Matches(button, shift, ctrl))
            continue;
        effect.changesCell = true;
        effect.brick = rule.brick;
        effect.raisesShotCount = effect.raisesShotCount || (rule.raisesShotCount && shotCount == 1);
    }
    return effect;
}

BrickCode FillValue(bool shift, bool ctrl)
{
    if (shift) return bcGrey;
    if (ctrl) return bcAlfal;
    return bcColoured;
}

void FillLevel(LevelDocument& document, BrickCode code)
{
    document.FillCells(document.CurrentLevel(), EditableArea, code);
}

} // namespace zq
