/*
 * Draws the levels of a set as captioned thumbnails in rows, and finds the level at a point.
 * ThumbnailTiles shrinks the tiles once, so that DrawThumbnail only has to copy lines of pixels.
 * LevelRect gives each level its place, and both drawing and LevelAt go by it. Draw makes sure of
 * the sheet's size and format and then calls DrawLevel for each level; a caller that uses
 * DrawLevel directly must bring a fitting sheet itself.
 */
#include "view/LevelOverview.h"

#include <algorithm>
#include <cstring>
#include <QFontMetrics>
#include <QPainter>

#include "view/Playfield.h"

namespace zq {

namespace {

constexpr int Margin = 4;        // around each thumbnail, inside its place
// Has to stay below Margin, which also holds the differing mark under the frame: with 4 and 2 the
// mark gets the last 3 rows of the place.
constexpr int FrameWidth = 2;    // the frame of the current level and of the drop place

} // namespace

ThumbnailTiles::ThumbnailTiles(const TileSet& tiles, int ratio)
    : ratio_(std::max(ratio, 1))
{
    for (std::size_t index = 0; index < small_.size(); ++index) {
        const QImage& tile = tiles[index];
        QImage cell = tile.isNull() ? QImage() : tile.copy(0, 0, TileWidth, TileHeight);
        // A missing tile becomes a white cell, so that every entry has pixels for DrawThumbnail to
        // copy.
        if (cell.isNull()) {
            cell = QImage(TileWidth, TileHeight, QImage::Format_RGB32);
            cell.fill(Qt::white);
        }
        // The last conversion makes sure of RGB32 whatever format the scaling returns, since
        // DrawThumbnail copies the lines as raw QRgb values.
        small_[index] = cell.convertToFormat(QImage::Format_RGB32)
                            .scaled(ThumbnailCellWidth * ratio_, ThumbnailCellHeight * ratio_, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    }
}

void DrawThumbnail(QImage& target, QPoint at, const ThumbnailTiles& tiles, const LevelSet& levels, int level)
{
    // Row by row of pixels, straight into the picture: this draws 32 levels many times a second.
    const int cellWidth = ThumbnailCellWidth * tiles.Ratio();
    const int cellHeight = ThumbnailCellHeight * tiles.Ratio();
    const std::size_t rowBytes = static_cast<std::size_t>(cellWidth) * sizeof(QRgb);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const QImage& tile = tiles.Tile(TileForCell(levels.LevelGrids[CellIndex(level, row, column)], row));
            // Counted in target's device pixels: at ratio 2 the cells lie twice ThumbnailCellWidth
            // apart.
            const int x = at.x() + column * cellWidth;
            const int y = at.y() + row * cellHeight;
            for (int line = 0; line < cellHeight; ++line)
                std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y + line)) + x, tile.constScanLine(line), rowBytes);
        }
    }
}

// At least one column, because Size and LevelRect divide by the number.
LevelOverview::LevelOverview(int columns, const QFont& captionFont)
    : columns_(std::max(columns, 1))
    , captionFont_(captionFont)
    , captionHeight_(QFontMetrics(captionFont).height())
{
}

QSize LevelOverview::Size() const
{
    // Rounded up, so a last row that is not full still gets its height: 32 levels in 5 columns
    // take 7 rows.
    const int rows = (LevelCount + columns_ - 1) / columns_;
    return {columns_ * (ThumbnailWidth + 2 * Margin), rows * (captionHeight_ + ThumbnailHeight + 2 * Margin)};
}

QRect LevelOverview::LevelRect(int level) const
{
    const int width = ThumbnailWidth + 2 * Margin;
    const int height = captionHeight_ + ThumbnailHeight + 2 * Margin;
    // Levels count from 1: in 5 columns, level 7 has index 6 and stands in column 1 of row 1, both
    // counted from 0.
    return {(level - 1) % columns_ * width, (level - 1) / columns_ * height, width, height};
}

int LevelOverview::LevelAt(QPoint point) const
{
    // The places adjoin without overlapping, so at most one matches; the empty places after the
    // last level give 0.
    for (int level = 1; level <= LevelCount; ++level)
        if (LevelRect(level).contains(point))
            return level;
    return 0;
}

QString LevelOverview::Caption(const LevelSet& levels, int level)
{
    const QString name = QString::fromLatin1(levels.LevelNames[static_cast<std::size_t>(level - 1)]);
    return QString::number(level) + QLatin1Char(' ') + name;
}

