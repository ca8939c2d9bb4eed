// Number text is the same in every locale and reads back to the same bits.
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

// Exercises both directions of number text: single-precision values are formatted and parsed back,
// and a table of strings goes through the double parser. The round trip is judged by bits, while
// values that are not finite are judged by the finite number put in their place. The parser cases
// cover surrounding blanks, signs, exponents and either decimal mark.
TEST(NumberText, SinglesRoundTripExactly) {
    const float values[] = {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3.0f, 3.1416f, -1234.5678f, 1e-20f, 3.4e38f, 0.12345f};
    for (float value : values) {
        float back = 0;
        ASSERT_TRUE(NumberText::ParseSingle(NumberText::FormatSingle(value), back)) << value;
        // Bits are compared because == would take -0.0f for 0.0f and miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << NumberText::FormatSingle(value);
    }
    EXPECT_EQ(NumberText::FormatSingle(0.5f), "0.5");
    EXPECT_EQ(NumberText::FormatSingle(2.0f), "2");
}

// A record holds finite numbers only: what a failed computation left is written as a number that
// reads back.
TEST(NumberText, SinglesThatAreNotFiniteAreWrittenAsTheNearestFiniteOnes) {
    const std::pair<float, float> cases[] = {{std::nanf(""), 0.0f},
                                             {INFINITY, std::numeric_limits<float>::max()},
                                             {-INFINITY, -std::numeric_limits<float>::max()}};
    for (const auto& [value, written] : cases) {
        // 1 is not an expected result, so a parse that reports success without writing would fail.
        float back = 1;
        ASSERT_TRUE(NumberText::ParseSingle(NumberText::FormatSingle(value), back)) << value;
        EXPECT_EQ(back, written) << value;
    }
}

TEST(NumberText, ReadsPointOrCommaAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {"1,5", true, 1.5}, {" -2 ", true, -2}, {"+3", true, 3}, {"1e3", true, 1000},
        {"", false, 0},     {"abc", false, 0},  {"1.5x", false, 0}, {"--1", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(NumberText::ParseDouble(c.text, value), c.ok) << c.text;
        // The value is compared only for accepted text.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}
