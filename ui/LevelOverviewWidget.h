#pragma once
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <bitset>
#include <optional>
#include <vector>

#include "level/LevelDocument.h"
#include "view/LevelOverview.h"
#include "view/Tiles.h"

class QKeyEvent;
class QScrollArea;
class QTimer;

namespace zq {

class DocumentSignals;

// The overview of all 32 levels in the Levels panel. It follows the document: at the next paint it draws
// anew the places of the levels a change touched (a level's cells, name or attributes; every level after
// a load) and of the levels whose marks changed (the current level, the selection, the drop place). A left click goes to a level, Ctrl
// and a click adds or takes a level from the selection, Shift and a click selects the levels from the
// current one to it; dragging a thumbnail asks to move that level to the place it is dropped on, and
// dropped on a place in another window's Levels panel, that panel tells of the selected levels dropped
// there (a press on one of several selected levels keeps them selected for this). A drag
// whose release does not come back (a menu or a box took the mouse meanwhile) is cancelled, and so is a
// drag during which Esc is pressed; a drag held near the top or the bottom edge of the panel scrolls it.
// With the keyboard focus the arrow keys go from level to level as the places are laid out (Shift
// extends the selection), Ctrl+Up and Ctrl+Down ask to move the current level one place, Delete asks to
// clear the selected levels and the Menu key or Shift+F10 asks for the menu; the overview takes these
// keys before the window's shortcuts. It scrolls its panel to keep the current level in view. A caption
// too wide for its place is cut short with an ellipsis and shown whole in the place's tooltip.
class TLevelOverview : public QWidget {
    Q_OBJECT
public:
    TLevelOverview(const LevelDocument& document, DocumentSignals& announcements, const TileSet& tiles,
                   QWidget* parent = nullptr);

    // The selected levels in order; the current level alone when nothing else is selected.
    std::vector<int> SelectedLevels() const;
    void SelectLevels(int first, int last);
    // Marks the levels that differ from the file compared with, named otherName (bit L - 1 for level
    // L); none while no comparison is on.
    void ShowDifferingLevels(const std::bitset<LevelCount>& levels, const QString& otherName = {});
    // The name of the file a level differs from while it is marked, as its tip and a screen reader
    // tell it; empty for a level not marked.
    QString DiffersFrom(int level) const;

    // The overview as it is painted, with the places drawn anew that changed since.
    const QImage& Picture();
    const LevelOverview& Layout() const { return layout_; }
    // Lays the places out in rows of columns (the panel's width chose them), keeping the current level
    // in view.
    void SetColumns(int columns);
    // How many level places were drawn since the overview was made.
    int DrawnLevelCount() const { return drawnLevels_; }

    QSize sizeHint() const override;

signals:
    void levelClicked(int level);
    void moveRequested(int from, int to);
    void contextMenuRequested(QPoint globalPosition);
    void clearRequested();
    // Levels of another window's overview (source) were dropped on place here, in order.
    void levelsDropped(const zq::TLevelOverview* source, const std::vector<int>& levels, int place);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The colours around the thumbnails from the palette: a change of it draws every place anew.
    void FollowPalette();
    void Changed();
    void LevelChanged(int level);
    void AllLevelsChanged();
    bool MarksDiffer(int level) const;
    void CancelDrag();
    // After a press on one of several selected levels, that level alone.
    void SelectPressedLevelAlone();
    // The overview of another window under a point of the screen, if any.
    TLevelOverview* OtherOverviewAt(QPoint globalPosition) const;
    // The drop place shown in another window's overview during a drag from here (0, or none, for no
    // place shown there), and in this one during a drag from another.
    void ShowDropPlaceElsewhere(TLevelOverview* other, int place);
    void ShowDropPlace(int place);
    void FollowCurrentLevel();
    // Whether the overview takes a key itself, before the window's shortcuts.
    bool TakesKey(const QKeyEvent& key) const;
    // The level a key goes to from the current one; 0 for none.
    int LevelForKey(int key) const;
    void GoToLevel(int level, bool extendSelection);
    // The scroll area of the panel around the overview, if any.
    QScrollArea* PanelArea() const;
    void ShowCurrentLevel();
    // Scrolls the panel while a drag is held near its top or bottom edge.
    void FollowDragPointer(QPoint globalPosition);
    void AutoScroll();

    const LevelDocument& document_;
    const TileSet& tiles_;
    std::optional<ThumbnailTiles> thumbnailTiles_;   // made at the first drawing after a load
    LevelOverview layout_;
    OverviewMarks marks_;
    OverviewMarks drawnMarks_;                 // the marks as the picture shows them
    QImage picture_;
    QString differingFrom_;                    // the file the marked levels differ from
    std::bitset<LevelCount> staleLevels_;      // bit L - 1: level L changed since it was drawn
    int drawnLevels_ = 0;

    int anchor_ = 1;         // the level a selection made with Shift reaches from
    int pressedLevel_ = 0;   // the level a left press fell on, while the button is held
    QPoint pressPosition_;
    bool dragging_ = false;
    QPoint dragPointer_;     // the pointer during a drag, on the screen
    int autoScrollStep_ = 0; // pixels a tick scrolls the panel by, up when negative
    QTimer* autoScroll_;
    QPointer<TLevelOverview> dropElsewhere_;   // the other overview showing the drop place
};

} // namespace zq
