// The pixel font of the sheet's captions holds every character a level name can keep in a game file.
#include <gtest/gtest.h>

#include "picture/CaptionFont.h"
#include "picture/PixelBuffer.h"
#include "level/GameFileReadBack.h"

namespace zq::test {
namespace {

PixelBuffer Drawn(char character)
{
    PixelBuffer image(GlyphAdvance, GlyphHeight, 0xFF000000);
    DrawCaption(image.Span(), 0, 0, std::string_view(&character, 1), 1, 0xFFFFFFFF);
    return image;
}

TEST(CaptionFontTest, EveryCharacterANameCanKeepHasAGlyphOfItsOwn)
{
    const auto& readBack = ReadBackThroughGameFile().nameCharacter;
    const PixelBuffer missing = Drawn('\x01');
    const PixelBuffer blank(GlyphAdvance, GlyphHeight, 0xFF000000);
    std::vector<std::pair<char, PixelBuffer>> seen;
    for (int value = 0; value < 256; ++value) {
        if (readBack[static_cast<std::size_t>(value)] != value)
            continue;
        const char character = static_cast<char>(value);
        SCOPED_TRACE(std::string(1, character));
        const PixelBuffer glyph = Drawn(character);
        EXPECT_FALSE(glyph == missing);
        EXPECT_EQ(glyph == blank, character == ' ');
        for (const auto& [other, otherGlyph] : seen)
            EXPECT_FALSE(glyph == otherGlyph) << "drawn like " << other;
        seen.emplace_back(character, glyph);
    }
    EXPECT_EQ(seen.size(), 1u + 26 + 1 + 10 + 20);   // blank, A to Z, [, 0 to 9, f to y
}

} // namespace
} // namespace zq::test
