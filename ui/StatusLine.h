#pragma once
#include <QObject>
#include <QString>
#include <optional>

#include "level/Cells.h"

class QLabel;
class QStatusBar;

namespace zq {

class CellSelection;
class EditingSession;
class LevelDocument;
struct LevelSet;
class TPlayfieldImage;

// The texts of the status line, from the document and what the user points at and holds.
// The cell of the grid under the mouse and its brick, counted from 1 as the level's text form counts
// them: "Column 5, row 3: coloured brick (yellow)".
QString CellText(const LevelDocument& document, GridCell cell);
// What the presses would do there with the keys held: with no keys held every kind of press, with
// Ctrl or Shift held the left and the right press with those keys.
QString PressesText(const LevelDocument& document, GridCell cell, Qt::KeyboardModifiers held);
// After a load or a save: the file and its size, and each backup beside the file that a rewrite in
// place cut off by a signal or a crash left behind (it may be the only whole copy of the old content).
QString FileNote(const QString& what, const QString& fileName);
// After a load of a file that does not look like the game (GameLikeness.h): "; This does not look like
// the game: " and why; empty for a file that does, and with nothing loaded.
QString NotTheGameWord(const LevelDocument& document);
// The bricks of the current level by kind, "coloured 96, grey 12, special 4"; empty with nothing loaded.
QString CurrentBrickCountsText(const LevelDocument& document);

// The counts of the bricks of level by kind, as the window shows them: "coloured 96, grey 12, special 4".
QString ShownBrickCounts(const LevelSet& levels, int level);

// The status line at the bottom of the main window: the cell under the mouse and its brick, what each
// kind of press would do there now (following Shift and Ctrl as they are pressed and released), and a
// note of the last load, save or refused drop, and the current level's bricks by kind. It follows the session's document, the pointer over the
// playfield and the keys held in the window.
class StatusLine : public QObject {
    Q_OBJECT
public:
    // Fills bar, the status bar of the window that holds playfield.
    StatusLine(EditingSession& session, TPlayfieldImage* playfield, QStatusBar* bar);

    QLabel* cellLabel = nullptr;
    QLabel* pressesLabel = nullptr;
    QLabel* noteLabel = nullptr;
    QLabel* toolLabel = nullptr;   // the active tool's name; what a press does with it as its tip
    QLabel* bricksLabel = nullptr;   // the current level's bricks by kind, after every change
    QLabel* floatingLabel = nullptr;   // while cells float: whether their empty cells are transparent
    QLabel* comparisonLabel = nullptr;   // while a comparison is on: how the current level differs

    // How the current level differs from the file compared with; an empty text while none is.
    void ShowComparison(const QString& text);

    void ShowNote(const QString& note);
    // The active tool: its name, and its text (what a press does with it, or the size of the shape
    // being drawn), shown in place of what the presses would do while a gesture is held, and over the
    // playfield for a tool whose press puts no bricks in.
    void ShowTool(const QString& name, const QString& text, bool held, bool putsBricks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(Qt::KeyboardModifiers modifiers, int x, int y);
    void PointerLeft();
    void Refresh();

    const LevelDocument& document_;
    const CellSelection& selection_;
    QWidget* window_;
    std::optional<GridCell> pointed_;
    QString toolText_;
    bool toolHeld_ = false;
    bool toolPutsBricks_ = true;
    Qt::KeyboardModifiers held_;
    bool stale_ = false;   // the document changed what the line tells since it was last told
};

} // namespace zq
