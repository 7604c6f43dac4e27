/*
 * Turns the bytes of a Windows bitmap into a picture of opaque pixels. ReadBitmap runs the checks
 * in order, from CheckBitmapBytes through IsReadable to the caller's size limit, and only then
 * lets ReadPixelBuffer take memory. Up to 8 bits a pixel, the data first becomes one palette index
 * a byte in IndexedPixels and the palette is applied at the end; deeper pixels go straight to the
 * picture through three Channels. A single ByteStream carries the position from the palette on to
 * the pixels, so the order of reads matters. Refusals are thrown as Failure.
 */
#include "picture/BitmapDecoding.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/Failure.h"

namespace zq {
namespace {

enum Compression : std::uint32_t { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3 };

constexpr std::size_t FileHeaderSize = 14;

// The bytes of the file as a stream: reads past the end give nothing and say so.
class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    std::size_t Position() const { return at_; }
    // Clamping keeps at_ from passing the end, so that the subtraction in Read cannot wrap round.
    void Seek(std::size_t at) { at_ = std::min(at, bytes_.size()); }
    bool AtEnd() const { return at_ >= bytes_.size(); }

    bool Get(std::uint8_t& byte)
    {
        if (AtEnd())
            return false;
        byte = bytes_[at_++];
        return true;
    }
    // Reads count bytes into to; false, with what there was read, when fewer are left.
    bool Read(std::uint8_t* to, std::size_t count)
    {
        const std::size_t available = std::min(count, bytes_.size() - at_);
        std::memcpy(to, bytes_.data() + at_, available);
        at_ += available;
        return available == count;
    }
    std::uint32_t U16At(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    std::uint32_t U32At(std::size_t at) const { return U16At(at) | U16At(at + 2) << 16; }

private:
    std::uint32_t Byte(std::size_t at) const { return at < bytes_.size() ? bytes_[at] : 0; }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

struct InfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = biRgb;
    std::uint32_t coloursUsed = 0;
};

bool HasLongInfoHeader(std::uint32_t size)
{
    return size == 40 || size == 64 || size == 108 || size == 124;
}

// The info header as the editor's bitmap reading has always taken it: the long forms by their fields,
// every other size as the short form of 16-bit dimensions.
InfoHeader ReadInfoHeader(const ByteStream& in)
{
    InfoHeader header;
    header.size = in.U32At(FileHeaderSize);
    constexpr std::size_t at = FileHeaderSize + 4;
    if (HasLongInfoHeader(header.size)) {
        header.width = static_cast<std::int32_t>(in.U32At(at));
        header.height = static_cast<std::int32_t>(in.U32At(at + 4));
        header.planes = in.U16At(at + 8);
        header.bitCount = in.U16At(at + 10);
        header.compression = in.U32At(at + 12);
        header.coloursUsed = in.U32At(at + 28);
    } else {
        // Compression and coloursUsed keep their defaults, as the short form has no such fields.
        header.width = static_cast<std::int16_t>(in.U16At(at));
        header.height = static_cast<std::int16_t>(in.U16At(at + 2));
        header.planes = in.U16At(at + 4);
        header.bitCount = in.U16At(at + 6);
    }
    return header;
}

// Tests the header again after CheckBitmapBytes, because ReadInfoHeader takes sizes 52 and 56 as
// the short form while the check reads them as long, so the two may see different values.
bool IsReadable(const InfoHeader& h)
{
    const std::uint32_t bits = h.bitCount;
    if (!(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) || h.planes != 1 ||
        h.compression > biBitfields)
        return false;
    if (!(h.compression == biRgb || (bits == 4 && h.compression == biRle4) || (bits == 8 && h.compression == biRle8) ||
          ((bits == 16 || bits == 32) && h.compression == biBitfields)))
        return false;
    // The lowest int has no positive counterpart, and the picture's height is formed later by
    // negating in int.
    if (h.height == INT_MIN || h.width <= 0 || h.height == 0)
        return false;
    const std::uint64_t height = static_cast<std::uint64_t>(h.height < 0 ? -std::int64_t(h.height) : h.height);
    return static_cast<std::uint64_t>(h.width) * height <= std::uint64_t(16384) * 16384;
}

[[noreturn]] void NotValid()
{
    throw Failure("Bitmap image is not valid");
}

// The picture of a palette bitmap before its palette is applied: one index a byte, rows stride bytes
// apart, the top row first (for a bottom-up bitmap; a top-down one is turned over at the end).
struct IndexedPixels {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> indices;

