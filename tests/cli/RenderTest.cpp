// render and sheet through the real zq-levels, compared pixel for pixel with the editor's own drawing.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "view/LevelSheet.h"
#include "level/LevelDocument.h"
#include "level/ProgramFile.h"
#include "tests/cli/ZqLevelsRunner.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// The playfield as the editor draws a level after a load, with the tiles of folder.
QImage EditorPicture(const std::vector<std::uint8_t>& game, int level, const QString& tileFolder)
{
    TileSet tiles;
    LoadTiles(tiles, QFile::encodeName(tileFolder).toStdString());
    DecodedProgram decoded = DecodeProgram(game);
    LevelDocument document;
    // Replacing the set comes before choosing the level, because DrawLevel gets no number and
    // draws what the document holds as current.
    document.ReplaceLevelSet(std::move(decoded.levels), decoded.unlimitedLives, "GAME.PRG");
    document.SetCurrentLevel(level);
    PlayfieldSurface playfield(tiles);
    // The frame goes first so that the level lies on top: bricks in columns 0 and 15 cover the
    // side walls.
    DrawFrame(playfield);
    DrawLevel(playfield, document);
    // Comparing two QImages also compares their formats, so this picture and the one from
    // RenderedPicture are both brought to RGB32.
    return playfield.Picture().convertToFormat(QImage::Format_RGB32);
}

// A file that is absent or cannot be decoded gives a null image, which stays null through the
// conversion, so the caller's size check or comparison fails instead of crashing.
QImage RenderedPicture(const QString& path)
{
    QImage picture(path, "PNG");
    return picture.convertToFormat(QImage::Format_RGB32);
}

// A run-length bitmap of width by height pixels in 64 bytes: its run-length data ends at once.
std::vector<std::uint8_t> RunLengthBitmap(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> bytes;
    // Appends the low byte first, as bitmap headers need: put(64, 4) gives 64, 0, 0, 0, and
    // put(0x0100, 2) gives 0, 1, the run-length code for the end of the picture.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    bytes = {'B', 'M'};
    // The sizes must add up: 14 bytes of file header, 40 of info header and 8 for two colours put
    // the pixels at 62, and the 2 bytes of run-length data end the file at 64.
    put(64, 4), put(0, 4), put(62, 4);                               // file size, reserved, pixel offset
    put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(8, 2); // info header: 8 bits a pixel
    put(1, 4), put(2, 4), put(2835, 4), put(2835, 4), put(2, 4), put(0, 4);   // run-length, 2 colours
    put(0, 4), put(0x00FFFFFF, 4);                                   // black and white
    put(0x0100, 2);                                                  // end of the picture
    return bytes;
}

// A complete 24-bit bitmap of width by height pixels stored top row first (its height negative), all black.
std::vector<std::uint8_t> TopDownBitmap(std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t stride = (width * 24 + 31) / 32 * 4;
    std::vector<std::uint8_t> bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    bytes = {'B', 'M'};
    put(54 + stride * height, 4), put(0, 4), put(54, 4);
    put(40, 4), put(width, 4), put(static_cast<std::uint32_t>(-static_cast<std::int64_t>(height)), 4);
    put(1, 2), put(24, 2), put(0, 4), put(stride * height, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    bytes.resize(bytes.size() + stride * height, 0);
    return bytes;
}

// Each test gets a temporary folder of its own. Run passes it along so that arguments can be bare
// names such as game.prg, while Path gives the full name for the test's own reads and writes.
class ZqLevelsRenderTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    RunResult Run(const QStringList& arguments) { return RunZqLevels(arguments, folder.path()); }
    QTemporaryDir folder;
};

