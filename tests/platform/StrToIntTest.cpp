/*
 * Runs one table of texts through the conversion to a 32-bit integer, where each row holds either
 * the expected number or nothing for a text that must be refused. Refusal means a Failure whose
 * message quotes the text.
 */
#include "platform/StrToInt.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/Failure.h"

namespace {

struct Conversion {
    std::string text;
    std::optional<std::int32_t> value;   // empty: the conversion must fail
};

// The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int. Leading
// zeros do not count towards overflow, and a sign goes with decimal digits but not with '$'.
const Conversion Conversions[] = {
    // Level numbers as a user types them.
    {"32", 32}, {" 7", 7}, {"+7", 7}, {"07", 7}, {"$1F", 31}, {"$1f", 31},
    {"0", 0}, {"33", 33}, {"-5", -5}, {"257", 257},
    // The ends of the 32-bit range.
    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
    {"00000000000000000000007", 7},
    {"12345678901", std::nullopt},
    // Hexadecimal uses all 32 bits in two's complement.
    {"$FFFFFFFF", -1}, {"$ffffffff", -1}, {"$80000000", -2147483647 - 1}, {"$7FFFFFFF", 2147483647},
    {"$000000001F", 31}, {"$100000000", std::nullopt},
    // Blanks: any number before, none after.
    {"   -12", -12}, {"7 ", std::nullopt}, {" 7 ", std::nullopt}, {"\t7", std::nullopt},
    // Malformed texts.
    {"", std::nullopt}, {"   ", std::nullopt}, {"$", std::nullopt}, {"7a", std::nullopt},
    {"+", std::nullopt}, {"-", std::nullopt}, {"+-7", std::nullopt}, {"- 7", std::nullopt},
    {"$-1", std::nullopt}, {"-$1", std::nullopt}, {"$ 1", std::nullopt}, {"$G", std::nullopt},
    {"0x1F", std::nullopt}, {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"７", std::nullopt},
};

TEST(StrToInt, AcceptsExactlyTheDocumentedForms)
{
    for (const Conversion& c : Conversions) {
        SCOPED_TRACE("text '" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(zq::StrToInt(c.text), *c.value);
        } else {
            // Returning any number is a failure here. The message must repeat the text unchanged,
            // blanks included: " 7 " gives "' 7 ' is not a valid integer value".
            try {
                const std::int32_t unexpected = zq::StrToInt(c.text);
                ADD_FAILURE() << "converted to " << unexpected;
            } catch (const zq::Failure& failure) {
                EXPECT_EQ(std::string(failure.what()), "'" + c.text + "' is not a valid integer value");
            }
        }
    }
}

} // namespace
