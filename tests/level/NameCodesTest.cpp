/*
 * Pins the code table of level names in both directions, and the order of the codes of a whole
 * name table. Reading and writing are not inverses: several codes read as a space, and some
 * characters come back as others.
 */
#include "level/NameCodes.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(NameCodesTest, ReadingTable)
{
    const struct {
        int code;
        char character;
    } cases[] = {
        {0, ' '},  {1, 'A'},  {26, 'Z'}, {27, '['}, {28, '0'},  {37, '9'},  {38, 'f'},
        {57, 'y'}, {58, ' '}, {64, ' '}, {192, ' '}, {225, ' '}, {255, ' '},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCharacterOfCode(static_cast<std::uint8_t>(c.code)), c.character) << "code " << c.code;
}

TEST(NameCodesTest, WritingTableAndWhatReadsBack)
{
    // Apart from the space and the digits, a code is the character's value less 64, wrapped to a
    // byte: '!' is 33 and gives 225. So 'a', 97, gives 33, which is also the code of '5' and reads
    // back as that.
    const struct {
        char character;
        int code;
        char readBack;
    } cases[] = {
        {' ', 0, ' '},  {'0', 28, '0'}, {'9', 37, '9'}, {'A', 1, 'A'},  {'Z', 26, 'Z'},  {'[', 27, '['},
        {'f', 38, 'f'}, {'y', 57, 'y'}, {'@', 0, ' '},  {'!', 225, ' '}, {'\\', 28, '0'}, {']', 29, '1'},
        {'a', 33, '5'}, {'e', 37, '9'}, {'z', 58, ' '}, {'\0', 192, ' '}, {'\xFF', 191, ' '},
    };
    for (const auto& c : cases) {
        const std::uint8_t code = NameCodeOfCharacter(c.character);
        EXPECT_EQ(code, c.code) << "character " << int(static_cast<unsigned char>(c.character));
        EXPECT_EQ(NameCharacterOfCode(code), c.readBack) << "character " << int(static_cast<unsigned char>(c.character));
    }
}

TEST(NameCodesTest, NamesAreGroupedByCharacterPosition)
{
    LevelNameTable names;
    names[0] = "AB 12";
    names[31] = "[fy9";  // four characters: the fifth is missing
    const auto codes = EncodeNames(names);

    const int level1[] = {1, 2, 0, 29, 30};
    const int level32[] = {27, 38, 57, 37, 192};
    for (int k = 0; k < NameLength; ++k) {
        // All first characters come first, then all second ones: character k of a level, from 0,
        // stands at k * 32 + level - 1. A missing character gives 192, as '\0' does, and reads
        // back as a space.
        EXPECT_EQ(codes[k * LevelCount + 0], level1[k]) << "character " << k + 1;
        EXPECT_EQ(codes[k * LevelCount + 31], level32[k]) << "character " << k + 1;
        EXPECT_EQ(codes[k * LevelCount + 1], 192) << "an empty name";
    }

    const LevelNameTable decoded = DecodeNames(codes);
    EXPECT_EQ(decoded[0], "AB 12");
    EXPECT_EQ(decoded[31], "[fy9 ");
    EXPECT_EQ(decoded[1], "     ");
}

} // namespace
} // namespace zq
