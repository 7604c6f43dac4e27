#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <bitset>
#include <optional>
#include <vector>

#include "level/LevelDocument.h"
#include "view/LevelOverview.h"
#include "view/Tiles.h"

namespace zq {

class DocumentSignals;

// The overview of all 32 levels in the Levels panel. It follows the document: at the next paint it draws
// anew the places of the levels a change touched (a level's cells, name or attributes; every level after
// a load) and of the levels whose marks changed (the current level, the selection, the drop place). A left click goes to a level, Ctrl
// and a click adds or takes a level from the selection, Shift and a click selects the levels from the
// current one to it; dragging a thumbnail asks to move that level to the place it is dropped on. A drag
// whose release does not come back (a menu or a box took the mouse meanwhile) is cancelled.
class TLevelOverview : public QWidget {
    Q_OBJECT
public:
    TLevelOverview(const LevelDocument& document, DocumentSignals& announcements, const TileSet& tiles,
                   QWidget* parent = nullptr);

    // The selected levels in order; the current level alone when nothing else is selected.
    std::vector<int> SelectedLevels() const;
    void SelectLevels(int first, int last);

    // The overview as it is painted, with the places drawn anew that changed since.
    const QImage& Picture();
    const LevelOverview& Layout() const { return layout_; }
    // How many level places were drawn since the overview was made.
    int DrawnLevelCount() const { return drawnLevels_; }

    QSize sizeHint() const override;

signals:
    void levelClicked(int level);
    void moveRequested(int from, int to);
    void contextMenuRequested(QPoint globalPosition);

protected:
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
    void FollowCurrentLevel();

    const LevelDocument& document_;
    const TileSet& tiles_;
    std::optional<ThumbnailTiles> thumbnailTiles_;   // made at the first drawing after a load
    LevelOverview layout_;
    OverviewMarks marks_;
    OverviewMarks drawnMarks_;                 // the marks as the picture shows them
    QImage picture_;
    std::bitset<LevelCount> staleLevels_;      // bit L - 1: level L changed since it was drawn
    int drawnLevels_ = 0;

    int pressedLevel_ = 0;   // the level a left press fell on, while the button is held
    QPoint pressPosition_;
    bool dragging_ = false;
};

} // namespace zq
