#include "picture/PngFile.h"

#include <array>
#include <csetjmp>
#include <optional>
#include <png.h>
#include <string>

namespace zq {
namespace {

constexpr int MaxPaletteColours = 256;

// The colours of a picture, each with its place in the palette, while there are at most 256.
class PaletteCount {
public:
    // The palette index of colour, added if new; none once there are more than 256 colours.
    std::optional<std::uint8_t> IndexOf(Pixel colour)
    {
        std::size_t slot = Hash(colour);
        while (slots_[slot].used) {
            if (slots_[slot].colour == colour)
                return slots_[slot].index;
            slot = (slot + 1) % slots_.size();
        }
        if (colours_.size() == MaxPaletteColours)
            return std::nullopt;
        slots_[slot] = {colour, static_cast<std::uint8_t>(colours_.size()), true};
        colours_.push_back(colour);
        return slots_[slot].index;
    }
    const std::vector<Pixel>& Colours() const { return colours_; }

private:
    struct Slot {
        Pixel colour = 0;
        std::uint8_t index = 0;
        bool used = false;
    };
    static std::size_t Hash(Pixel colour) { return (colour * 2654435761u) >> 22; }   // 10 bits

    std::array<Slot, 1024> slots_{};
    std::vector<Pixel> colours_;
};

// The picture's rows as PNG rows: palette indices when it has at most 256 colours, else RGB.
struct PngRows {
    std::vector<Pixel> palette;   // empty for RGB
    std::vector<std::uint8_t> bytes;
    std::size_t rowBytes = 0;
};

PngRows RgbRowsOf(PixelView picture)
{
    const std::size_t width = static_cast<std::size_t>(picture.width);
    PngRows rows;
    rows.rowBytes = 3 * width;
    rows.bytes.resize(rows.rowBytes * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* from = picture.Row(y);
        std::uint8_t* rgb = rows.bytes.data() + static_cast<std::size_t>(y) * rows.rowBytes;
        for (std::size_t x = 0; x < width; ++x) {
            *rgb++ = static_cast<std::uint8_t>(from[x] >> 16);
            *rgb++ = static_cast<std::uint8_t>(from[x] >> 8);
            *rgb++ = static_cast<std::uint8_t>(from[x]);
        }
    }
    return rows;
}

PngRows RowsOf(PixelView picture)
{
    const std::size_t width = static_cast<std::size_t>(picture.width);
    PngRows rows;
    PaletteCount count;
    rows.rowBytes = width;
    rows.bytes.resize(width * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* from = picture.Row(y);
        std::uint8_t* to = rows.bytes.data() + static_cast<std::size_t>(y) * width;
        // Unlike the row's first pixel, which so takes its index as any other new run does: the 257th
        // colour may begin a row.
        Pixel last = ~from[0];
        std::uint8_t lastIndex = 0;
        for (std::size_t x = 0; x < width; ++x) {
            if (from[x] != last) {
                const std::optional<std::uint8_t> index = count.IndexOf(from[x] | OpaqueAlpha);
                if (!index)
                    return RgbRowsOf(picture);
                last = from[x];
                lastIndex = *index;
            }
            to[x] = lastIndex;
        }
    }
    rows.palette = count.Colours();
    return rows;
}

int PaletteBitDepth(std::size_t colours)
{
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

struct PngOutput {
    std::vector<std::uint8_t> bytes;
    std::string failure;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto& output = *static_cast<PngOutput*>(png_get_io_ptr(png));
    output.bytes.insert(output.bytes.end(), data, data + length);
}

void FlushNothing(png_structp) {}

void RecordFailure(png_structp png, png_const_charp message)
{
    static_cast<PngOutput*>(png_get_error_ptr(png))->failure = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The libpng part, with nothing here that needs its destructor run: libpng leaves a failure by a long jump.
bool WritePng(png_structp png, png_infop info, PixelView picture, PngRows& rows, std::vector<png_bytep>& rowPointers)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, png_get_error_ptr(png), AppendBytes, FlushNothing);
    if (rows.palette.empty()) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    } else {
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                     PaletteBitDepth(rows.palette.size()), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::array<png_color, MaxPaletteColours> palette{};
        for (std::size_t i = 0; i < rows.palette.size(); ++i)
            palette[i] = {static_cast<png_byte>(rows.palette[i] >> 16), static_cast<png_byte>(rows.palette[i] >> 8),
                          static_cast<png_byte>(rows.palette[i])};
        png_set_PLTE(png, info, palette.data(), static_cast<int>(rows.palette.size()));
    }
    png_write_info(png, info);
    if (!rows.palette.empty())
        png_set_packing(png);
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodePng(PixelView picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        throw Failure("the picture could not be encoded as PNG");
    PngRows rows = RowsOf(picture);
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < rowPointers.size(); ++y) rowPointers[y] = rows.bytes.data() + y * rows.rowBytes;

    PngOutput output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, RecordFailure, IgnoreWarning);
    if (png == nullptr)
        throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    const bool written = WritePng(png, info, picture, rows, rowPointers);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw Failure("the picture could not be encoded as PNG (" + output.failure + ")");
    return std::move(output.bytes);
}

} // namespace zq
