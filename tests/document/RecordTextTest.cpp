// Texts in records: what is written plainly, what is escaped, and how a quoted text is read back
// from the fields it was split into.
#include "document/FieldCursor.h"
#include "document/RecordText.h"
#include "document/DocumentTestSupport.h"

#include "common/VbError.h"
#include "figures/RecordFields.h"

#include <gtest/gtest.h>

namespace {

// The text as a record writes it, followed by one more field, read back through the cursor.
std::string ReadBack(const std::string& text, std::string& next) {
    const std::string record = RecordFields::Wrapped(text) + " 7";
    FieldCursor fields(record);
    std::string read = fields.Text();
    next = std::string(fields.Field());
    return read;
}

TEST(RecordText, EveryHardLabelReadsBackFollowedByTheNextField) {
    for (const std::string& text : DocumentTest::HardLabels()) {
        std::string next;
        EXPECT_EQ(ReadBack(text, next), text) << "[" << text << "]";
        EXPECT_EQ(next, "7") << "[" << text << "]";
        EXPECT_EQ(RecordFields::Wrapped(text).find(";;"), std::string::npos);
    }
}

TEST(RecordText, OnlyTextsThatBreakTheRecordAreEscaped) {
    struct Case {
        std::string text;
        bool escaped;
    };
    const Case cases[] = {
        {"plain", false},        {"two words", false},     {"end@", false},  {"x @", false},
        {"@lead", false},        {"a;b", false},           {"semi;", false}, {" lead", false},
        {"trail ", false},       {"Ωμέγα", false},         {"", false},      {"@", false},
        {"a@ b", true},          {"x;;y", true},           {"@ x", true},    {";;", true},
        {"trail@ ", true},       {"\xEF\xB7\x90", true},
    };
    for (const Case& c : cases) {
        const std::string stored = RecordText::Escape(c.text);
        EXPECT_EQ(stored != c.text, c.escaped) << "[" << c.text << "]";
        EXPECT_EQ(RecordText::Unescape(stored), c.text) << "[" << c.text << "]";
    }
}

// A one-field quoted value (an ID, a radius) is read through the same unescaping as a text.
TEST(RecordText, AOneFieldQuotedValueReadsBackWhatWasWritten) {
    for (const std::string& text : DocumentTest::HardLabels()) {
        if (text.find(' ') != std::string::npos) continue;  // IDs hold no blanks
        const std::string record = RecordFields::Wrapped(text) + " 7";
        FieldCursor fields(record);
        EXPECT_EQ(fields.Quoted(), text) << "[" << text << "]";
        EXPECT_EQ(fields.Field(), "7") << "[" << text << "]";
    }
}

// The reading rules of a quoted text, on records as other programs wrote them.
TEST(RecordText, QuotedTextsAreRejoinedAtTheirBlanks) {
    struct Case {
        const char* record;
        const char* text;
        size_t next;  // index of the field read after the text
    };
    const Case cases[] = {
        {"@@ 1", "", 1},
        {"@one@ 1", "one", 1},
        {"@two words@ 1", "two words", 2},
        {"@a  b@ 1", "a  b", 3},      // two blanks come back through the empty field
        {"@ lead@ 1", " lead", 2},    // "@" alone opens the text
        {"@trail @ 1", "trail ", 2},  // "@" alone closes it
        {"1 2", "", 0},               // no "@": no text, the field is read again
        {"@", "", 0},
    };
    for (const Case& c : cases) {
        FieldCursor fields(c.record);
        if (std::string(c.record) == "@") {
            EXPECT_THROW(fields.Text(), SubscriptError);
            continue;
        }
        EXPECT_EQ(fields.Text(), c.text) << c.record;
        EXPECT_EQ(fields.Index(), c.next) << c.record;
    }
}

TEST(RecordText, ATextOfManyBlanksIsRejoinedWhole) {
    const std::string text = "a" + std::string(60, ' ') + "b";
    const std::string record = "@" + text + "@ 5";
    FieldCursor fields(record);
    EXPECT_EQ(fields.Text(), text);
    EXPECT_EQ(fields.Int16(), 5);
}

TEST(RecordText, ATextNeverClosedMakesTheRecordBad) {
    FieldCursor fields("@open text that runs to the end");
    EXPECT_THROW(fields.Text(), SubscriptError);
}

}  // namespace
