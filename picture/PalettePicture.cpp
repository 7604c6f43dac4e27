#include "picture/PalettePicture.h"

#include <algorithm>
#include <cstring>

#include "platform/Failure.h"

namespace zq {

void CopyPixels(IndexSpan target, int x, int y, IndexView source)
{
    const PixelArea area = ClippedArea({x, y, source.width, source.height}, target.width, target.height);
    for (int row = 0; row < area.height; ++row)
        std::memcpy(target.Row(area.y + row) + area.x, source.Row(area.y + row - y) + (area.x - x),
                    static_cast<std::size_t>(area.width));
}

void FillPixels(IndexSpan target, PixelArea area, PaletteIndex index)
{
    area = ClippedArea(area, target.width, target.height);
    for (int row = 0; row < area.height; ++row)
        std::memset(target.Row(area.y + row) + area.x, index, static_cast<std::size_t>(area.width));
}

std::optional<PaletteIndex> ColourPalette::IndexOf(Pixel colour)
{
    colour |= OpaqueAlpha;
    std::size_t slot = Hash(colour);
    while (slots_[slot].used) {
        if (slots_[slot].colour == colour)
            return slots_[slot].index;
        slot = (slot + 1) % slots_.size();
    }
    if (colours_.size() == MaxPaletteColours)
        return std::nullopt;
    slots_[slot] = {colour, static_cast<PaletteIndex>(colours_.size()), true};
    colours_.push_back(colour);
    return slots_[slot].index;
}

bool IndexPixels(PixelView source, ColourPalette& palette, IndexSpan target)
{
    const std::size_t width = static_cast<std::size_t>(std::max(source.width, 0));
    for (int y = 0; y < source.height && width > 0; ++y) {
        const Pixel* from = source.Row(y);
        PaletteIndex* to = target.Row(y);
        // Unlike the row's first pixel, which so takes its index as any other new run does: the 257th
        // colour may begin a row.
        Pixel last = ~from[0];
        PaletteIndex lastIndex = 0;
        for (std::size_t x = 0; x < width; ++x) {
            if (from[x] != last) {
                const std::optional<PaletteIndex> index = palette.IndexOf(from[x]);
                if (!index)
                    return false;
                last = from[x];
                lastIndex = *index;
            }
            to[x] = lastIndex;
        }
    }
    return true;
}

std::optional<PalettePicture> PalettePictureOf(PixelView picture)
{
    ColourPalette palette;
    IndexBuffer indices(picture.width, picture.height, 0);
    if (!IndexPixels(picture, palette, indices.Span()))
        return std::nullopt;
    return PalettePicture{palette.Colours(), std::move(indices)};
}

namespace {

// Whether a byte of the row is above highest, eight bytes at a time: each byte's low seven bits plus
// 127 - (highest's low seven bits) reach the top bit just when they are above those, and no sum carries
// into the next byte. Below 128 a byte is above highest also when its top bit is set; from 128 on only
// then.
template <bool HighestBelow128>
bool AnyAbove(const PaletteIndex* row, std::size_t width, PaletteIndex highest)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t TopBits = 0x80 * Ones;
    const std::uint64_t raise = (0x7Fu - (highest & 0x7Fu)) * Ones;
    std::uint64_t above = 0;
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, row + x, sizeof bytes);
        const std::uint64_t lowAbove = (bytes & ~TopBits) + raise;
        above |= HighestBelow128 ? lowAbove | bytes : lowAbove & bytes;
    }
    for (; x < width; ++x)
        above |= row[x] > highest ? TopBits : 0;
    return (above & TopBits) != 0;
}

} // namespace

PaletteOrder OrderOfFirstAppearance(const PalettePicture& picture)
{
    PaletteOrder order;
    const std::size_t places = picture.palette.size();
    std::array<bool, MaxPaletteColours> seen{};
    std::size_t seenPlaces = 0;
    const IndexView indices = picture.indices.View();
    // Once every place is seen the rest adds nothing: a picture that uses its whole palette is read only
    // as far as its last new colour.
    for (int y = 0; y < indices.height && seenPlaces < places; ++y) {
        const PaletteIndex* row = indices.Row(y);
        for (int x = 0; x < indices.width; ++x) {
            const PaletteIndex index = row[x];
            if (seen[index])
                continue;
            if (index >= places)
                throw Failure("a pixel's colour is not in the picture's palette");
            seen[index] = true;
            const Pixel colour = picture.palette[index] | OpaqueAlpha;
            const auto known = std::find(order.colours.begin(), order.colours.end(), colour);
            order.places[index] = static_cast<PaletteIndex>(known - order.colours.begin());
            if (known == order.colours.end())
                order.colours.push_back(colour);
            if (++seenPlaces == places)
                break;
        }
    }
    return order;
}

bool IndicesInPalette(const PalettePicture& picture)
{
    const std::size_t places = picture.palette.size();
    if (places >= MaxPaletteColours)
        return true;
    if (places == 0)
        return picture.IsNull();
    const IndexView indices = picture.indices.View();
    const auto highest = static_cast<PaletteIndex>(places - 1);
    const auto anyAbove = highest < 0x80 ? AnyAbove<true> : AnyAbove<false>;
    for (int y = 0; y < indices.height; ++y)
        if (anyAbove(indices.Row(y), static_cast<std::size_t>(indices.width), highest))
            return false;
    return true;
}

} // namespace zq
