// The "0.00" / "0." patterns of notes: decimals, halves, signs near zero, large and odd values.
#include "common/PatternText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Drives the pattern formatter from a table of value, decimals and expected text, then with values
// that are not finite. With no decimals the point still stays, so 5 gives "5.". Halves are judged
// by the short decimal reading: 2.675f is stored slightly below 2.675 and still gives "2.68".
TEST(PatternText, RoundsHalvesAwayFromZeroAndNeverShowsMinusZero) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {5, 2, "5.00"},        {5, 0, "5."},          {2.5f, 0, "3."},       {3.5f, 0, "4."},
        {-2.5f, 0, "-3."},     {0.125f, 2, "0.13"},   {2.675f, 2, "2.68"},   {-0.004f, 2, "0.00"},
        {-0.005f, 2, "-0.01"}, {-0.4f, 0, "0."},      {9.995f, 2, "10.00"},  {99.5f, 0, "100."},
        {1e20f, 1, "100000002004087734272.0"}, {0, 3, "0.000"}, {1.5708038f, 4, "1.5708"},
    };
    for (const auto& c : cases) EXPECT_EQ(PatternText::Format(c.value, c.decimals), c.text) << c.value;
}

TEST(PatternText, ANumberThatIsNotFiniteGivesNoText) {
    EXPECT_EQ(PatternText::Format(std::numeric_limits<float>::quiet_NaN(), 2), "");
    // Infinity is refused like NaN, with an empty string.
    EXPECT_EQ(PatternText::Format(std::numeric_limits<float>::infinity(), 2), "");
}

}  // namespace
