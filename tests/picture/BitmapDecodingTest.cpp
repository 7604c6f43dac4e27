// The bitmap decoding without the window toolkit reads every bitmap as the toolkit's reader did when the
// tiles were read through it: the same pixels, the same failures. The toolkit's reader is the reference.
#include "picture/BitmapDecoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "platform/Failure.h"

namespace zq::test {
namespace {

// The span borrows the array's bytes, so the array must outlive it and stay unchanged while it is
// in use. The cast is needed because Qt hands the bytes out as char.
std::span<const std::uint8_t> BytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// A picture or the failure that reading it gave.
struct Outcome {
    // Empty when the bitmap was read. Otherwise it holds the message and the picture stays null,
    // so two failed readings have equal pictures and differ only in this text.
    std::string failure;
    QImage picture;
};

// The reading the tiles had before: the checks of the headers, then the toolkit's bitmap reader.
Outcome ReadThroughToolkit(const QByteArray& bytes)
{
    // These messages are compared word for word with what ReadBitmap throws, so a changed wording
    // there must be changed here too.
    switch (CheckBitmapBytes(BytesOf(bytes))) {
    case BitmapCheck::NotABitmap: return {"Bitmap image is not valid", {}};
    case BitmapCheck::CutShort: return {"Stream read error", {}};
    case BitmapCheck::Complete: break;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // The size comes from the header, so an oversized bitmap is turned down before read() makes
    // room for its pixels. When the header gives no size, width and height are -1, pass this test,
    // and the null image below reports the failure.
    if (size.width() > MaxBitmapSide || size.height() > MaxBitmapSide)
        return {"Tile too large (" + std::to_string(size.width()) + " by " + std::to_string(size.height()) +
                    " pixels, at most 4096 by 4096)",
                {}};
    const QImage image = reader.read();
    if (image.isNull())
        return {"Bitmap image is not valid", {}};
    // QImage compares formats as well as pixels. Palette and 16-bit pictures must therefore be
    // brought to the one format that ReadWithoutToolkit builds.
    return {"", image.convertToFormat(QImage::Format_RGB32)};
}

Outcome ReadWithoutToolkit(const QByteArray& bytes)
{
    try {
        PixelBuffer picture = ReadBitmap(BytesOf(bytes));
        QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) image.setPixel(x, y, picture.At(x, y));
        return {"", image};
    } catch (const Failure& failure) {
        // Only a Failure counts as an outcome to compare; another exception type would leave this
        // function and fail the test.
        return {failure.what(), {}};
    }
}

void ExpectReadAlike(const QByteArray& bytes, const std::string& what)
{
    const Outcome expected = ReadThroughToolkit(bytes);
    const Outcome read = ReadWithoutToolkit(bytes);
    EXPECT_EQ(read.failure, expected.failure) << what;
    // The quick way out, also taken when both pictures are null. The loops below run only to name
    // the first pixel that differs, and need the sizes to be equal first. A failed ASSERT leaves
    // this function alone, so the caller goes on to its next bitmap.
    if (read.picture == expected.picture)
        return;
    ASSERT_EQ(read.picture.size(), expected.picture.size()) << what;
    for (int y = 0; y < read.picture.height(); ++y)
        for (int x = 0; x < read.picture.width(); ++x)
            ASSERT_EQ(read.picture.pixel(x, y), expected.picture.pixel(x, y)) << what << ": at " << x << "," << y;
}

// Appends the low bytes of the value, lowest first, as the bitmap format stores numbers. A height
// of -3 cast to unsigned and put with size 4 gives FD FF FF FF.
void Put(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.append(char(value >> (8 * i)));
}

struct Layout {
    std::uint32_t infoSize;
    int width;
    // Negative for a bitmap whose rows are stored from the top down.
    int height;
    std::uint32_t bitCount;
    // 0 is plain pixels, 1 is runs of 8-bit pixels, 2 is runs of 4-bit pixels, and 3 is colours
    // picked out by masks.
    std::uint32_t compression;
    std::uint32_t coloursUsed;
    std::array<std::uint32_t, 4> masks;   // red, green, blue, alpha
    int pixelOffsetShift;                 // from the end of the palette
};

// A bitmap of the layout with random palette and pixel bytes, long enough for every reading.
QByteArray MakeBitmap(const Layout& l, std::mt19937& random)
{
    QByteArray info;
    Put(info, l.infoSize, 4);
    if (l.infoSize == 12) {
        // The 12-byte header has 16-bit sides and ends after the bit count: 4 + 2 + 2 + 2 + 2
        // bytes.
        Put(info, std::uint32_t(l.width), 2), Put(info, std::uint32_t(l.height), 2);
        Put(info, 1, 2), Put(info, l.bitCount, 2);
    } else {
        Put(info, std::uint32_t(l.width), 4), Put(info, std::uint32_t(l.height), 4);
        Put(info, 1, 2), Put(info, l.bitCount, 2);
        Put(info, l.compression, 4), Put(info, 0, 4), Put(info, 2835, 4), Put(info, 2835, 4);
        Put(info, l.coloursUsed, 4), Put(info, 0, 4);
        if (l.infoSize >= 52 || l.compression == 3)
            for (int i = 0; i < (l.infoSize >= 56 ? 4 : 3); ++i) Put(info, l.masks[std::size_t(i)], 4);
    }
    while (info.size() < qsizetype(l.infoSize)) info.append('\0');
    const bool separateMasks = l.infoSize == 40 && l.compression == 3;
    QByteArray palette;
    if (l.bitCount <= 8) {
        // No colour count means a full palette, 16 entries for 4 bits. A count of 300 is cut to
        // 256 entries, while the header still says 300. With a count of 1 or 3, random pixels can
        // name colours past the palette's end, and both readers must agree on those too.
        const std::uint32_t colours = std::min<std::uint32_t>(l.coloursUsed ? l.coloursUsed : 1u << l.bitCount, 256);
        for (std::uint32_t i = 0; i < colours * (l.infoSize == 12 ? 3 : 4); ++i) palette.append(char(random()));
    }
    QByteArray pixels;
    const int height = l.height < 0 ? -l.height : l.height;
    if (l.compression == 1 || l.compression == 2) {
        // Every row wholly covered by runs and literal pixels, the last run often too long for it (the
        // toolkit's reader leaves what no command reaches undefined).
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < l.width;) {
                const int left = l.width - x;
                // Literal pixels need a count of at least 3, since 0, 1 and 2 after a zero byte
                // are commands: end of row, end of bitmap and move. With 5 pixels left the count
                // is 3 to 5, so literals stay inside the row.
                if (random() % 3 == 0 && left >= 3) {
                    const int count = 3 + int(random() % std::uint32_t(left - 2));
                    pixels.append('\0').append(char(count));
                    // Two 4-bit pixels share a byte, so 5 pixels take 3 bytes. The loop below then
                    // writes 4, because literal data is padded to an even length.
                    const int bytes = l.compression == 1 ? count : (count + 1) / 2;
                    for (int b = 0; b < bytes + (bytes % 2); ++b) pixels.append(char(random()));
                    x += count;
                } else {
                    // A run may pass the row's end by up to 3 pixels.
                    const int count = 1 + int(random() % std::uint32_t(left + 3));
                    pixels.append(char(count)).append(char(random()));
                    x += count;
                }
            }
            if (row + 1 < height || random() % 2)
                pixels.append('\0').append('\0');
        }
        // The end-of-bitmap command is left out only when the bytes already end in two zeros, and
        // then only by chance.
        if (random() % 2 || pixels.endsWith(QByteArray("\0\0", 2)) == false)
            pixels.append('\0').append('\1');
    } else {
        // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 +
        // 31) / 32 * 4 gives 16 bytes.
        const int stride = (l.width * int(l.bitCount) + 31) / 32 * 4;
        for (int i = 0; i < stride * height; ++i) pixels.append(char(random()));
    }
    for (int i = 0; i < 64; ++i) pixels.append(char(random()));   // slack for an offset moved forward

