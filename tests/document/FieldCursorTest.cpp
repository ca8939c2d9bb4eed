// Splitting a text into records and converting record fields: numbers with "." or ",", VB's rounding
// of whole numbers, ranges, flags, counts that must fit the record.
#include "document/FieldCursor.h"

#include "common/VbError.h"
#include "document/RecordText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <string_view>
#include <vector>

namespace {

TEST(FieldCursor, SplitsAtEveryBlank) {
    FieldCursor fields("a  b ");
    ASSERT_EQ(fields.Size(), 4u);
    EXPECT_EQ(fields.At(1), "");
    EXPECT_EQ(fields.At(3), "");
    EXPECT_THROW(fields.At(4), SubscriptError);
}

// A record ends at its ";;"; an empty record stays, and the text after the last ";;" is none.
TEST(FieldCursor, SplitsADocumentTextIntoRecords) {
    const struct {
        const char* text;
        std::vector<std::string_view> records;
    } cases[] = {
        {"", {}},
        {"no record", {}},
        {"PT1 a;;LN2 b;;", {"PT1 a", "LN2 b"}},
        {"A;;;;B;;rest", {"A", "", "B"}},
        {"x;;;", {"x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldCursor::SplitRecords(c.text), c.records) << c.text;
}

TEST(FieldCursor, NumbersReadWithEitherDecimalMark) {
    const std::pair<const char*, float> cases[] = {{"2.5", 2.5f}, {"2,5", 2.5f}, {"-0.1", -0.1f},
                                                   {"1e-3", 0.001f}, {" 7 ", 7.0f}, {"+3", 3.0f}};
    for (const auto& [text, value] : cases) EXPECT_EQ(FieldCursor::ToSingle(text), value) << text;
}

TEST(FieldCursor, WholeNumbersRoundHalfToEvenAndKeepTheirRange) {
    const std::pair<const char*, int32_t> cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"32767", 32767},
                                                     {"-32768", -32768}, {"7,6", 8}};
    for (const auto& [text, value] : cases) EXPECT_EQ(FieldCursor::ToInt16(text), value) << text;
    EXPECT_THROW(FieldCursor::ToInt16("32768"), OverflowError);
    EXPECT_THROW(FieldCursor::ToInt16("40000"), OverflowError);
    EXPECT_THROW(FieldCursor::ToInt32("3000000000"), OverflowError);
    EXPECT_EQ(FieldCursor::ToInt32("2147483647"), 2147483647);
}

// A whole number past its field's range names the bound it passed.
TEST(FieldCursor, AnOverflowNamesTheBound) {
    struct Case {
        const char* text;
        bool wide;  // read as a Long, else as an Integer
        const char* message;
    };
    const Case cases[] = {
        {"32768", false, "Overflow: \"32768\" is larger than 32767, the largest this field takes"},
        {"-32769", false, "Overflow: \"-32769\" is smaller than -32768, the smallest this field takes"},
        {"1e9", false, "Overflow: \"1e9\" is larger than 32767, the largest this field takes"},
        {"3000000000", true, "Overflow: \"3000000000\" is larger than 2147483647, the largest this field takes"},
        {"-2147483649", true, "Overflow: \"-2147483649\" is smaller than -2147483648, the smallest this field takes"},
        {"-inf", true, "Overflow: \"-inf\" is smaller than -2147483648, the smallest this field takes"},
    };
    for (const Case& c : cases) {
        try {
            c.wide ? FieldCursor::ToInt32(c.text) : FieldCursor::ToInt16(c.text);
            ADD_FAILURE() << c.text;
        } catch (const OverflowError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FieldCursor, TextThatIsNoNumberIsATypeMismatch) {
    for (const char* text : {"", "abc", "1.2.3", "@1@", "nan", "0x10", "1 2"}) {
        try {
            FieldCursor::ToInt32(text);
            ADD_FAILURE() << text;
        } catch (const VbError& error) {
            EXPECT_TRUE(error.number() == VbError::TypeMismatch || error.number() == VbError::Overflow) << text;
        }
    }
    EXPECT_THROW(FieldCursor::ToSingle("x"), VbError);
}

TEST(FieldCursor, OnlyTheFieldOneIsTrue) {
    FieldCursor fields("1 2 -1 true 0 ");
    EXPECT_TRUE(fields.Flag());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(fields.Flag());
}

TEST(FieldCursor, CountsMustFitTheFieldsLeft) {
    FieldCursor fits("2 a b c d");
    EXPECT_EQ(fits.Count(2), 2);
    FieldCursor tooMany("3 a b c d");
    EXPECT_THROW(tooMany.Count(2), SubscriptError);
    FieldCursor negative("-1 a");
    EXPECT_THROW(negative.Count(1), SubscriptError);
    FieldCursor beyondInteger("40000");
    EXPECT_EQ(beyondInteger.Count(0), 40000);  // no list is capped at the Integer range
    FieldCursor longRange("3000000000");
    EXPECT_THROW(longRange.Count(0), OverflowError);
}

TEST(FieldCursor, QuotedFieldsLoseTheMarksTheyBeginAndEndWith) {
    FieldCursor fields("@PT0001@ @@ @Ωmega@");
    EXPECT_EQ(fields.Quoted(), "PT0001");
    EXPECT_EQ(fields.Quoted(), "");
    EXPECT_EQ(fields.Quoted(), "Ωmega");
}

// A damaged field is a read error, never a text cut inside a character.
TEST(FieldCursor, AQuotedFieldWithoutBothMarksFails) {
    for (const char* field : {"xy", "@", "@Ω", "@Ωmega", "Ωmega@", "\"PT0001\""}) {
        FieldCursor fields(field);
        EXPECT_THROW(fields.Quoted(), VbError) << field;
    }
}

TEST(FieldCursor, NumbersThatAreNotFiniteAreNoSingle) {
    for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity", "1e39", "-1e39", "1e400"})
        EXPECT_THROW(FieldCursor::ToSingle(text), VbError) << text;
    EXPECT_EQ(FieldCursor::ToSingle("3.4e38"), 3.4e38f);
}

// Below a float's range a number is the nearest float, as the conversion gives it: 0 (of its sign)
// or a subnormal.
TEST(FieldCursor, NumbersBelowTheFloatRangeAreTheNearestFloat) {
    const std::pair<const char*, float> cases[] = {
        {"7e-46", 0.0f}, {"-7e-46", -0.0f}, {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"1e-400", 0.0f}, {"2e-38", 2e-38f}};
    for (const auto& [text, nearest] : cases) {
        const float value = FieldCursor::ToSingle(text);
        EXPECT_EQ(value, nearest) << text;
        EXPECT_EQ(std::signbit(value), std::signbit(nearest)) << text;
    }
}

// A message quotes a damaged field with its line breaks and other control characters escaped, and a
// long one cut, so that it stays one readable line.
TEST(FieldCursor, AFieldQuotedInAMessageShowsItsLineBreaks) {
    try {
        FieldCursor::ToSingle("1\r\n2\tx");
        ADD_FAILURE() << "no error";
    } catch (const VbError& error) {
        EXPECT_EQ(std::string(error.what()), "Type mismatch: \"1\\r\\n2\\tx\" is no number");
    }
    EXPECT_EQ(RecordText::Shown(std::string(38, 'a') + "Ωmega"), std::string(38, 'a') + "Ω…");
    EXPECT_EQ(RecordText::Shown(std::string(39, 'a') + "Ωmega"), std::string(39, 'a') + "…");
    EXPECT_EQ(RecordText::Shown("a\x01\x7F"), "a\\x01\\x7F");
}

}  // namespace
