/*
 * Encodes a picture as PNG bytes in memory through libpng. Both EncodePng functions refuse an
 * empty picture, then bring the pixels into palette indices of a byte each or into packed RGB, and
 * describe them as PngRows. Encode owns the libpng structures and the output, while WritePng makes
 * the calls that lay out the file. The callbacks reach the output through the pointer given to
 * libpng, so the bytes and a failure's message both end up there.
 */
#include "picture/PngFile.h"

#include <array>
#include <csetjmp>
#include <optional>
#include <png.h>
#include <string>

namespace zq {
namespace {

// The rows of a PNG file: palette indices, or RGB when the palette is empty.
struct PngRows {
    int width = 0;
    int height = 0;
    // A reference, as first is a pointer: palette and rows must outlive the encoding.
    const std::vector<Pixel>& palette;
    const std::uint8_t* first = nullptr;
    std::size_t stride = 0;   // bytes from one row to the next
};

// Drops the alpha and any gap between rows: 0xFF102030 becomes the bytes 0x10, 0x20, 0x30, and a
// row takes 3 * width bytes.
std::vector<std::uint8_t> RgbBytesOf(PixelView picture)
{
    const std::size_t width = static_cast<std::size_t>(picture.width);
    std::vector<std::uint8_t> bytes(3 * width * static_cast<std::size_t>(picture.height));
    std::uint8_t* rgb = bytes.data();
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* from = picture.Row(y);
        for (std::size_t x = 0; x < width; ++x) {
            *rgb++ = static_cast<std::uint8_t>(from[x] >> 16);
            *rgb++ = static_cast<std::uint8_t>(from[x] >> 8);
            *rgb++ = static_cast<std::uint8_t>(from[x]);
        }
    }
    return bytes;
}

// A PNG palette image has 1, 2, 4 or 8 bits a pixel, so 5 colours take 4 bits and 17 take 8.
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

// The bytes are already in memory. With a null callback libpng would flush the pointer as a FILE.
void FlushNothing(png_structp) {}

void RecordFailure(png_structp png, png_const_charp message)
{
    static_cast<PngOutput*>(png_get_error_ptr(png))->failure = message;
    // An error handler must not return to libpng. While WritePng runs, the jump lands at its
    // setjmp, and it returns false.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The libpng part, with nothing here that needs its destructor run: libpng leaves a failure by a long jump.
bool WritePng(png_structp png, png_infop info, const PngRows& rows, std::vector<png_bytep>& rowPointers)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, png_get_error_ptr(png), AppendBytes, FlushNothing);
    if (rows.palette.empty()) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    } else {
        png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height),
                     PaletteBitDepth(rows.palette.size()), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Every index is a place of the palette: libpng need not look at each one again.
        png_set_check_for_invalid_index(png, 0);
        std::array<png_color, MaxPaletteColours> palette{};
        for (std::size_t i = 0; i < rows.palette.size(); ++i)
            palette[i] = {static_cast<png_byte>(rows.palette[i] >> 16), static_cast<png_byte>(rows.palette[i] >> 8),
                          static_cast<png_byte>(rows.palette[i])};
        png_set_PLTE(png, info, palette.data(), static_cast<int>(rows.palette.size()));
    }
    png_write_info(png, info);
    // The rows hold one index a byte; libpng packs them, at 1 bit eight to a byte. This comes
    // after the header is written and before the rows are.
    if (!rows.palette.empty())
        png_set_packing(png);
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    return true;
}

std::vector<std::uint8_t> Encode(const PngRows& rows)
{
    // Built here and not in WritePng, where a jump would skip the vector's destructor.
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(rows.height));
    for (std::size_t y = 0; y < rowPointers.size(); ++y)
        rowPointers[y] = const_cast<png_bytep>(rows.first + y * rows.stride);   // libpng only reads them

    PngOutput output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, RecordFailure, IgnoreWarning);
    if (png == nullptr)
        throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    const bool written = WritePng(png, info, rows, rowPointers);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw Failure("the picture could not be encoded as PNG (" + output.failure + ")");
    return std::move(output.bytes);
}

// The palette must already be in the order the file keeps. An index is one byte, so the stride in
// indices is also the stride in bytes.
std::vector<std::uint8_t> EncodeInOrder(const PalettePicture& picture)
{
    const IndexView indices = picture.indices.View();
    return Encode({indices.width, indices.height, picture.palette, indices.pixels,
                   static_cast<std::size_t>(indices.stride)});
}

} // namespace

std::vector<std::uint8_t> EncodePng(PixelView picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        throw Failure("the picture could not be encoded as PNG");
    if (const std::optional<PalettePicture> indexed = PalettePictureOf(picture))
        return EncodeInOrder(*indexed);
    static const std::vector<Pixel> noPalette;
    const std::vector<std::uint8_t> rgb = RgbBytesOf(picture);
    return Encode({picture.width, picture.height, noPalette, rgb.data(), 3 * static_cast<std::size_t>(picture.width)});
}

std::vector<std::uint8_t> EncodePng(const PalettePicture& picture)
{
    // An index outside the palette must stop here: the loop below looks up its place, and WritePng
    // turns libpng's own check off.
    if (picture.IsNull() || !IndicesInPalette(picture))
        throw Failure("the picture could not be encoded as PNG");
    PaletteOrder order = OrderOfFirstAppearance(picture);
    if (order.colours == picture.palette)
        return EncodeInOrder(picture);
    // The palette the file keeps, the indices changed to their places in it.
    const IndexView from = picture.indices.View();
    PalettePicture ordered{std::move(order.colours), IndexBuffer(from.width, from.height, 0)};
    const IndexSpan to = ordered.indices.Span();
    // With palette A, B, C and indices 2, 0, 2 the file keeps C, A: index 2 gets place 0 and index
    // 0 place 1, so 0, 1, 0 is written.
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x) to.Row(y)[x] = order.places[from.Row(y)[x]];
    return EncodeInOrder(ordered);
}

} // namespace zq
