/*
 * Checks how bitmap bytes become tile pictures and which failure text comes out when they cannot.
 * The DecodeBitmap tests build files byte by byte with MakeBitmap, let Qt save them or damage a
 * real one, and hand the bytes over in memory. The LoadTilesTest tests read named files from a
 * folder instead, and several of them change those files before loading. Shipped tiles are
 * compared with what Qt's own reader makes of them.
 */
#include "view/Tiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

#include "ViewTestSupport.h"
#include "platform/Failure.h"

namespace {

using zq::testing::Plain;

const std::string NotValid = "Bitmap image is not valid";
const std::string ReadError = "Stream read error";

// Bitmap files store the low byte first: 2835, which is 0x0B13, becomes 13 0B.
void PutU16(QByteArray& bytes, std::uint32_t value)
{
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void PutU32(QByteArray& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

// The defaults describe the 24-bit picture in Pixels24, so a test changes just the fields it is
// about. Height is signed because a negative one means that the top row is stored first.
struct BitmapHeader {
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t infoSize = 40;
    std::optional<std::uint32_t> pixelOffset;   // default: right after the header and palette
};

// A Windows bitmap file built by hand: file header, a 40-byte info header, palette, pixel bytes.
QByteArray MakeBitmap(const BitmapHeader& h, const QByteArray& palette, const QByteArray& pixels)
{
    QByteArray info;
    PutU32(info, h.infoSize);
    PutU32(info, std::uint32_t(h.width));
    // The cast keeps the bit pattern, so a height of -2 is written as FE FF FF FF.
    PutU32(info, std::uint32_t(h.height));
    PutU16(info, h.planes);
    PutU16(info, h.bitCount);
    PutU32(info, h.compression);
    PutU32(info, std::uint32_t(pixels.size()));
    PutU32(info, 2835);
    PutU32(info, 2835);
    PutU32(info, std::uint32_t(palette.size() / 4));
    PutU32(info, 0);
    // Cuts or pads the header to the size it declares. With 20 it ends right after the compression
    // field, and the offset worked out below still matches the bytes.
    info.resize(h.infoSize, '\0');

    // The default is 54 without a palette and 62 with the two-entry one. A given offset changes
    // only this field; the pixel bytes stay where they are.
    const std::uint32_t offset = h.pixelOffset.value_or(std::uint32_t(14 + info.size() + palette.size()));
    QByteArray file("BM");
    PutU32(file, std::uint32_t(14 + info.size() + palette.size() + pixels.size()));
    PutU32(file, 0);
    PutU32(file, offset);
    return file + info + palette + pixels;
}

// A 2 by 2 picture, bottom row first: blue, green / red, white (each row padded to 8 bytes).
const QByteArray Pixels24 = QByteArray::fromHex("ff0000" "00ff00" "0000" "0000ff" "ffffff" "0000");
// Two palette entries (blue, green, red, reserved): black and white.
const QByteArray BlackWhite = QByteArray::fromHex("00000000" "ffffff00");

QByteArray SavedBy(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Only zq::Failure is turned into text. Any other exception leaves this function and fails the
// test that called it.
std::string FailureOf(const QByteArray& bytes)
{
    try {
        zq::DecodeBitmap(bytes);
    } catch (const zq::Failure& failure) {
        return failure.what();
    }
    return "";
}

TEST(DecodeBitmap, ReadsWellFormedBitmapsOfEveryLayoutUsed)
{
    const QImage twoByTwo = zq::DecodeBitmap(MakeBitmap({}, {}, Pixels24));
    ASSERT_EQ(twoByTwo.size(), QSize(2, 2));
    EXPECT_EQ(twoByTwo.pixel(0, 1), qRgb(0, 0, 255));   // the first stored row is the bottom one
    EXPECT_EQ(twoByTwo.pixel(1, 0), qRgb(255, 255, 255));

    BitmapHeader topDown;
    topDown.height = -2;
    // The same bytes as before, but now the first stored row is the top one, so blue moves from
    // (0, 1) to (0, 0).
    EXPECT_EQ(zq::DecodeBitmap(MakeBitmap(topDown, {}, Pixels24)).pixel(0, 0), qRgb(0, 0, 255));

    // Run-length encoded 8-bit: a run of two black, end of line, a run of two white, end of bitmap.
    BitmapHeader rle;
    rle.bitCount = 8;
    rle.compression = 1;
    const QImage runs = zq::DecodeBitmap(MakeBitmap(rle, BlackWhite, QByteArray::fromHex("0200" "0000" "0201" "0001")));
    ASSERT_EQ(runs.size(), QSize(2, 2));
    EXPECT_EQ(runs.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(runs.pixel(1, 0), qRgb(255, 255, 255));
    // Ending after the last line without the end-of-bitmap command is complete too.
    EXPECT_NO_THROW(zq::DecodeBitmap(MakeBitmap(rle, BlackWhite, QByteArray::fromHex("0200" "0000" "0201" "0000"))));

    // Five pixels a row force padding: a one-byte row at 1 bit a pixel and a five-byte row at 8
    // bits grow to four and eight bytes. Whatever the stored depth, the decoder answers in RGB32.
    const QImage source = Plain(5, 3, qRgb(10, 20, 30));
    for (QImage::Format format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB32}) {
        const QImage decoded = zq::DecodeBitmap(SavedBy(source.convertToFormat(format), "BMP"));
        EXPECT_EQ(decoded.size(), QSize(5, 3)) << format;
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32) << format;
    }
}

// A run of literal pixels is padded to an even number of bytes; the padding byte is no command. Read as
// one, it would end the first line early and leave the second one cut short.
TEST(DecodeBitmap, OddLiteralRunsAreFollowedByTheirPaddingByte)
{
    // Three one-byte pixels take three bytes, and five half-byte pixels also take three with the
    // last half unused, so both runs need a padding byte. In the 4-bit file 05 11 then paints five
    // pixels of entry 1.
    const struct {
        const char* name;
        std::uint16_t bitCount;
        std::uint32_t compression;
        int width;
        const char* pixels;   // literal bottom row (white, black, white, ...), end of line, top row white
    } cases[] = {
        {"8-bit, three pixels", 8, 1, 3, "0003" "010001" "00" "0000" "0301" "0001"},
        {"4-bit, five pixels", 4, 2, 5, "0005" "101010" "00" "0000" "0511" "0001"},
    };
    for (const auto& c : cases) {
        BitmapHeader rle;
        rle.width = c.width;
        rle.bitCount = c.bitCount;
        rle.compression = c.compression;
        const QByteArray bitmap = MakeBitmap(rle, BlackWhite, QByteArray::fromHex(c.pixels));
        ASSERT_EQ(FailureOf(bitmap), "") << c.name;
        const QImage image = zq::DecodeBitmap(bitmap);
        ASSERT_EQ(image.size(), QSize(c.width, 2)) << c.name;
        EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255)) << c.name;
        EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0)) << c.name;
        EXPECT_EQ(image.pixel(c.width - 1, 0), qRgb(255, 255, 255)) << c.name;
    }
}

