// Dialog field numbers: the general form with at most seven significant digits, and strict reading.
#include "common/ShownNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how dialog numbers are shown and how they are read back, as a single or as a whole number
// within bounds. Reading refuses a text as a whole instead of taking its valid beginning.
TEST(ShownNumberTest, FormatShowsAtMostSevenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // 12345678 needs eight digits, so it is rounded and takes an exponent, while 0.0001 stays
    // plain and 0.00001 does not. Infinity is shown as "0".
    for (const Case c : {Case{0, "0"}, Case{100, "100"}, Case{0.5, "0.5"}, Case{-0.9, "-0.9"},
                         Case{static_cast<float>(0.3), "0.3"}, Case{1.41421356, "1.414214"},
                         Case{1234567, "1234567"}, Case{12345678, "1.234568E+07"}, Case{0.0001, "0.0001"},
                         Case{0.00001, "1E-05"}, Case{std::numeric_limits<double>::infinity(), "0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShownNumber::Format(c.value), c.text);
    }
}

TEST(ShownNumberTest, ReadingTakesOneFiniteNumberOnly) {
    float value = 7;
    EXPECT_TRUE(ShownNumber::ReadSingle(" 1,5 ", value));
    EXPECT_FLOAT_EQ(value, 1.5f);
    for (const char* bad : {"", "x", "1+2", "1.5.2", "inf", "nan", "1E+39"}) {
        SCOPED_TRACE(bad);
        // Set again for each text, so the last check proves that a refusal leaves the output
        // untouched.
        value = 7;
        EXPECT_FALSE(ShownNumber::ReadSingle(bad, value));
        EXPECT_EQ(value, 7);
    }
    int32_t whole = 0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_TRUE(ShownNumber::ReadWhole("2.5", 1, 5, whole));
    EXPECT_EQ(whole, 2);
    EXPECT_TRUE(ShownNumber::ReadWhole("3.5", 1, 5, whole));
    EXPECT_EQ(whole, 4);
    // 5.6 lies above the upper bound of 5.
    EXPECT_FALSE(ShownNumber::ReadWhole("5.6", 1, 5, whole));
    EXPECT_FALSE(ShownNumber::ReadWhole("1e300", 1, 5, whole));
}

}  // namespace
