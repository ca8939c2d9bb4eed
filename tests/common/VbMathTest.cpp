// Whole-number conversions round half to even and report overflow.
#include "common/VbMath.h"

#include <gtest/gtest.h>

// Checks the whole-number conversions: CInt and CLng round halves to even and throw OverflowError
// outside their range, while Fix and Int drop the fraction.
TEST(VbMath, CIntRoundsHalfToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {1.51, 2}, {32767.4, 32767}};
    for (const auto& c : cases) {
        EXPECT_EQ(VbMath::CInt(c.in), c.out) << c.in;
        EXPECT_EQ(VbMath::CLng(c.in), c.out) << c.in;
    }
}

TEST(VbMath, ConversionsOutOfRangeOverflow) {
    // The half rounds to 32768, one past the 16-bit maximum; 32767.4 above still fits.
    EXPECT_THROW(VbMath::CInt(32767.5), OverflowError);
    EXPECT_THROW(VbMath::CInt(-40000), OverflowError);
    EXPECT_THROW(VbMath::CLng(3e9), OverflowError);
    EXPECT_THROW(VbMath::CLng(std::nan("")), OverflowError);
}

// The two differ only below zero: -2.7 gives -2 by Fix and -3 by Int.
TEST(VbMath, FixTruncatesIntFloors) {
    EXPECT_EQ(VbMath::Fix(-2.7), -2);
    EXPECT_EQ(VbMath::Int(-2.7), -3);
    EXPECT_EQ(VbMath::Fix(2.7), 2);
    EXPECT_EQ(VbMath::Int(2.7), 2);
}