    const std::uint32_t paletteEnd = std::uint32_t(14 + info.size() + (separateMasks ? 12 : 0) + palette.size());
    // The 14 above is the file header's length. The shift must match the filler bytes added after
    // the palette, or the offset would miss the first pixel.
    const std::uint32_t offset = std::uint32_t(std::int64_t(paletteEnd) + l.pixelOffsetShift);
    QByteArray file("BM");
    Put(file, std::uint32_t(paletteEnd + pixels.size()), 4), Put(file, 0, 4), Put(file, offset, 4);
    file += info;
    if (separateMasks)
        for (int i = 0; i < 3; ++i) Put(file, l.masks[std::size_t(i)], 4);
    file += palette;
    // Bytes between the palette and the pixels, when the offset says so.
    for (int i = 0; i < l.pixelOffsetShift; ++i) file.append(char(random()));
    return file + pixels;
}

TEST(ReadBitmap, ReadsEveryLayoutAsTheToolkitsReaderDid)
{
    // The fixed seed gives the same bitmaps on every run, so a reported case can be repeated.
    std::mt19937 random(20261231);
    const std::array<std::uint32_t, 4> plainMasks{};
    // Besides the usual 5-6-5, 5-5-5 and 8-bit masks, there are 10-bit colours, an empty red mask,
    // and colours only 1 to 3 bits wide. Some masks lie wholly above the 16 bits of a small pixel.
    const std::array<std::array<std::uint32_t, 4>, 6> bitfieldMasks{{
        {0xF800, 0x07E0, 0x001F, 0},
        {0x7C00, 0x03E0, 0x001F, 0x8000},
        {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
        {0x3FF00000, 0x000FFC00, 0x000003FF, 0},
        {0, 0x0F, 0xF0000000, 0},
        {0x1, 0x6, 0x38, 0},
    }};
    int cases = 0;
    for (const std::uint32_t infoSize : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        for (const std::uint32_t bitCount : {1u, 4u, 8u, 16u, 24u, 32u})
            for (const std::uint32_t compression : {0u, 1u, 2u, 3u}) {
                if (compression == 1 && bitCount != 8) continue;
                if (compression == 2 && bitCount != 4) continue;
                if (compression == 3 && bitCount != 16 && bitCount != 32) continue;
                if (infoSize == 12 && compression != 0) continue;
                for (const int width : {1, 2, 3, 5, 8, 13})
                    for (const int height : {1, 4, -3}) {
                        // The short header's height is an unsigned 16-bit field, so it cannot say
                        // that rows run from the top.
                        if (infoSize == 12 && height < 0) continue;
                        // The format allows no top-down rows with run compression.
                        if (height < 0 && (compression == 1 || compression == 2)) continue;
                        for (const std::uint32_t coloursUsed : {0u, 1u, 3u, 300u})
                            for (const int shift : {0, 6}) {
                                const std::size_t maskCase = std::size_t(random()) % bitfieldMasks.size();
                                // Longer headers carry masks even when the compression does not
                                // call for them, so both readers are also compared on that.
                                const Layout layout{infoSize, width, height, bitCount, compression, coloursUsed,
                                                    compression == 3 || infoSize >= 52 ? bitfieldMasks[maskCase] : plainMasks,
                                                    shift};
                                const QByteArray bitmap = MakeBitmap(layout, random);
                                ExpectReadAlike(bitmap, "header " + std::to_string(infoSize) + ", " +
                                                            std::to_string(bitCount) + " bits, compression " +
                                                            std::to_string(compression) + ", " + std::to_string(width) +
                                                            " by " + std::to_string(height) + ", colours " +
                                                            std::to_string(coloursUsed) + ", offset +" + std::to_string(shift));
                                ++cases;
                            }
                    }
            }
    // Guards against a skip rule that empties the sweep; the loops as they stand make 8640
    // bitmaps.
    EXPECT_GT(cases, 1000);
}

TEST(ReadBitmap, ReadsTheShippedTilesAndDamagedOnesAsTheToolkitsReaderDid)
{
    for (const char* name : {"URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP"}) {
        QFile file(QString(ZQ_DATA_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray tile = file.readAll();
        ExpectReadAlike(tile, name);
        // Seeded anew for each tile, so its damage does not depend on the tiles before it.
        std::mt19937 random(20261231);
        for (int round = 0; round < 300; ++round) {
            // Writing to the copy detaches it from the tile, so each round starts from undamaged
            // bytes.
            QByteArray damaged = tile;
            // Up to 8 bytes change, among the 14 of the file header and the 40 that follow. A draw
            // may repeat a place or a value, so some rounds damage less.
            const int changes = 1 + int(random() % 8);
            for (int i = 0; i < changes; ++i) {
                // The headers, where a change matters; damaged pixel bytes are only other colours.
                damaged[qsizetype(random() % 54)] = char(random());
            }
            ExpectReadAlike(damaged, std::string(name) + " damaged, round " + std::to_string(round));
        }
    }
}

} // namespace
} // namespace zq::test
