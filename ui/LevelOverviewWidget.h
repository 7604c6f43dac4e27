#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

#include "level/LevelDocument.h"
#include "view/LevelOverview.h"
#include "view/Tiles.h"

namespace zq {

class DocumentSignals;

// The overview of all 32 levels in the Levels panel. It follows the document: every change of a level,
// of the current level and every load is shown at the next paint. A left click goes to a level, Ctrl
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

    // The overview as it is painted, drawn anew if the document changed since.
    const QImage& Picture();
    const LevelOverview& Layout() const { return layout_; }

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

private:
    void Changed();
    void CancelDrag();
    void FollowCurrentLevel();

    const LevelDocument& document_;
    const TileSet& tiles_;
    std::optional<ThumbnailTiles> thumbnailTiles_;   // made at the first drawing after a load
    LevelOverview layout_;
    OverviewMarks marks_;
    QImage picture_;
    bool stale_ = true;

    int pressedLevel_ = 0;   // the level a left press fell on, while the button is held
    QPoint pressPosition_;
    bool dragging_ = false;
};

} // namespace zq