TEST_F(ZqLevelsRenderTest, RenderDrawsTheLevelAsTheEditorDoesWithTheShippedTiles)
{
    auto game = SampleGame();
    // Grid columns 0 and 15 drawn over the side walls, with every kind of brick.
    LevelSet levels = DecodeProgram(game).levels;
    // CellIndex counts levels from 1 but rows and columns from 0, so this is the top left cell of
    // the last level.
    levels.LevelGrids[CellIndex(32, 0, 0)] = bcAlfal;
    levels.LevelGrids[CellIndex(32, 5, 15)] = bcEmpty;
    levels.LevelGrids[CellIndex(32, 15, 15)] = bcColoured;
    // The edited bytes replace the old ones because game also feeds EditorPicture; otherwise the
    // expected picture of level 32 would lack these bricks.
    game = EncodeProgram(levels, false);
    WriteBytes(Path("game.prg"), game);

    for (const int level : {1, 17, 32}) {
        SCOPED_TRACE(level);
        const RunResult result = Run({"render", "game.prg", QString::number(level), "-o", "level.png"});
        // Stops the test on failure, since level.png from the round before would still be there to
        // be compared.
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        const QImage rendered = RenderedPicture(Path("level.png"));
        ASSERT_EQ(rendered.size(), QSize(448, 384));
        EXPECT_TRUE(rendered == EditorPicture(game, level, QStringLiteral(ZQ_DATA_DIR)));
    }
}