TEST(DecodeBitmap, TellsANonBitmapFromOneThatEndsTooEarly)
{
    BitmapHeader zeroWidth;
    zeroWidth.width = 0;
    BitmapHeader twoPlanes;
    twoPlanes.planes = 2;
    BitmapHeader sevenBits;
    sevenBits.bitCount = 7;
    BitmapHeader jpeg;
    jpeg.compression = 4;
    BitmapHeader oddHeader;
    oddHeader.infoSize = 20;
    BitmapHeader huge;
    // Larger than the decoder accepts, so it must be refused as invalid and not reported as
    // lacking pixels.
    huge.width = 100000;
    huge.height = 100000;
    BitmapHeader rle8;
    rle8.bitCount = 8;
    rle8.compression = 1;
    BitmapHeader rleTopDown = rle8;
    rleTopDown.height = -2;
    BitmapHeader farPixels;
    // Past the end of the file, which counts as ending too early. The offset of 20 below points
    // into the headers and is invalid instead.
    farPixels.pixelOffset = 1000000;
    BitmapHeader pixelsInHeader;
    pixelsInHeader.pixelOffset = 20;

    // 70 bytes: 14 of file header, 40 of info header and 16 of pixels. The cuts below at 14, 30
    // and 54 fall after the first, inside the second and just before the pixels.
    const QByteArray good = MakeBitmap({}, {}, Pixels24);
    const struct {
        const char* name;
        QByteArray bytes;
        std::string failure;
    } cases[] = {
        {"empty file", {}, NotValid},
        {"text", "This is no picture at all.\n", NotValid},
        {"a PNG", SavedBy(Plain(28, 16, qRgb(1, 2, 3)), "PNG"), NotValid},
        {"zero width", MakeBitmap(zeroWidth, {}, {}), NotValid},
        {"two planes", MakeBitmap(twoPlanes, {}, Pixels24), NotValid},
        {"seven bits a pixel", MakeBitmap(sevenBits, {}, Pixels24), NotValid},
        {"JPEG inside", MakeBitmap(jpeg, {}, Pixels24), NotValid},
        {"unknown info header", MakeBitmap(oddHeader, {}, Pixels24), NotValid},
        {"absurd size", MakeBitmap(huge, {}, Pixels24), NotValid},
        {"run lengths top-down", MakeBitmap(rleTopDown, BlackWhite, QByteArray::fromHex("0001")), NotValid},
        {"pixels inside the header", MakeBitmap(pixelsInHeader, {}, Pixels24), NotValid},
        {"only the letters BM", "BM", ReadError},
        {"file header only", good.left(14), ReadError},
        {"info header cut", good.left(30), ReadError},
        {"headers, no pixels", good.left(54), ReadError},
        {"last byte missing", good.chopped(1), ReadError},
        {"pixels beyond the end", MakeBitmap(farPixels, {}, Pixels24), ReadError},
        {"run lengths cut", MakeBitmap(rle8, BlackWhite, QByteArray::fromHex("0200" "0000" "02")), ReadError},
        {"literal run cut", MakeBitmap(rle8, BlackWhite, QByteArray::fromHex("0200" "0000" "0004" "0101")), ReadError},
        {"delta cut", MakeBitmap(rle8, BlackWhite, QByteArray::fromHex("0002" "01")), ReadError},
        {"complete", good, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.bytes), c.failure) << c.name;
}

