#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <optional>
#include <vector>

#include "level/AttributeItems.h"
#include "level/LevelDocument.h"
#include "level/LevelSnapshot.h"

namespace zq {

// Which steps of the history merge into one when they follow each other: the cells of one paint
// stroke, or the changes of one attribute of one level (the arrow keys held in a box). A step of no
// kind stands by itself.
struct StepMerge {
    enum class Kind { None, PaintStroke, Attribute };
    Kind kind = Kind::None;
    int key = 0;   // the stroke's number, or the level and attribute

    static StepMerge Stroke(int number) { return {Kind::PaintStroke, number}; }
    static StepMerge OfAttribute(int level, LevelAttribute attribute)
    {
        return {Kind::Attribute, level * 4 + static_cast<int>(attribute)};
    }
    bool operator==(const StepMerge&) const = default;
};

// The game's own bytes around the levels, on one side of an edit that changed them.
struct ProgramBytes {
    std::vector<std::uint8_t> image;
    std::vector<std::uint8_t> tail;

    bool operator==(const ProgramBytes&) const = default;
};

// The document on one side of an edit: the CurrentLevel, the levels the edit changed (their cells,
// names and attributes), the lives flag and, where the edit changed them, the game's own bytes.
struct EditState {
    int currentLevel = 1;
    std::vector<LevelSnapshot> levels;
    bool unlimitedLives = false;
    std::optional<ProgramBytes> program;

    bool operator==(const EditState&) const = default;
};

// The two sides of an edit from the document before it and after it: each side holds the levels that
// differ between the two, as that side holds them.
struct EditSides {
    EditState before;
    EditState after;

    EditSides(int currentLevelBefore, const LevelSet& levelsBefore, bool livesBefore,
              const LevelDocument& after);
    // No level and not the lives flag: a step that would only move to another level is no step.
    static bool ChangesNothing(const EditState& before, const EditState& after)
    {
        return before.levels == after.levels && before.unlimitedLives == after.unlimitedLives &&
               before.program == after.program;
    }
};

// One user change of the document, as it was before and after it. Undo and redo put the document back
// into that state through its own calls, and nothing else: the changed levels are put back and the
// level that was current on that side becomes the current one again; a change of the lives flag alone
// leaves the current level where it is. The windows follow the document.
//
// The change is already made when the command is pushed: its first redo does nothing.
//
// The cells of one paint stroke are pushed one by one as they are painted and merge into one command,
// so the history is always up to date, also while the mouse button is still held. Changes of one
// attribute of one level merge the same way; merged steps that end where they began are no step.
class EditCommand : public QUndoCommand {
public:
    // merge: the steps this one merges with when they follow it.
    EditCommand(LevelDocument& document, const QString& text, EditSides sides, StepMerge merge = {});

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(const EditState& state);

    LevelDocument& document_;
    EditState before_;
    EditState after_;
    StepMerge merge_;
    bool alreadyDone_ = true;
};

} // namespace zq
