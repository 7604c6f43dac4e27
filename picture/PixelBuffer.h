#pragma once
#include <cstdint>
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

// Pixels in memory row after row, stride pixels from the start of one row to the start of the next:
// a whole picture or a picture another owner keeps (an image of the window toolkit).
struct PixelView {
    const Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    const Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// The same, to draw on.
struct PixelSpan {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    operator PixelView() const { return {pixels, width, height, stride}; }
};

// A picture that owns its pixels, its rows one after another with nothing between them. A default one is
// null: no pixels at all.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // Throws std::bad_alloc when there is not memory for the picture.
    PixelBuffer(int width, int height, Pixel fill);

    bool IsNull() const { return pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    PixelView View() const { return {pixels_.data(), width_, height_, width_}; }
    PixelSpan Span() { return {pixels_.data(), width_, height_, width_}; }
    // The pixels, to hand over to another owner without a copy.
    std::vector<Pixel>& Pixels() { return pixels_; }

    bool operator==(const PixelBuffer&) const = default;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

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
