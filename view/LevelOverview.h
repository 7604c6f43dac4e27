#pragma once
#include <array>
#include <bitset>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "level/LevelSet.h"
#include "view/Tiles.h"

namespace zq {

// A thumbnail shows a level's 16 by 16 cells, each with its tile shrunk to a quarter of its size.
inline constexpr int ThumbnailCellWidth = TileWidth / 4;
inline constexpr int ThumbnailCellHeight = TileHeight / 4;
inline constexpr int ThumbnailWidth = GridColumns * ThumbnailCellWidth;
inline constexpr int ThumbnailHeight = GridRows * ThumbnailCellHeight;

// The tiles at a thumbnail cell's size times a whole ratio of device pixels (1 on a plain screen). A
// tile picture larger than a playfield cell is cut to the cell first, as the playfield shows only that
// much of it where later cells cover the rest.
class ThumbnailTiles {
public:
    explicit ThumbnailTiles(const TileSet& tiles, int ratio = 1);
    const QImage& Tile(int index) const { return small_.at(static_cast<std::size_t>(index)); }
    int Ratio() const { return ratio_; }

private:
    std::array<QImage, TileCount> small_;
    int ratio_;
};

// Draws the cells of a level with the top-left corner at `at` (in target's own pixels) into target, an
// RGB32 picture that holds the whole thumbnail at the tiles' ratio.
void DrawThumbnail(QImage& target, QPoint at, const ThumbnailTiles& tiles, const LevelSet& levels, int level);

// What the overview marks besides the levels themselves.
struct OverviewMarks {
    int currentLevel = 1;
    std::bitset<LevelCount> selected;   // bit L - 1 for level L
    int dropPlace = 0;                  // the place a dragged level would go to; 0 for none
    std::bitset<LevelCount> differing;  // bit L - 1: level L differs from the file it is compared with
};

// The colours of the overview around the thumbnails, which show the game's own: a window takes them
// from its palette.
struct OverviewColours {
    QColor ground{Qt::white};
    QColor caption{Qt::black};
    QColor selectedGround{0xcc, 0xdd, 0xf5};
    QColor selectedCaption{Qt::black};
    QColor currentFrame{0x20, 0x50, 0xc0};
    QColor dropFrame{0xe0, 0x80, 0x00};
    QColor differingMark{0xe0, 0x00, 0xe0};

    bool operator==(const OverviewColours&) const = default;
};

// The overview of all 32 levels: a thumbnail a level in rows of `columns`, each under a caption with
// its number and name, the current level framed, selected levels on a tinted ground, and a bar under
// the thumbnail of each level that differs from the file it is compared with.
class LevelOverview {
public:
    LevelOverview(int columns, const QFont& captionFont);

    void SetColours(const OverviewColours& colours) { colours_ = colours; }
    const OverviewColours& Colours() const { return colours_; }

    int Columns() const { return columns_; }
    QSize Size() const;
    // The place of a level's thumbnail with its caption, and the level at a point (0 for none).
    QRect LevelRect(int level) const;
    int LevelAt(QPoint point) const;

    // A level's caption, its number and name ("14 ARROWS"), and as the place shows it: cut to the
    // thumbnail's width with an ellipsis ("14 ARR…") where the caption's font makes it wider.
    static QString Caption(const LevelSet& levels, int level);
    QString ShownCaption(const LevelSet& levels, int level) const;

    // Draws the whole overview into sheet, which it makes Size() large at sheet's device pixel ratio.
    void Draw(QImage& sheet, const ThumbnailTiles& tiles, const LevelSet& levels, const OverviewMarks& marks) const;
    // Draws the place of one level (its ground, caption, thumbnail and frames) into sheet, a picture
    // Size() large in RGB32 at its device pixel ratio, whose device pixels it draws: the captions and
    // frames sharp, the thumbnails from tiles at that ratio when it is whole (the tiles' ratio) and
    // smoothly scaled to it when it is not; the other places are left as they are.
    void DrawLevel(QImage& sheet, const ThumbnailTiles& tiles, const LevelSet& levels, const OverviewMarks& marks,
                   int level) const;

    // A sheet Size() large at a device pixel ratio, not drawn yet.
    QImage NewSheet(qreal ratio) const;

private:
    int columns_;
    OverviewColours colours_;
    QFont captionFont_;
    int captionHeight_;
};

} // namespace zq