QString LevelOverview::ShownCaption(const LevelSet& levels, int level) const
{
    return QFontMetrics(captionFont_).elidedText(Caption(levels, level), Qt::ElideRight, ThumbnailWidth);
}

QImage LevelOverview::NewSheet(qreal ratio) const
{
    // Each side is rounded to whole device pixels: 101 at a ratio of 1.25 becomes 126.
    QImage sheet((QSizeF(Size()) * ratio).toSize(), QImage::Format_RGB32);
    // With the ratio set, a QPainter on the sheet works in the same units as LevelRect.
    sheet.setDevicePixelRatio(ratio);
    return sheet;
}

void LevelOverview::Draw(QImage& sheet, const ThumbnailTiles& tiles, const LevelSet& levels,
                         const OverviewMarks& marks) const
{
    // A null sheet fails this test too and is replaced at ratio 1, so a caller may start with an
    // empty QImage.
    if (sheet.deviceIndependentSize() != QSizeF(Size()) || sheet.format() != QImage::Format_RGB32)
        sheet = NewSheet(sheet.devicePixelRatio());
    for (int level = 1; level <= LevelCount; ++level)
        DrawLevel(sheet, tiles, levels, marks, level);
}

void LevelOverview::DrawLevel(QImage& sheet, const ThumbnailTiles& tiles, const LevelSet& levels,
                              const OverviewMarks& marks, int level) const
{
    const QRect place = LevelRect(level);
    const QRect picture(place.topLeft() + QPoint(Margin, Margin + captionHeight_), QSize(ThumbnailWidth, ThumbnailHeight));
    // The tiles' ratio is a whole number, so a sheet at 1.5 always takes the scaled path.
    const bool tilesAtRatio = sheet.devicePixelRatio() == tiles.Ratio();
    {
        QPainter ground(&sheet);
        // Filling the whole place wipes the old caption, frames and mark, so one level can be
        // redrawn by itself.
        ground.fillRect(place, colours_.ground);
        if (!tilesAtRatio) {
            QImage thumbnail(picture.size() * tiles.Ratio(), QImage::Format_RGB32);
            DrawThumbnail(thumbnail, QPoint(0, 0), tiles, levels, level);
            ground.setRenderHint(QPainter::SmoothPixmapTransform);
            ground.drawImage(picture, thumbnail);
        }
    }
    // Straight into the sheet's pixels, while no painter holds it.
    if (tilesAtRatio)
        DrawThumbnail(sheet, picture.topLeft() * tiles.Ratio(), tiles, levels, level);

    // Opened after the thumbnail is in, so that the caption and the frames come on top of it.
    QPainter painter(&sheet);
    painter.setFont(captionFont_);
    const bool selected = marks.selected.test(static_cast<std::size_t>(level - 1));
    if (selected)
        painter.fillRect(QRect(place.topLeft(), QSize(place.width(), Margin + captionHeight_)), colours_.selectedGround);
    painter.setPen(selected ? colours_.selectedCaption : colours_.caption);
    // Half a margin down, which leaves 2 pixels between caption and thumbnail for the top of the
    // frame.
    painter.drawText(QRect(place.left() + Margin, place.top() + Margin / 2, ThumbnailWidth, captionHeight_),
                     Qt::AlignLeft | Qt::AlignVCenter, ShownCaption(levels, level));
    const auto frame = [&](const QColor& colour, Qt::PenStyle style) {
        painter.setPen(QPen(colour, FrameWidth, style));
        painter.setBrush(Qt::NoBrush);
        // Qt centres a stroke on its line, so the top left corner moves out by half the pen's
        // width to keep the frame off the thumbnail there.
        painter.drawRect(picture.adjusted(-FrameWidth / 2, -FrameWidth / 2, FrameWidth / 2 - 1, FrameWidth / 2 - 1));
    };
    // Drawn before the drop frame, so where both fall on one level this one shows through the gaps
    // between the dashes.
    if (level == marks.currentLevel)
        frame(colours_.currentFrame, Qt::SolidLine);
    // In the margin below the thumbnail, clear of the frames around it.
    if (marks.differing.test(static_cast<std::size_t>(level - 1)))
        painter.fillRect(QRect(place.left() + Margin, picture.bottom() + FrameWidth, ThumbnailWidth,
                               place.bottom() - picture.bottom() - FrameWidth + 1),
                         colours_.differingMark);
    // Dashed: told apart from the current level's frame also where both come in one colour.
    if (level == marks.dropPlace)
        frame(colours_.dropFrame, Qt::DashLine);
}

} // namespace zq
