// The document text written and read back: every built kind, in 2D and in 3D, with labels a user
// can type, comes back under the same IDs and writes the same text again; so does what a reading
// does not keep.
#include "animation/CPlayer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenUnRe;

class DocumentRoundTrip : public testing::TestWithParam<int> {};

TEST_P(DocumentRoundTrip, TextReadBackWritesTheSameText) {
    const int dimension = GetParam();
    Doc().view.gDimType = dimension;
    Doc().view.gShowGrid = true;
    DocumentTest::BuildSample(dimension == 3 ? 0.5f : 0.0f);
    const std::string written = GetUndoVar();
    const int32_t idNum = Doc().gIDNum;

    Doc().Reset();
    ASSERT_TRUE(OpenUnRe(written));
    EXPECT_EQ(GetUndoVar(), written);
    EXPECT_EQ(Doc().view.gDimType, dimension);
    EXPECT_TRUE(Doc().view.gShowGrid);
    EXPECT_EQ(Doc().gIDNum, idNum);
    const auto& labels = DocumentTest::HardLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(Doc().gPoints.Item(static_cast<long>(i + 1))->PLabel, labels[i]);
    EXPECT_EQ(Doc().gLines.Item("LN0030")->LLabel, labels[3]);
    EXPECT_EQ(Doc().gRegions.Item("RG0036")->Texture, "my texture ;; file@ x.bmp");
    EXPECT_EQ(Doc().gTexts.Item("TT0037")->Content, "two words x;;y");
    EXPECT_EQ(Doc().gTexts.Item("TT0038")->ForeColor, -2147483642);
    EXPECT_TRUE(Doc().gSelTexts.Contains("TT0038"));
    EXPECT_TRUE(Doc().gTexts.Item("TT0039")->Hide);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, DocumentRoundTrip, testing::Values(1, 3));

TEST(DocumentWriter, HeaderAloneForAnEmptyDocument) {
    Doc().view.gShowAxis = false;
    EXPECT_EQ(GetUndoVar(), "GL Ver3.00 1 0 0 0 0;;");
    Doc().view.gDimType = 3;
    Doc().view.gSnap = true;
    EXPECT_EQ(GetUndoVar(), "GL Ver3.00 2 0 0 1 0;;");
    Doc().view.gDimType = 0;  // neither 2D nor 3D: the mode field is still written
    EXPECT_EQ(GetUndoVar(), "GL Ver3.00 1 0 0 1 0;;");
}

TEST(DocumentWriter, WritingChangesNothing) {
    DocumentTest::BuildSample();
    const std::string first = GetUndoVar();
    const long points = Doc().gPoints.count();
    const int32_t idNum = Doc().gIDNum;
    EXPECT_EQ(GetUndoVar(), first);
    EXPECT_EQ(Doc().gPoints.count(), points);
    EXPECT_EQ(Doc().gIDNum, idNum);
}

TEST(DocumentWriter, RecordsFollowTheCollectionsInOrder) {
    DocumentTest::BuildSample();
    const std::string text = GetUndoVar();
    const std::vector<std::string> order = {"GL", "PT", "LN", "CR", "AR", "RG", "C2", "C3", "SF", "SR",
                                            "SS", "FA", "RB", "SP", "TT", "NT", "BT", "AC", "IL", "LO"};
    // The tags of the records, each kind once, in the order of the text; a piece of a label holding
    // ";;" is no record.
    std::vector<std::string> tags;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        const std::string tag(record.substr(0, 2));
        const bool isRecord = std::find(order.begin(), order.end(), tag) != order.end() && record.size() > 2 &&
                              (tag == "GL" || std::isdigit(static_cast<unsigned char>(record[2])));
        if (isRecord && (tags.empty() || tags.back() != tag)) tags.push_back(tag);
    }
    std::vector<std::string> expected;
    for (const std::string& tag : order)
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) expected.push_back(tag);
    EXPECT_EQ(tags, expected) << "every kind in one run, in the order of the collections";
    for (const char* swept : {"SR", "SS", "FA", "RB", "SP"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), swept), tags.end()) << swept << " is in the sample";
    EXPECT_EQ(text.substr(text.size() - 2), ";;");
}

// What the program leaves in a document that a reading does not keep (a player's run, a button's
// selection, the hover under the pointer) is written as the reading leaves it: the text reads back
// to itself, and writing it changes nothing.
TEST(DocumentWriter, WhatAReadingDoesNotKeepIsWrittenAsItLeavesIt) {
    struct Case {
        const char* what;
        void (*leave)(DocumentContainer& doc);
    };
    const Case cases[] = {
        {"a player playing at step 21",
         [](DocumentContainer& doc) {
             auto player = doc.gPlayers.Add("AC0099", PlayerStatus::Playing, 5, 90, 1, 0, {}, "AC0099");
             player->Steps = 40;
             player->RunTimes = 4000;
             player->Step = 21;
         }},
        {"a selected button",
         [](DocumentContainer& doc) {
             DocumentQueries::Select(doc.gSelButtons, *doc.gButtons.Item("BT0043"));
         }},
        {"a hovered free point", [](DocumentContainer& doc) { doc.gPoints.Item("PT0001")->DrawMode = DrawMode::Hover; }},
        {"a hovered constructed point",
         [](DocumentContainer& doc) {
             const auto point = doc.gPoints.Item("PT0005");
             point->ptype = PointKind::Intersection;
             point->DrawMode = DrawMode::Hover;
         }},
        {"a hovered line", [](DocumentContainer& doc) { doc.gLines.Item("LN0030")->DrawMode = DrawMode::Hover; }},
        {"a hovered selected polygon",
         [](DocumentContainer& doc) {
             const auto polygon = doc.gRegions.Item("RG0036");
             DocumentQueries::Select(doc.gSelRegions, *polygon);
             polygon->DrawMode = DrawMode::Hover;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().Reset();
        DocumentTest::BuildSample();
        c.leave(Doc());
        const std::string before = DocumentTest::SavedRecords();
        const std::string written = GetUndoVar();
        EXPECT_EQ(DocumentTest::SavedRecords(), before) << "writing changed the document";
        EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), written);
        ASSERT_TRUE(OpenUnRe(written));
        EXPECT_EQ(GetUndoVar(), written);
    }
}

}  // namespace