TEST(DecodeBitmap, EveryShortenedTileFailsAndDamagedBytesNeverCrash)
{
    const QByteArray tile = FileBytes(ZQ_DATA_DIR "/KEK.BMP");
    // An empty file would let the loop below pass without a check and leave the random positions
    // with a remainder by zero.
    ASSERT_FALSE(tile.isEmpty());
    // Until both signature letters are there the data is no bitmap; from length 2 on it is one
    // that stops early.
    for (qsizetype length = 0; length < tile.size(); ++length)
        EXPECT_EQ(FailureOf(tile.left(length)), length < 2 ? NotValid : ReadError) << "length " << length;

    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = tile;
        const int changes = 1 + int(random() % 8);
        for (int i = 0; i < changes; ++i) {
            // Mostly the headers, where a change matters most.
            const qsizetype at = random() % 2 ? qsizetype(random() % 60) : qsizetype(random() % damaged.size());
            damaged[at] = char(random());
        }
        // Damaged data may decode or fail. Both are accepted as long as a decoded picture keeps to
        // 4096 pixels each way and nothing but zq::Failure is thrown.
        try {
            const QImage image = zq::DecodeBitmap(damaged);
            EXPECT_LE(image.width(), 4096);
            EXPECT_LE(image.height(), 4096);
        } catch (const zq::Failure&) {
        }
    }
}

class LoadTilesTest : public zq::testing::ViewFixture {
protected:
    // Read from the data folder, so changes to the working copies do not reach the reference.
    // RGB32 is the format the decoder returns, which keeps the comparison about pixels.
    static QImage ShippedTile(int index)
    {
        return QImage(QString(ZQ_DATA_DIR "/") + zq::TileFileNames[index]).convertToFormat(QImage::Format_RGB32);
    }
    static QImage Blank() { return Plain(zq::TileWidth, zq::TileHeight, qRgb(255, 255, 255)); }
};

TEST_F(LoadTilesTest, LoadsTheSevenShippedTiles)
{
    LoadTiles();
    for (int index = 0; index < zq::TileCount; ++index) {
        EXPECT_EQ(Tiles[index].size(), QSize(28, 16)) << index;
        EXPECT_EQ(Tiles[index], ShippedTile(index)) << index;
        EXPECT_NE(Tiles[index], Blank()) << index;
    }
}

