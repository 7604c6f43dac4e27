#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/PixelBuffer.h"

namespace zq {

// A pixel of a picture of at most 256 colours: the place of its colour in the picture's palette.
using PaletteIndex = std::uint8_t;
inline constexpr int MaxPaletteColours = 256;

using IndexView = Raster<const PaletteIndex>;
using IndexSpan = Raster<PaletteIndex>;

// Palette indices that own their memory, their rows one after another with nothing between them.
using IndexBuffer = RasterBuffer<PaletteIndex>;

// Copies source unscaled into target with its top-left corner at (x, y); what falls outside target is
// clipped away.
void CopyPixels(IndexSpan target, int x, int y, IndexView source);

// Fills an area of target, clipped to it.
void FillPixels(IndexSpan target, PixelArea area, PaletteIndex index);

// The opaque colours of a palette as it is made, each once, in the order they are first asked for.
class ColourPalette {
public:
    // The place of colour (its alpha taken as opaque), added if new; none once 256 colours are taken.
    std::optional<PaletteIndex> IndexOf(Pixel colour);
    const std::vector<Pixel>& Colours() const { return colours_; }

private:
    struct Slot {
        Pixel colour = 0;
        PaletteIndex index = 0;
        bool used = false;
    };
    static std::size_t Hash(Pixel colour) { return (colour * 2654435761u) >> 22; }   // 10 bits

    std::array<Slot, 1024> slots_{};
    std::vector<Pixel> colours_;
};

// Writes into target, of source's size, the palette index of each pixel of source, taking new colours
// into palette row after row; false, with target drawn in part, when the palette would need more than
// 256 colours.
bool IndexPixels(PixelView source, ColourPalette& palette, IndexSpan target);

// A picture of at most 256 colours: its palette of opaque colours and a palette index for every pixel.
// A default one is null: no pixels at all.
struct PalettePicture {
    std::vector<Pixel> palette;
    IndexBuffer indices;

    bool IsNull() const { return indices.IsNull(); }
    Pixel At(int x, int y) const { return palette[indices.At(x, y)]; }
};

// The picture's pixels as a palette picture whose palette holds its colours in the order they first
// appear, row after row; none when it has more than 256 colours. Throws std::bad_alloc when there is not
// memory for it.
std::optional<PalettePicture> PalettePictureOf(PixelView picture);

// The colours a palette picture shows, each once, in the order they first appear row after row (the
// palette a PNG file of its pixels keeps), and for every place of the picture's own palette, the place
// of its colour there (0 for a place no pixel takes).
struct PaletteOrder {
    std::vector<Pixel> colours;
    std::array<PaletteIndex, MaxPaletteColours> places{};
};

// The picture is read only as far as its last new colour; an index met there that lies outside the
// palette throws Failure, the rest is not looked at (IndicesInPalette).
PaletteOrder OrderOfFirstAppearance(const PalettePicture& picture);

// Whether every pixel's index is a place of the picture's palette.
bool IndicesInPalette(const PalettePicture& picture);

} // namespace zq
