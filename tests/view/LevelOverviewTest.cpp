// The overview of the levels drawn at a screen's device pixel ratio.
#include "view/LevelOverview.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "ViewTestSupport.h"

namespace zq::testing {
namespace {

class LevelOverviewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        LoadTiles();
    }

    QImage Drawn(qreal ratio, const ThumbnailTiles& tiles) const
    {
        QImage sheet = overview.NewSheet(ratio);
        overview.Draw(sheet, tiles, document.Levels(), marks);
        return sheet;
    }

    LevelOverview overview{2, QGuiApplication::font()};
    OverviewMarks marks;
};

// Whether every ratio-by-ratio block of a picture is of one colour: a picture drawn at 1x blown up.
bool OnlyBlocks(const QImage& picture, int ratio)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(x - x % ratio, y - y % ratio))
                return false;
    return true;
}

TEST_F(LevelOverviewTest, AtRatioTwoCaptionsAndThumbnailsHaveTheirOwnDevicePixels)
{
    const ThumbnailTiles tiles(Tiles, 2);
    const QImage sheet = Drawn(2, tiles);
    ASSERT_EQ(sheet.size(), overview.Size() * 2);
    EXPECT_EQ(sheet.deviceIndependentSize(), QSizeF(overview.Size()));

    // The caption of level 1 (above its thumbnail) is drawn with the device pixels, not at 1x and
    // blown up; it is there at all: not of the ground's colour only.
    const QRect place = overview.LevelRect(1);
    const QRect caption(place.topLeft() * 2, QSize(place.width(), place.height() - ThumbnailHeight - 8) * 2);
    const QImage captionPixels = sheet.copy(caption);
    EXPECT_FALSE(OnlyBlocks(captionPixels, 2));
    QImage ground(captionPixels.size(), QImage::Format_RGB32);
    ground.fill(overview.Colours().ground);
    EXPECT_NE(captionPixels, ground) << "no caption drawn";

    // The thumbnail is the level's cells with the tiles shrunk to twice the thumbnail cell's size (level
    // 2: no frame of the current level over it).
    QImage expected(QSize(ThumbnailWidth, ThumbnailHeight) * 2, QImage::Format_RGB32);
    DrawThumbnail(expected, QPoint(0, 0), tiles, document.Levels(), 2);
    const QPoint thumbnailAt = (overview.LevelRect(2).bottomLeft() + QPoint(4, 1 - 4 - ThumbnailHeight)) * 2;
    EXPECT_EQ(sheet.copy(QRect(thumbnailAt, expected.size())), expected);
}

TEST_F(LevelOverviewTest, AtAFractionalRatioTheThumbnailsAreScaledIntoTheirPlaces)
{
    const ThumbnailTiles tiles(Tiles, 2);
    const QImage sheet = Drawn(1.5, tiles);
    EXPECT_EQ(sheet.size(), (QSizeF(overview.Size()) * 1.5).toSize());
    // The middle of level 1's thumbnail shows the level's cells, not the ground around them.
    const QRect place = overview.LevelRect(1);
    const QPoint middle = (place.bottomLeft() + QPoint(4 + ThumbnailWidth / 2, 1 - 4 - ThumbnailHeight / 2)) * 1.5;
    EXPECT_NE(QColor(sheet.pixel(middle)), overview.Colours().ground);
}

} // namespace
} // namespace zq::testing

namespace zq::testing {
namespace {

// A large desktop font: the captions keep to the thumbnail's width, cut with an ellipsis, and the
// places grow in height with the font.
TEST_F(LevelOverviewTest, ALargeFontCutsCaptionsShortAndMakesThePlacesTaller)
{
    document.SetLevelName(14, "WWWWW");
    QFont large = QGuiApplication::font();
    large.setPixelSize(24);
    const LevelOverview largeOverview(2, large);
    const QString shown = largeOverview.ShownCaption(document.Levels(), 14);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("14 "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(large).horizontalAdvance(shown), ThumbnailWidth);
    EXPECT_EQ(LevelOverview::Caption(document.Levels(), 14), QStringLiteral("14 WWWWW"));
    EXPECT_GT(largeOverview.LevelRect(1).height(), overview.LevelRect(1).height());
    EXPECT_EQ(largeOverview.LevelRect(1).width(), overview.LevelRect(1).width());

    QFont small = QGuiApplication::font();
    small.setPixelSize(9);
    EXPECT_EQ(LevelOverview(2, small).ShownCaption(document.Levels(), 14), QStringLiteral("14 WWWWW"));
}

} // namespace
} // namespace zq::testing
