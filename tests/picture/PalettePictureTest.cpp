// Palette pictures: the PNG file of one is the file of its pixels byte for byte, whatever the order and
// the contents of its palette, and the sheet drawn in palette indices is the sheet of plain pixels.
#include "picture/PalettePicture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>

#include "level/ProgramFile.h"
#include "picture/LevelSheet.h"
#include "picture/PngFile.h"
#include "platform/Failure.h"

namespace zq::test {
namespace {

PixelBuffer PixelsOf(const PalettePicture& picture)
{
    PixelBuffer pixels(picture.indices.Width(), picture.indices.Height(), 0);
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) pixels.At(x, y) = picture.At(x, y) | OpaqueAlpha;
    return pixels;
}

// A picture of the given palette whose pixels take the places listed, in runs and at random.
PalettePicture Picture(std::vector<Pixel> palette, const std::vector<PaletteIndex>& places)
{
    PalettePicture picture{std::move(palette), IndexBuffer(37, 23, 0)};
    std::mt19937 random(11);
    const IndexSpan indices = picture.indices.Span();
    for (int y = 0; y < indices.height; ++y)
        for (int x = 0; x < indices.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * indices.width + x);
            indices.Row(y)[x] = at < places.size() ? places[at] : places[(at / 3 + random()) % places.size()];
        }
    return picture;
}

std::vector<Pixel> Colours(int count)
{
    std::vector<Pixel> colours;
    for (int i = 0; i < count; ++i) colours.push_back(OpaqueAlpha | Pixel((i + 1) * 2654435761u & 0xFFFFFF));
    return colours;
}

std::vector<PaletteIndex> Places(int first, int count)
{
    std::vector<PaletteIndex> places;
    for (int i = 0; i < count; ++i) places.push_back(static_cast<PaletteIndex>(first + i));
    return places;
}

TEST(PalettePictureTest, ItsFileIsTheFileOfItsPixelsWhateverItsPalette)
{
    std::vector<Pixel> twice = Colours(5);
    twice.push_back(twice[1]);
    std::vector<Pixel> seeThrough = Colours(4);
    seeThrough[2] &= 0x00FFFFFF;
    std::vector<Pixel> reversed = Colours(17);
    std::reverse(reversed.begin(), reversed.end());
    const struct {
        const char* name;
        PalettePicture picture;
    } cases[] = {
        {"in the order of first appearance", Picture(Colours(17), Places(0, 17))},
        {"one colour", Picture(Colours(1), Places(0, 1))},
        {"out of order", Picture(reversed, Places(0, 17))},
        {"first met late", Picture(Colours(17), {16, 16, 16, 3, 0, 5})},
        {"places no pixel takes", Picture(Colours(40), Places(20, 3))},
        {"a colour twice", Picture(twice, {5, 0, 1, 2, 3, 4, 5, 1})},
        {"a colour not opaque", Picture(seeThrough, Places(0, 4))},
        {"every place, 256", Picture(Colours(256), Places(0, 256))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodePng(c.picture), EncodePng(PixelsOf(c.picture).View()));
    }
}

TEST(PalettePictureTest, AnIndexOutsideThePaletteIsNoPicture)
{
    EXPECT_THROW(EncodePng(Picture(Colours(3), {0, 1, 2, 3})), Failure);
    EXPECT_THROW(EncodePng(PalettePicture{{}, IndexBuffer(4, 4, 0)}), Failure);
    EXPECT_THROW(EncodePng(PalettePicture{}), Failure);
}

TEST(PalettePictureTest, OrderOfFirstAppearancePlacesEveryColourWhereItFirstShows)
{
    const std::vector<Pixel> colours = Colours(4);
    const PaletteOrder order = OrderOfFirstAppearance(Picture(colours, {2, 2, 0, 2, 0}));
    EXPECT_EQ(order.colours, (std::vector<Pixel>{colours[2], colours[0]}));
    EXPECT_EQ(order.places[2], 0);
    EXPECT_EQ(order.places[0], 1);
}

// Tiles of one colour each, colour + tile, 28 by 16 unless sized otherwise.
TilePictures PlainTiles(Pixel colour, int width = TileWidth, int height = TileHeight)
{
    TilePictures tiles;
    for (int tile = 0; tile < TileCount; ++tile) tiles[static_cast<std::size_t>(tile)] = PixelBuffer(width, height, colour + Pixel(tile));
    return tiles;
}

LevelSet SampleLevels()
{
    QFile file(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return DecodeProgram(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size()))).levels;
}

TEST(PalettePictureTest, TheSheetInPaletteIndicesIsTheSheetOfPixels)
{
    TilePictures shipped;
    ReadTiles(shipped, ZQ_DATA_DIR);
    TilePictures allGrey;
    for (PixelBuffer& tile : allGrey) tile = shipped[tileGrey];
    // A coloured brick of two colours, the second only in its lower half: a larger tile is covered by
    // the cells after it.
    TilePictures large = PlainTiles(OpaqueAlpha | 0x102030, 2 * TileWidth, 2 * TileHeight);
    for (int y = TileHeight; y < 2 * TileHeight; ++y)
        for (int x = 0; x < 2 * TileWidth; ++x) large[tileYellow].At(x, y) = OpaqueAlpha | 0xABCDEF;
    LevelSet sample = SampleLevels();
    LevelSet empty = sample;
    empty.LevelGrids.fill(bcEmpty);
    LevelSet bricks = sample;
    bricks.LevelGrids.fill(bcColoured);
    const struct {
        const char* name;
        const TilePictures& tiles;
        const LevelSet& levels;
    } cases[] = {
        {"shipped tiles, bricks first met out of the tiles' order", shipped, sample},
        {"shipped tiles, the bricks' colours nowhere", shipped, empty},
        {"every tile the wall's", allGrey, sample},
        {"smaller tiles: the frame's white shows", PlainTiles(OpaqueAlpha | 0x405060, 20, 10), sample},
        {"larger tiles, a colour covered", large, bricks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TileViews views = ViewsOf(c.tiles);
        const PixelBuffer pixels = DrawLevelSheet(views, c.levels);
        const std::optional<PalettePicture> indexed = DrawPaletteSheet(views, c.levels);
        ASSERT_TRUE(indexed);
        ASSERT_FALSE(indexed->IsNull());
        EXPECT_TRUE(PixelsOf(*indexed) == pixels);
        EXPECT_EQ(indexed->palette, OrderOfFirstAppearance(*indexed).colours);
        EXPECT_EQ(EncodePng(*indexed), EncodePng(pixels.View()));
    }
}

// Past 256 colours in the tiles and the sheet's own together there is no palette sheet, though the
// sheet itself might show fewer: the ground, the white of the captions, six tiles of one colour, the
// seventh of 247 more.
TEST(PalettePictureTest, TilesOfMoreThan256ColoursTogetherMakeNoPaletteSheet)
{
    TilePictures tiles = PlainTiles(OpaqueAlpha | 0x102030);
    for (int at = 0; at < 247; ++at) tiles[tileAlfal].At(at % TileWidth, at / TileWidth) = OpaqueAlpha | Pixel(at);
    EXPECT_TRUE(DrawPaletteSheet(ViewsOf(tiles), SampleLevels()));
    tiles[tileAlfal].At(TileWidth - 1, TileHeight - 1) = OpaqueAlpha | 0xFEDCBA;
    EXPECT_FALSE(DrawPaletteSheet(ViewsOf(tiles), SampleLevels()));
}

} // namespace
} // namespace zq::test
