// PNG files of pictures: the same pixels read back, a palette image where the picture has at most 256
// colours, of as few bits a pixel as they need.
#include "picture/PngFile.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace zq::test {
namespace {

QImage ReadBack(const std::vector<std::uint8_t>& png)
{
    return QImage::fromData(QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())), "PNG");
}

// The bit depth and colour type of the file's header.
std::pair<int, int> DepthAndColourType(const std::vector<std::uint8_t>& png)
{
    return {png.at(24), png.at(25)};
}

TEST(EncodePng, WritesEveryPixelAsItIsWithAPaletteUpTo256Colours)
{
    const struct {
        int colours;
        int depth;
        int colourType;   // 3 palette, 2 RGB
    } cases[] = {{1, 1, 3}, {2, 1, 3}, {3, 2, 3}, {16, 4, 3}, {17, 8, 3}, {256, 8, 3}, {257, 8, 2}, {5000, 8, 2}};
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.colours) + " colours");
        std::vector<Pixel> colours;
        for (int i = 0; i < c.colours; ++i) colours.push_back(OpaqueAlpha | Pixel(i * 2654435761u & 0xFFFFFF));
        // Wider than the colours, odd sizes: every colour appears, some in runs, the packing has leftovers.
        PixelBuffer picture(71, 83, 0);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const int at = y * picture.Width() + x;
                picture.At(x, y) = at < c.colours ? colours[std::size_t(at)] : colours[random() % colours.size()];
            }
        const std::vector<std::uint8_t> png = EncodePng(picture.View());
        EXPECT_EQ(DepthAndColourType(png), std::make_pair(c.depth, c.colourType));
        const QImage read = ReadBack(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(read.size(), QSize(71, 83));
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) ASSERT_EQ(read.pixel(x, y), picture.At(x, y)) << x << "," << y;
    }
}

// A colour past the 256th met first at the start of a row, and nowhere else: the picture is RGB.
TEST(EncodePng, WritesAPictureWhoseRowBeginsWithThe257thColourAsRgb)
{
    PixelBuffer picture(256, 2, OpaqueAlpha | 0xFEDCBA);
    for (int x = 0; x < 256; ++x) picture.At(x, 0) = OpaqueAlpha | Pixel(x);
    const std::vector<std::uint8_t> png = EncodePng(picture.View());
    EXPECT_EQ(DepthAndColourType(png), std::make_pair(8, 2));
    const QImage read = ReadBack(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), QSize(256, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 256; ++x) ASSERT_EQ(read.pixel(x, y), picture.At(x, y)) << x << "," << y;
}

// A picture that is part of a larger one: its rows are read at their stride, and the alpha byte of a
// pixel plays no part.
TEST(EncodePng, WritesAPictureInsideALargerOneOpaque)
{
    PixelBuffer whole(10, 4, 0x00123456);
    whole.At(3, 1) = 0xFFABCDEF;
    const PixelView inside{whole.View().pixels + 1 * 10 + 2, 5, 2, 10};
    const QImage read = ReadBack(EncodePng(inside)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), QSize(5, 2));
    EXPECT_EQ(read.pixel(1, 0), 0xFFABCDEFu);
    EXPECT_EQ(read.pixel(0, 1), 0xFF123456u);
}

} // namespace
} // namespace zq::test