    std::size_t RowStart(int row) const { return static_cast<std::size_t>(row) * stride; }
};

// Run-length data, into rows top first. Runs and literal pixels are cut only at the end of the bottom
// row, the last in memory, as the bitmap reading always did: a run too long for another row goes on into
// the row below it. What no command reaches shows the palette's first colour.
template <bool FourBit>
void ReadRunLengths(ByteStream& in, IndexedPixels& image)
{
    const int w = image.width;
    const int h = image.height;
    std::uint8_t* data = image.indices.data();
    // p is the index where the next pixel goes. The file starts with the bottom row, which is last
    // in memory, so p starts there and each new line moves it one row back.
    std::ptrdiff_t p = static_cast<std::ptrdiff_t>(image.RowStart(h - 1));
    const std::ptrdiff_t end = p + w;
    int x = 0;
    int y = 0;
    std::uint8_t b = 0;
    while (y < h) {
        if (!in.Get(b))
            break;
        if (b == 0) {
            // The end-of-bitmap command and running out of bytes both finish here, leaving the
            // indices not reached at 0.
            if (!in.Get(b) || b == 1) {
                y = h;
            } else if (b == 0) {   // end of line
                x = 0;
                ++y;
                // After the last line h - y - 1 is -1 and p is no valid index, but the loop ends
                // before p is used.
                p = static_cast<std::ptrdiff_t>(image.RowStart(h - y - 1));
            } else if (b == 2) {   // delta
                std::uint8_t step = 0;
                in.Get(step);
                x += step;
                step = 0;
                in.Get(step);
                y += step;
                if (static_cast<unsigned>(x) >= static_cast<unsigned>(w))
                    x = w - 1;
                if (static_cast<unsigned>(y) >= static_cast<unsigned>(h))
                    y = h - 1;
                p = static_cast<std::ptrdiff_t>(image.RowStart(h - y - 1)) + x;
            } else {   // literal pixels
                int count = b;
                if (p + count > end)
                    count = static_cast<int>(std::max<std::ptrdiff_t>(end - p, 0));
                if constexpr (FourBit) {
                    for (int i = count / 2; i > 0; --i) {
                        std::uint8_t pair = 0;
                        in.Get(pair);
                        data[p++] = pair >> 4;
                        data[p++] = pair & 0x0F;
                    }
                    if (count & 1) {
                        std::uint8_t pair = 0;
                        in.Get(pair);
                        data[p++] = pair >> 4;
                    }
                    // True when count leaves 1 or 2 over a multiple of 4, which makes an odd
                    // number of bytes: 5 or 6 pixels fill 3 bytes and need a padding byte, 7 or 8
                    // fill 4 and need none.
                    if ((((count & 3) + 1) & 2) == 2) {
                        std::uint8_t padding = 0;
                        in.Get(padding);
                    }
                } else {
                    // Unlike the 4-bit form, where a missing byte counts as zero, short literal
                    // data is refused here.
                    if (!in.Read(data + p, static_cast<std::size_t>(count)))
                        NotValid();
                    if (count & 1) {
                        std::uint8_t padding = 0;
                        in.Get(padding);
                    }
                    p += count;
                }
                x += count;
            }
        } else {   // a run
            int count = b;
            if (p + count > end)
                count = static_cast<int>(std::max<std::ptrdiff_t>(end - p, 0));
            std::uint8_t value = 0;
            in.Get(value);
            if constexpr (FourBit) {
                // The two halves of value alternate: a run of 5 with 0x12 gives 1, 2, 1, 2, 1.
                for (int i = 0; i < count; ++i)
                    data[p++] = i % 2 == 0 ? value >> 4 : value & 0x0F;
            } else {
                std::memset(data + p, value, static_cast<std::size_t>(count));
                p += count;
            }
            x += count;
        }
    }
}

// Unpacks rows of 1, 4 or 8 bits a pixel. Rows are put in from the bottom up, and when the data
// ends early the rows not read keep index 0.
void ReadUncompressedIndices(ByteStream& in, IndexedPixels& image, std::uint32_t bitCount)
{
    const std::size_t fileStride = (static_cast<std::size_t>(image.width) * bitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> row(fileStride);
    for (int y = 0; y < image.height; ++y) {
        if (!in.Read(row.data(), fileStride))
            break;
        std::uint8_t* to = image.indices.data() + image.RowStart(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
            const std::uint8_t byte = row[bit / 8];
            // The leftmost pixel sits in the highest bits. With 1 bit a pixel, x = 10 is in byte
            // 1, shifted down by 8 - 1 - 2 = 5.
            to[x] = bitCount == 8 ? byte : static_cast<std::uint8_t>((byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1));
        }
    }
}

// Takes one colour out of a pixel value and brings it to 8 bits: masked, moved down by shift, then
// multiplied by scale.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int scale = 0;

    static Channel ForMask(std::uint32_t mask)
    {
        Channel channel{mask, 0, 0};
        while (mask != 0 && (mask & 1) == 0) {
            ++channel.shift;
            mask >>= 1;
        }
        // With all 32 bits set, mask + 1 would wrap to 0 and the division below would fail.
        if (mask == 0xFFFFFFFF)
            NotValid();
        // mask is now the channel's highest value: 5 bits give 31 and a scale of 256 / 32 = 8, so
        // full intensity comes out as 31 * 8 = 248. An empty mask gives a scale of 256, but its
        // value is 0 in any case.
        channel.scale = static_cast<int>(256 / (mask + 1));
        return channel;
    }
    std::uint32_t ValueIn(std::uint32_t value) const
    {
        return ((value & mask) >> shift) * static_cast<std::uint32_t>(scale) & 0xFF;
    }
};

PixelBuffer ReadPixelBuffer(std::span<const std::uint8_t> bytes, const InfoHeader& header)
{
    ByteStream in(bytes);
    const int w = header.width;
    const int h = header.height < 0 ? -header.height : header.height;
    const std::uint32_t bits = header.bitCount;

    std::uint32_t masks[4] = {};
    // Headers of 108 bytes and more hold the masks within themselves, 40 bytes in; after a shorter
    // header they follow it.
    in.Seek(FileHeaderSize + (header.size >= 108 ? 40 : header.size));
    if (header.size >= 108 || (header.compression == biBitfields && (bits == 16 || bits == 32))) {
        for (std::uint32_t& mask : masks) {
            if (&mask == &masks[3] && header.size < 108)
                break;
            std::array<std::uint8_t, 4> value{};
            if (!in.Read(value.data(), value.size()))
                NotValid();
            mask = value[0] | value[1] << 8 | value[2] << 16 | std::uint32_t(value[3]) << 24;
        }
    }

    // The palette, if any, follows the info header; the pixels start no earlier.
    in.Seek(FileHeaderSize + header.size);
    PixelBuffer picture(w, h, OpaqueAlpha);
    if (bits <= 8) {
        const std::uint32_t colourCount = header.coloursUsed != 0 ? header.coloursUsed : 1u << bits;
        if (colourCount > 256)
            NotValid();
        // An index past the palette shows black; a two-colour picture with one colour shows white for the other.
        std::array<Pixel, 256> palette;
        palette.fill(OpaqueAlpha);
        if (bits == 1 && colourCount < 2)
            palette[1] = White;
        // The 12-byte header goes with entries of blue, green and red; the others add a fourth
        // byte, which is left out of the colour.
        const std::size_t entrySize = header.size == 12 ? 3 : 4;
        for (std::uint32_t i = 0; i < colourCount; ++i) {
            std::array<std::uint8_t, 4> entry{};
            // Reaching the end of the stream after an entry also refuses the file, since at least
            // one byte has to follow the palette.
            if (!in.Read(entry.data(), entrySize) || in.AtEnd())
                NotValid();
            palette[i] = OpaqueAlpha | Pixel(entry[2]) << 16 | Pixel(entry[1]) << 8 | entry[0];
        }
        const std::size_t pixelOffset = in.U32At(10);
        // The offset in the file header only ever moves the reading forward; one that points into
        // the palette is ignored.
        if (pixelOffset > in.Position())
            in.Seek(pixelOffset);

        IndexedPixels indexed{w, h, (static_cast<std::size_t>(w) + 3) / 4 * 4, {}};
        indexed.indices.assign(indexed.stride * static_cast<std::size_t>(h), 0);
        if (header.compression == biRle8)
            ReadRunLengths<false>(in, indexed);
        else if (header.compression == biRle4)
            ReadRunLengths<true>(in, indexed);
        else
            ReadUncompressedIndices(in, indexed, bits);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* from = indexed.indices.data() + indexed.RowStart(y);
            // The indices were filled as if the file were bottom-up, so a top-down one is turned
            // over: its first stored row is in index row h - 1 and goes to picture row 0.
            const int row = header.height < 0 ? h - 1 - y : y;
            for (int x = 0; x < w; ++x) picture.At(x, row) = palette[from[x]];
        }
        return picture;
    }