// With the shipped tiles a level has at most 16 colours and the sheet 17 (its ground and captions
// too): both are written as palette images, of 4 and 8 bits a pixel.
TEST_F(ZqLevelsRenderTest, PicturesOfTheShippedTilesArePalettePngFiles)
{
    WriteBytes(Path("game.prg"), SampleGame());
    const struct {
        QStringList command;
        int bitDepth;
    } cases[] = {{{"render", "game.prg", "1"}, 4}, {{"sheet", "game.prg"}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        const RunResult result = Run(c.command + QStringList{"-o", "out.png"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::uint8_t> png = ReadBytes(Path("out.png"));
        ASSERT_GT(png.size(), 26u);
        // The header chunk: width, height, bit depth, colour type (3: palette).
        EXPECT_EQ(png[24], c.bitDepth);
        EXPECT_EQ(png[25], 3);
    }
}

TEST_F(ZqLevelsRenderTest, RenderUsesTheTilesOfTheFolderGiven)
{
    QDir(folder.path()).mkdir("tiles");
    for (int tile = 0; tile < TileCount; ++tile) {
        QImage picture(TileWidth, TileHeight, QImage::Format_RGB888);
        // Every tile gets its own colour and a white pixel on the diagonal: tile 2 has hue 100,
        // value 140 and its mark at (2, 2). A mixed-up or shifted tile therefore changes the
        // picture.
        picture.fill(QColor::fromHsv(tile * 50, 200, 100 + tile * 20));
        picture.setPixelColor(tile, tile, Qt::white);
        ASSERT_TRUE(picture.save(Path("tiles/") + TileFileNames[tile], "BMP"));
    }
    WriteBytes(Path("game.prg"), SampleGame());
    const RunResult result = Run({"render", "game.prg", "3", "--tiles", "tiles", "-o", "level.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QImage rendered = RenderedPicture(Path("level.png"));
    EXPECT_TRUE(rendered == EditorPicture(SampleGame(), 3, Path("tiles")));
    // Guards the check above: a match would prove nothing about --tiles if these tiles looked like
    // the shipped ones.
    EXPECT_FALSE(rendered == EditorPicture(SampleGame(), 3, QStringLiteral(ZQ_DATA_DIR)));

    // A missing or damaged tile fails as the editor's tile loading fails, named with its folder, and
    // no picture is written.
    QFile::remove(Path("tiles/ALFAL.BMP"));
    // Written to a new name, because level.png already exists from the run that succeeded.
    const RunResult missing = Run({"render", "game.prg", "3", "--tiles", "tiles", "-o", "other.png"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "zq-levels: tiles/ALFAL.BMP: Cannot open file ALFAL.BMP\n");
    EXPECT_FALSE(QFileInfo::exists(Path("other.png")));
    // ALFAL.BMP is still gone at this point, so the message expected below also relies on KEK.BMP
    // being loaded before it.
    WriteText(Path("tiles/KEK.BMP"), "not a bitmap");
    const RunResult damaged = Run({"render", "game.prg", "3", "--tiles", "tiles", "-o", "other.png"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.err, "zq-levels: tiles/KEK.BMP: Bitmap image is not valid\n");
    EXPECT_FALSE(QFileInfo::exists(Path("other.png")));

    const RunResult noFolder = Run({"render", "game.prg", "3", "--tiles", "nowhere", "-o", "other.png"});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.err, "zq-levels: nowhere: File not found\n");
}

// The sheet of tiles of a folder is the editor's sheet of them, as a palette image while the tiles and
// the sheet's own colours are at most 256 together, else as RGB.
TEST_F(ZqLevelsRenderTest, SheetOfTheTilesGivenIsTheEditorsSheetWithFewOrManyColours)
{
    WriteBytes(Path("game.prg"), SampleGame());
    const struct {
        const char* name;
        int coloursInEmpty;   // besides the tiles' one colour each, in the tile every level shows
        int colourType;       // 3 palette, 2 RGB
    } cases[] = {{"one colour a tile", 0, 3}, {"259 colours", 250, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Path("tiles")).removeRecursively();
        QDir(folder.path()).mkdir("tiles");
        for (int tile = 0; tile < TileCount; ++tile) {
            QImage picture(TileWidth, TileHeight, QImage::Format_RGB888);
            picture.fill(QColor::fromHsv(tile * 50, 200, 100 + tile * 20));
            if (tile == tileEmpty)
                for (int at = 0; at < c.coloursInEmpty; ++at)
                    picture.setPixelColor(at % TileWidth, at / TileWidth, QColor(at, 255 - at, at / 2));
            ASSERT_TRUE(picture.save(Path("tiles/") + TileFileNames[tile], "BMP"));
        }
        const RunResult result = Run({"sheet", "game.prg", "--tiles", "tiles", "-o", "all.png"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadBytes(Path("all.png")).at(25), c.colourType);
        TileSet tiles;
        LoadTiles(tiles, QFile::encodeName(Path("tiles")).toStdString());
        EXPECT_TRUE(RenderedPicture(Path("all.png"))
                    == DrawLevelSheet(tiles, DecodeProgram(SampleGame()).levels).convertToFormat(QImage::Format_RGB32));
    }
}

// Tiles far larger than a tile are refused, named, before they take their memory; the editor still
// draws them (clipped to their cells).
TEST_F(ZqLevelsRenderTest, TilesFarLargerThanATileAreRefusedWithTheirName)
{
    QDir(folder.path()).mkdir("tiles");
    for (const char* tile : TileFileNames)
        QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + tile, Path("tiles/") + tile);
    WriteBytes(Path("game.prg"), SampleGame());
    const struct {
        std::uint32_t width, height;
        const char* refusal;   // empty: drawn
    } sizes[] = {
        {4096, 4096, "Tile too large (4096 by 4096 pixels, at most 224 by 128)"},
        {225, 16, "Tile too large (225 by 16 pixels, at most 224 by 128)"},
        {28, 129, "Tile too large (28 by 129 pixels, at most 224 by 128)"},
        {224, 128, ""},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " by " + std::to_string(size.height));
        WriteBytes(Path("tiles/KEK.BMP"), RunLengthBitmap(size.width, size.height));
        for (const QStringList& command : {QStringList{"render", "game.prg", "3"}, QStringList{"sheet", "game.prg"}}) {
            const RunResult result = Run(command + QStringList{"--tiles", "tiles/", "-o", "out.png"});
            if (*size.refusal) {
                EXPECT_EQ(result.exitCode, 1);
                EXPECT_EQ(result.err, std::string("zq-levels: tiles/KEK.BMP: ") + size.refusal + "\n");
                EXPECT_FALSE(QFileInfo::exists(Path("out.png")));
            } else {
                EXPECT_EQ(result.exitCode, 0) << result.err;
                EXPECT_EQ(result.err, "");
            }
            QFile::remove(Path("out.png"));
        }
    }
    // A top-down bitmap stores its height negative; it is as tall as the number says.
    WriteBytes(Path("tiles/KEK.BMP"), TopDownBitmap(28, 4096));
    for (const QStringList& command : {QStringList{"render", "game.prg", "3"}, QStringList{"sheet", "game.prg"}}) {
        const RunResult result = Run(command + QStringList{"--tiles", "tiles/", "-o", "out.png"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "zq-levels: tiles/KEK.BMP: Tile too large (28 by 4096 pixels, at most 224 by 128)\n");
        EXPECT_FALSE(QFileInfo::exists(Path("out.png")));
    }

    WriteBytes(Path("tiles/KEK.BMP"), RunLengthBitmap(4096, 4096));
    TileSet tiles;
    LoadTiles(tiles, QFile::encodeName(Path("tiles")).toStdString());
    EXPECT_EQ(tiles[tileBlue].size(), QSize(4096, 4096));
}

} // namespace
} // namespace zq::test

namespace zq::test {
namespace {

QPoint PlaceOnSheet(int level)
{
    const SheetPoint place = SheetPlace(level);
    return {place.x, place.y};
}

QImage SheetPlayfield(const QImage& sheet, int level)
{
    return sheet.copy(QRect(PlaceOnSheet(level) + QPoint(0, CaptionHeight),
                            QSize(PlayfieldWidth, PlayfieldHeight)));
}

QImage SheetCaption(const QImage& sheet, int level)
{
    return sheet.copy(QRect(PlaceOnSheet(level), QSize(PlayfieldWidth, CaptionHeight)));
}

TEST_F(ZqLevelsRenderTest, SheetDrawsEveryLevelAsRenderDoesUnderItsNumberAndName)
{
    const auto game = SampleGame();
    LevelSet renamed = DecodeProgram(game).levels;
    // Index 4 is level 5, the one level exempted in the caption comparison at the end.
    renamed.LevelNames[4] = "NEW 5";
    WriteBytes(Path("game.prg"), game);
    WriteBytes(Path("renamed.prg"), EncodeProgram(renamed, false));

    const RunResult result = Run({"sheet", "game.prg", "-o", "all.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const QImage sheet = RenderedPicture(Path("all.png"));
    // Eight columns by four rows, with a 16 pixel gap after each cell and one more at the left and
    // top: 3728 by 1712 pixels.
    ASSERT_EQ(sheet.size(), QSize(8 * (448 + 16) + 16, 4 * (24 + 384 + 16) + 16));
    EXPECT_EQ(sheet.pixel(0, 0), SheetGround);
    for (int level = 1; level <= LevelCount; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(SheetPlayfield(sheet, level) == EditorPicture(game, level, QStringLiteral(ZQ_DATA_DIR)));
        // Every caption is written, and the numbers tell them apart.
        const QImage caption = SheetCaption(sheet, level);
        int written = 0;
        // Counts pixels of exactly the caption colour; blended edges of letters do not count.
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                written += caption.pixel(x, y) == CaptionColour;
        EXPECT_GT(written, 0);
        // Looking back at lower levels compares each pair once.
        for (int other = 1; other < level; ++other)
            EXPECT_FALSE(caption == SheetCaption(sheet, other)) << "the same caption as level " << other;
    }

    // Renaming a level changes its caption and nothing else.
    ASSERT_EQ(Run({"sheet", "renamed.prg", "-o", "renamed.png"}).exitCode, 0);
    const QImage renamedSheet = RenderedPicture(Path("renamed.png"));
    for (int level = 1; level <= LevelCount; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(SheetPlayfield(renamedSheet, level) == SheetPlayfield(sheet, level));
        // Checks both directions: the caption of level 5 has to differ, and the other 31 have to
        // stay the same.
        EXPECT_EQ(SheetCaption(renamedSheet, level) == SheetCaption(sheet, level), level != 5);
    }
}

} // namespace
} // namespace zq::test
