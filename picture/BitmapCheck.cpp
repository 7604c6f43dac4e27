/*
 * Decides from the bytes alone, without decoding a pixel, whether a bitmap's headers make sense
 * and its pixels are all there. The length is checked before each group of header reads, as the
 * read helpers check nothing themselves. The pixel data is then measured: by its row size when
 * uncompressed, by walking its commands when run-length encoded. Sizes are held in 64 bits, so
 * that no sum or product of header values overflows.
 */
#include "picture/BitmapCheck.h"

#include <cstdint>

namespace zq {

namespace {

enum Compression : std::uint32_t { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3 };

constexpr std::int64_t FileHeaderSize = 14;

// The caller must have made sure that at + 1 lies inside b.
std::uint32_t ReadU16(std::span<const std::uint8_t> b, std::int64_t at)
{
    return std::uint32_t(b[static_cast<std::size_t>(at)]) | std::uint32_t(b[static_cast<std::size_t>(at + 1)]) << 8;
}

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::int64_t at)
{
    return ReadU16(b, at) | ReadU16(b, at + 2) << 16;
}

bool IsKnownInfoHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

// Walks run-length encoded pixel data from offset: complete when an end-of-bitmap command or the
// end of the last line is reached inside the bytes, cut short when the bytes run out first.
BitmapCheck CheckRunLengthData(std::span<const std::uint8_t> b, std::int64_t offset, std::int64_t height, bool fourBit)
{
    const std::int64_t size = static_cast<std::int64_t>(b.size());
    std::int64_t at = offset;
    std::int64_t linesDone = 0;
    while (linesDone < height) {
        if (at + 2 > size) return BitmapCheck::CutShort;
        const std::uint8_t count = b[static_cast<std::size_t>(at)];
        const std::uint8_t command = b[static_cast<std::size_t>(at + 1)];
        at += 2;
        if (count != 0) continue;   // a run of one value
        if (command == 0) {
            ++linesDone;
        } else if (command == 1) {
            return BitmapCheck::Complete;
        } else if (command == 2) {
            if (at + 2 > size) return BitmapCheck::CutShort;
            // A delta holds a step right and a step down; only the step down matters here, as
            // lines are what is counted.
            linesDone += b[static_cast<std::size_t>(at + 1)];
            at += 2;
        } else {
            // Literal pixels, padded to a whole number of 16-bit words.
            std::int64_t literalBytes = fourBit ? (command + 1) / 2 : command;
            // Five literal pixels take 5 bytes, or 3 in the 4-bit form, and fill 6 or 4 with the
            // padding.
            literalBytes += literalBytes % 2;
            if (at + literalBytes > size) return BitmapCheck::CutShort;
            at += literalBytes;
        }
    }
    return BitmapCheck::Complete;
}

} // namespace

BitmapCheck CheckBitmapBytes(std::span<const std::uint8_t> b)
{
    const std::int64_t size = static_cast<std::int64_t>(b.size());
    if (size < 2 || b[0] != 'B' || b[1] != 'M') return BitmapCheck::NotABitmap;
    // These 18 bytes reach to the end of the info header's size field, which is read next.
    if (size < FileHeaderSize + 4) return BitmapCheck::CutShort;

    const std::int64_t pixelOffset = ReadU32(b, 10);
    const std::uint32_t infoSize = ReadU32(b, FileHeaderSize);
    if (!IsKnownInfoHeaderSize(infoSize)) return BitmapCheck::NotABitmap;
    if (size < FileHeaderSize + infoSize) return BitmapCheck::CutShort;

    const std::int64_t at = FileHeaderSize + 4;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = biRgb;
    if (infoSize == 12) {
        width = ReadU16(b, at);
        height = ReadU16(b, at + 2);
        planes = ReadU16(b, at + 4);
        bitCount = ReadU16(b, at + 6);
    } else {
        // The dimensions are signed here: a negative height marks rows stored top first. Negating
        // it later in 64 bits holds even for the smallest 32-bit value.
        width = std::int32_t(ReadU32(b, at));
        height = std::int32_t(ReadU32(b, at + 4));
        planes = ReadU16(b, at + 8);
        bitCount = ReadU16(b, at + 10);
        compression = ReadU32(b, at + 12);
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;

    if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide || planes != 1)
        return BitmapCheck::NotABitmap;
    switch (compression) {
    case biRgb:
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
            return BitmapCheck::NotABitmap;
        break;
    case biRle8:
        // Run-length commands move upwards from the bottom row, so the format has no top-down
        // form.
        if (bitCount != 8 || topDown) return BitmapCheck::NotABitmap;
        break;
    case biRle4:
        if (bitCount != 4 || topDown) return BitmapCheck::NotABitmap;
        break;
    case biBitfields:
        if (bitCount != 16 && bitCount != 32) return BitmapCheck::NotABitmap;
        break;
    default:
        return BitmapCheck::NotABitmap;
    }
    if (pixelOffset < FileHeaderSize + infoSize) return BitmapCheck::NotABitmap;

    if (compression == biRle8 || compression == biRle4)
        return CheckRunLengthData(b, pixelOffset, height, compression == biRle4);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, 16 bytes.
    const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
    return size >= pixelOffset + stride * height ? BitmapCheck::Complete : BitmapCheck::CutShort;
}

} // namespace zq
