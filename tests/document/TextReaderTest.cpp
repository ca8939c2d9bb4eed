// The text record: what the reader takes from each field, what it reads over, and records it
// rejects whole.
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds single text records, without a document header, to the text reader and checks what lands
// in the global document. Each test resets that document first, so the lookups and counts see only
// its own record. A good record is compared field by field, a pasted one by its new ID, and bad
// ones by the error and the empty container.
void ReadTextRecord(const std::string& record, const ReadContext& context = {}) {
    FieldCursor fields(record);
    RecordReaders::ReadText(fields, context);
}

TEST(TextReader, TakesEveryFieldWithTheFontNameAndStyles) {
    Doc().Reset();
    // The @ marks delimit a text field, so the double space and the semicolon inside them belong
    // to the content.
    ReadTextRecord("TT0004 12.5 80 0.25 7 @two  words;@ 255 @Arial Black@ 12 1 0 1 0 0 1");
    ASSERT_TRUE(Doc().gTexts.Contains("TT0004"));
    const auto text = Doc().gTexts.Item("TT0004");
    EXPECT_EQ(text->PosX, 12.5f);
    EXPECT_EQ(text->PosY, 80.0f);
    EXPECT_EQ(text->PosZ, 0.25f);
    EXPECT_EQ(text->TType, 7);
    EXPECT_EQ(text->Content, "two  words;");
    EXPECT_EQ(text->ForeColor, 255);
    EXPECT_EQ(text->FontSize, 12);
    EXPECT_EQ(text->FontName, "Arial Black");
    EXPECT_TRUE(text->FontItalic);
    EXPECT_FALSE(text->FontBold);
    EXPECT_TRUE(text->FontUnderline);
    EXPECT_FALSE(text->FontStrikeOut);
    EXPECT_FALSE(text->Selected);
    EXPECT_TRUE(text->Hide);
}

TEST(TextReader, APastedTextIsRenumbered) {
    Doc().Reset();
    ReadContext paste;
    paste.mode = ReadContext::Paste;
    paste.offset = 30;
    // The number in the ID is raised by the offset: 4 + 30 gives TT0034.
    ReadTextRecord("TT0004 1 2 0 1 @x@ 0 @@ 1 0 0 0 0 1 0", paste);
    ASSERT_TRUE(Doc().gTexts.Contains("TT0034"));
    EXPECT_TRUE(Doc().gTexts.Item("TT0034")->Selected);
}

TEST(TextReader, RejectsABadRecordWhole) {
    const char* records[] = {
        "TT0004 1 2 0 1 @x@ 0 @@ 1 0 0 0 0 1",        // the hidden flag is missing
        "TT0004 1 2 0 1 @x@ red @@ 1 0 0 0 0 1 0",    // a colour that is no number
        "TT0004 1 2 0 70000 @x@ 0 @@ 1 0 0 0 0 1 0",  // a kind beyond 16 bits
        "TT0004 1 2 0 1 @x@ 0 @@ 99999 0 0 0 0 1 0",  // a size beyond 16 bits
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        Doc().Reset();
        EXPECT_THROW(ReadTextRecord(record), VbError);
        // The first record fails only at its last field, so an empty container shows that no text
        // is stored before the whole record is read.
        EXPECT_EQ(Doc().gTexts.count(), 0);
    }
}

}  // namespace
