#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zq {

// A pixel as 0xAARRGGBB. The pictures drawn here are opaque: their alpha is 0xFF.
using Pixel = std::uint32_t;
inline constexpr Pixel OpaqueAlpha = 0xFF000000;
inline constexpr Pixel White = 0xFFFFFFFF;

// A rectangle in a picture's pixels.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelArea&) const = default;
};

// The pixels of a picture in memory row after row, stride pixels from the start of one row to the start
// of the next: a whole picture or a picture another owner keeps (an image of the window toolkit). The
// pixels are colours, or the palette indices of a picture of few colours; const ones only to be read.
template <typename Element>
struct Raster {
    Element* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Element* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    template <typename Same = Element>
        requires(!std::is_const_v<Same>)
    operator Raster<const Same>() const
    {
        return {pixels, width, height, stride};
    }
};

using PixelView = Raster<const Pixel>;
using PixelSpan = Raster<Pixel>;   // to draw on

// A picture that owns its pixels, its rows one after another with nothing between them. A default one is
// null: no pixels at all.
template <typename Element>
class RasterBuffer {
public:
    RasterBuffer() = default;
    // Throws std::bad_alloc when there is not memory for the picture.
    RasterBuffer(int width, int height, Element fill)
        : width_(width)
        , height_(height)
        , pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
    {
    }

    bool IsNull() const { return pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Element At(int x, int y) const { return pixels_[Index(x, y)]; }
    Element& At(int x, int y) { return pixels_[Index(x, y)]; }
    Raster<const Element> View() const { return {pixels_.data(), width_, height_, width_}; }
    Raster<Element> Span() { return {pixels_.data(), width_, height_, width_}; }
    // The pixels, to hand over to another owner without a copy.
    std::vector<Element>& Pixels() { return pixels_; }

    bool operator==(const RasterBuffer&) const = default;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Element> pixels_;
};

using PixelBuffer = RasterBuffer<Pixel>;

// What a copy covered of its target, and whether a pixel there is other than it was.
struct PixelCopy {
    PixelArea area;
    bool changed = false;
};

// The part of area that lies inside a picture of width by height pixels; empty when none does.
PixelArea ClippedArea(PixelArea area, int width, int height);

// Copies source opaque and unscaled into target with its top-left corner at (x, y); what falls outside
// target is clipped away. The area is empty when none of source lies inside target.
PixelCopy CopyPixels(PixelSpan target, int x, int y, PixelView source);

// Fills an area of target, clipped to it.
void FillPixels(PixelSpan target, PixelArea area, Pixel colour);

} // namespace zq
