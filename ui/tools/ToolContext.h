#pragma once
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "level/CellBlock.h"
#include "level/CellShapes.h"
#include "ui/tools/EditorTool.h"

namespace zq {

class CellSelection;
class EditingSession;
class LevelDocument;

// What a tool works with: the editing session, and the one way of putting bricks into cells, which
// follows mirror drawing. Keyboard painting and every tool put their cells in here.
class ToolContext : public QObject {
    Q_OBJECT
public:
    explicit ToolContext(EditingSession& session)
        : session_(session)
    {
    }

    EditingSession& Session() { return session_; }
    const LevelDocument& Document() const;

    // Puts bricks into cells of the CurrentLevel as a press there would (the cells that are not
    // editable stay as they are), and the same brick into each cell's mirror cells across the mirror
    // lines that are on: one step of the history named what and the level ("Paint in level 3"), or a
    // part of the gesture strokeNumber (see NewStrokeNumber), whose parts are one step.
    void PutBricks(const QString& what, const std::vector<GridCell>& cells, const ToolPress& press,
                   int strokeNumber = 0);
    // A number for a gesture that puts its bricks in by parts, different from every earlier one.
    int NewStrokeNumber();

    // The session's selection of cells, which the Select tool spans and moves.
    CellSelection& Selection();

    // Mirror drawing (left-right) and Mirror top-bottom.
    MirrorLines Mirrors() const { return mirrors_; }
    void SetMirrors(MirrorLines mirrors) { mirrors_ = mirrors; }
    // The cells a brick put into cells goes into: the cells, and their mirror cells across the mirror
    // lines that are on (with both on, four cells for each).
    std::vector<GridCell> CellsPutInto(const std::vector<GridCell>& cells) const;

    // The stamp the Stamp tool puts in, chosen in the Stamps panel: its name and its cells.
    struct ChosenStamp {
        QString name;
        CellBlock cells;
    };
    const std::optional<ChosenStamp>& Stamp() const { return stamp_; }
    void ChooseStamp(std::optional<ChosenStamp> stamp);

    // A tool tells that its preview or its status text changed.
    void ToolChanged() { emit toolChanged(); }

signals:
    void toolChanged();

private:
    EditingSession& session_;
    MirrorLines mirrors_;
    std::optional<ChosenStamp> stamp_;
};

} // namespace zq
