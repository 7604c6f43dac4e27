#pragma once
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "view/Tiles.h"

class QAction;
class QMenu;
class QWidget;

namespace zq {

class EditCommands;
class EditingSession;
class TLevelOverview;

// The whole levels' commands on the Edit menu and the Levels panel's context menu: Cut, Copy and
// Paste through the system clipboard (whole levels as plain text in the level text form and as a
// picture; the selected cells instead while there are some), Duplicate, Swap, Clear, Move to and
// Insert empty level. Cut, Copy and Clear act on the levels selected in the Levels panel, else the
// current one.
class LevelCommands : public QObject {
    Q_OBJECT
public:
    // The items go at the end of edit; pasted cells are selected through cells.
    LevelCommands(QWidget* window, QMenu* edit, EditingSession& session, const TileSet& tiles, EditCommands& cells);

    QAction* CutItem() const { return cut_; }
    QAction* CopyItem() const { return copy_; }
    QAction* PasteItem() const { return paste_; }

    // The commands run from here on, in the Levels panel's overview too.
    void Connect(TLevelOverview* overview);

    // The levels Cut, Copy and Clear act on: those selected in the Levels panel, else the current one.
    std::vector<int> SelectedLevels() const;
    // Puts levels on the system clipboard as text in the level text form and as a picture.
    void CopyLevelsToClipboard(const std::vector<int>& levels);

private:
    void Cut();
    void Copy();
    void Paste();
    // The Levels panel's Paste: levels, whatever the clipboard holds.
    void PasteLevels();
    void Duplicate();
    void Swap();
    void MoveTo();
    void InsertEmpty();
    void Clear();
    void ShowContextMenu(QPoint at);
    std::string AnsweredClipboardText() const;
    // Paste says whether the clipboard holds cells or levels; asks the clipboard's owner (an answer
    // within wait, else the text stays as it is).
    void ShowPasteCommand(std::chrono::milliseconds wait);
    void CopySelectedCells();
    // Puts the cells of a clipboard text at the selection's top-left cell, else where they were copied
    // from, else at the top-left editable cell, and selects them. A mistake is raised with its line.
    void PasteCellsText(const std::string& text);
    // Asks for a level number until one from 1 to 32 is given, refusing another with the level box's
    // message; nothing for a cancel.
    std::optional<int> AskForLevelNumber(const QString& title, const QString& label);

    QWidget* window_;
    QMenu* edit_;
    EditingSession& session_;
    const TileSet& tiles_;
    EditCommands& cells_;
    TLevelOverview* overview_ = nullptr;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* duplicate_;
    QAction* swap_;
    QAction* clear_;
    QAction* moveTo_;
    QAction* insertEmpty_;
};

} // namespace zq