// The tiles come from the folder given, whatever the working directory; a failure names the file as
// the folder holds it.
TEST_F(LoadTilesTest, TilesComeFromTheFolderGivenNotTheWorkingDirectory)
{
    ASSERT_TRUE(QDir().mkdir("other"));
    for (const char* name : zq::TileFileNames)
        ASSERT_TRUE(QFile::copy(name, QString("other/") + name)) << name;
    // Makes this file differ from its namesake in the working directory, so the pixel check below
    // tells which of the two was read.
    ASSERT_TRUE(Plain(28, 16, qRgb(0, 128, 255)).save("other/KEK.BMP", "BMP"));

    zq::LoadTiles(Tiles, QFile::encodeName(WorkFile("other")).toStdString());
    EXPECT_EQ(Tiles[zq::tileBlue].pixel(0, 0), qRgb(0, 128, 255));
    EXPECT_EQ(Tiles[zq::tileAlfal], ShippedTile(zq::tileAlfal));

    // The working directory still has its own ALFAL.BMP, so falling back to it would show as a
    // failure that never came.
    ASSERT_TRUE(QFile::remove("other/ALFAL.BMP"));
    try {
        zq::LoadTiles(Tiles, QFile::encodeName(WorkFile("other")).toStdString());
        ADD_FAILURE() << "no failure";
    } catch (const zq::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file ALFAL.BMP");
    }
}

TEST_F(LoadTilesTest, AFailingFileStopsTheLoadingThereAndLeavesTheRestBlank)
{
    const struct {
        int spoiled;
        const char* how;
        std::string failure;
    } cases[] = {
        {zq::tileAlfal, "missing", "Cannot open file ALFAL.BMP"},
        {zq::tileGrey, "missing", "Cannot open file SZURKE.BMP"},
        {zq::tileEmpty, "folder", "Cannot open file URES.BMP"},
        {zq::tileYellow, "text", NotValid},
        {zq::tileGreen, "cut short", ReadError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(zq::TileFileNames[c.spoiled]) + " " + c.how);
        const QString name = zq::TileFileNames[c.spoiled];
        const QByteArray original = FileBytes(name);
        ASSERT_TRUE(QFile::remove(name));
        if (std::string(c.how) == "folder") {
            ASSERT_TRUE(QDir().mkdir(name));
        } else if (std::string(c.how) != "missing") {
            // The file is closed and written out at the end of this block, before the tiles are
            // loaded.
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Half a file still has its signature, so it fails as cut short and not as invalid.
            file.write(std::string(c.how) == "text" ? QByteArray("not a picture\n") : original.left(original.size() / 2));
        }

        try {
            LoadTiles();
            ADD_FAILURE() << "no failure";
        } catch (const zq::Failure& failure) {
            // EXPECT, not ASSERT, here and in the loop below, so that the file is put back even
            // when a check fails.
            EXPECT_EQ(failure.what(), c.failure);
        }
        // Loading goes by index: tiles before the spoiled one are in place, that one and those
        // after it are blank.
        for (int index = 0; index < zq::TileCount; ++index)
            EXPECT_EQ(Tiles[index], index < c.spoiled ? ShippedTile(index) : Blank()) << "tile " << index;

        // At most one of the two removals finds its kind, a folder or a file, and in the missing
        // case neither does, so their results are not checked.
        QDir().rmdir(name);
        QFile::remove(name);
        QFile restored(name);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(original);
    }
}

TEST_F(LoadTilesTest, ATileKeepsTheSizeOfItsFile)
{
    ASSERT_TRUE(QFile::remove("KEK.BMP"));
    // Larger than a cell, so a loader that scaled or cropped to 28 by 16 would fail the size
    // check.
    ASSERT_TRUE(Plain(40, 20, qRgb(0, 128, 255)).save("KEK.BMP", "BMP"));
    LoadTiles();
    EXPECT_EQ(Tiles[zq::tileBlue].size(), QSize(40, 20));
    EXPECT_EQ(Tiles[zq::tileBlue].pixel(39, 19), qRgb(0, 128, 255));
    EXPECT_EQ(Tiles[zq::tileAlfal], ShippedTile(zq::tileAlfal));
}

TEST_F(LoadTilesTest, TheOpenFailureNamesTheFileExactlyAsOpened)
{
    try {
        // The path comes back with its folder part, whereas a failure from LoadTiles names the
        // bare file.
        zq::LoadBitmapFile("sub/X.BMP");
        ADD_FAILURE() << "no failure";
    } catch (const zq::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file sub/X.BMP");
    }
}

} // namespace
