// "@"-quoted fields of every record, holding the escape mark and escaped letters: what is read from
// them writes a text that reads back to itself, so no save, undo or reopen adds a layer of escapes.
#include "document/DocumentTestSupport.h"
#include "document/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenUnRe;

const std::string kMark(RecordText::kMark);

// Where each one-field "@"-quoted value of the text starts and how long it is.
std::vector<std::pair<size_t, size_t>> QuotedFields(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> fields;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const size_t size = end - start;
        if (size >= 2 && text[start] == '@' && text[end - 1] == '@') fields.emplace_back(start, size);
        start = end + 1;
    }
    return fields;
}

TEST(QuotedFields, ASourceIDHoldingTheEscapeMarkIsReadUnescapedAndStaysSo) {
    DocumentTest::AddPoint("PT0001", 0, 0, 0, "A");
    DocumentTest::AddPoint("PT0002", 1, 0, 0, "B");
    const std::string text =
        GetUndoVar() + "LN0003 PT0001 PT0002 @@ 1 0 0 255 1 2 0 @@ @@ @" + kMark + "x@ @@ 0 0 0 0 0 0 0 0;;";
    Doc().Reset();
    ASSERT_TRUE(OpenUnRe(text));
    EXPECT_EQ(Doc().gLines.Item("LN0003")->LKID3, "x");
    DocumentTest::ExpectWhatWasReadIsWhole(text);
}

// Each quoted field of the sample document (labels, source IDs, a circle's radius and points, an
// arc's centre and middle, a texture, a text's content and font) holds each value in turn.
TEST(QuotedFields, EveryQuotedFieldIsStableAfterOneReadingWhateverItHolds) {
    const std::string values[] = {
        kMark + "x",                                                        // the escaped form of a plain text
        kMark + "PT0001",                                                   // of an ID that names a point
        kMark + kMark + "mx" + kMark + "s" + kMark + "s" + kMark + "q",  // a mark, ";;", a bad escape
        "x" + kMark,                                                        // the mark, not escaped
    };
    DocumentTest::BuildSample();
    const std::string sample = GetUndoVar();
    const auto fields = QuotedFields(sample);
    ASSERT_GT(fields.size(), 100u);
    for (const auto& [start, size] : fields) {
        for (const std::string& value : values) {
            const std::string text = sample.substr(0, start) + '@' + value + '@' + sample.substr(start + size);
            SCOPED_TRACE("field at " + std::to_string(start) + " holding [" + value + "]");
            DocumentTest::ExpectWhatWasReadIsWhole(text);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