    Channel red, green, blue;
    if (header.compression == biBitfields) {
        red = Channel::ForMask(masks[0]);
        green = Channel::ForMask(masks[1]);
        blue = Channel::ForMask(masks[2]);
    } else if (bits == 16) {
        // A channel of 5 bits ends up in the top 5 of 8: red 0x7C00 moved down by 7 is 0xF8, the
        // same as blue 0x1F times 8.
        red = {0x7C00, 7, 1};
        green = {0x03E0, 2, 1};
        blue = {0x001F, 0, 8};
    } else {
        red = {0x00FF0000, 16, 1};
        green = {0x0000FF00, 8, 1};
        blue = {0x000000FF, 0, 1};
    }
    const std::size_t pixelOffset = in.U32At(10);
    if (pixelOffset > in.Position())
        in.Seek(pixelOffset);
    const std::size_t fileStride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    std::vector<std::uint8_t> row(fileStride);
    const std::size_t pixelBytes = bits / 8;
    for (int y = 0; y < h; ++y) {
        if (!in.Read(row.data(), fileStride))
            break;
        Pixel* to = picture.Span().Row(header.height < 0 ? y : h - 1 - y);
        const std::uint8_t* from = row.data();
        for (int x = 0; x < w; ++x, from += pixelBytes) {
            std::uint32_t value = from[0] | std::uint32_t(from[1]) << 8;
            if (bits > 16)
                value |= std::uint32_t(from[2]) << 16;
            if (bits > 24)
                value |= std::uint32_t(from[3]) << 24;
            // Each ValueIn is at most 255, so the three colours cannot run into each other. Alpha
            // is opaque whatever the file's fourth byte holds.
            to[x] = OpaqueAlpha | red.ValueIn(value) << 16 | green.ValueIn(value) << 8 | blue.ValueIn(value);
        }
    }
    return picture;
}

} // namespace

PixelBuffer ReadBitmap(std::span<const std::uint8_t> bytes, int largestWidth, int largestHeight)
{
    // NotValid does not return, so the first case cannot run on into the second.
    switch (CheckBitmapBytes(bytes)) {
    case BitmapCheck::NotABitmap: NotValid();
    case BitmapCheck::CutShort: throw Failure("Stream read error");
    case BitmapCheck::Complete: break;
    }
    const InfoHeader header = ReadInfoHeader(ByteStream(bytes));
    if (!IsReadable(header))
        NotValid();
    // The size from the headers, before the picture takes its memory; a top-down bitmap's height is
    // stored negative.
    const int height = header.height < 0 ? -header.height : header.height;
    if (header.width > largestWidth || height > largestHeight)
        throw Failure("Tile too large (" + std::to_string(header.width) + " by " + std::to_string(height) +
                      " pixels, at most " + std::to_string(largestWidth) + " by " + std::to_string(largestHeight) +
                      ")");
    try {
        return ReadPixelBuffer(bytes, header);
    } catch (const std::bad_alloc&) {
        throw Failure("Not enough memory for the picture");
    }
}

} // namespace zq
