// Hiding the selection, clearing it and deleting everything.
#include "kernel/DocumentClearing.h"

#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace modInterDraw;

namespace {

// Three points, a line on the first two and a circle on the last two; point PT0002 and the circle
// are selected.
class DocumentClearing : public testing::Test {
protected:
    void SetUp() override {
        auto& doc = Doc();
        for (const char* id : {"PT0001", "PT0002", "PT0003"}) doc.gPoints.Add(id, 0, 0, 0, 1, "", "", 0, id);
        doc.gLines.Add("LN0004", 1, 2, 1, 0, doc.gPoints.Item(1), doc.gPoints.Item(2), 0, "", "", "LN0004");
        doc.gCircles.Add("CR0005", false, 2, 1, 0, 1, doc.gPoints.Item(2), doc.gPoints.Item(3), nullptr, 0, "CR0005");
        doc.gSelPoints.Add("PT0002", 0, 0, 0, 1, "", "", 0, "PT0002");
        auto circle = doc.gCircles.Item(1);
        doc.gSelCircles.Add("CR0005", false, 2, 1, 0, 1, circle->PCircleR, circle->PCircleR2, nullptr, 0, "CR0005");
        doc.gIDNum = 5;
        doc.gLastLabel = "C";
    }
};

}  // namespace

TEST_F(DocumentClearing, HideSelectedHidesExactlyTheSelectedObjectsAndKeepsThemSelected) {
    HideSelected();
    const auto& doc = Doc();
    EXPECT_FALSE(doc.gPoints.Item(1)->Hide);
    EXPECT_TRUE(doc.gPoints.Item(2)->Hide);
    EXPECT_FALSE(doc.gPoints.Item(3)->Hide);
    EXPECT_FALSE(doc.gLines.Item(1)->Hide);
    EXPECT_TRUE(doc.gCircles.Item(1)->Hide);
    EXPECT_EQ(doc.gSelPoints.count(), 1);
    EXPECT_EQ(doc.gSelCircles.count(), 1);
}

TEST_F(DocumentClearing, HideSelectedPassesOverAnIDNoLongerInTheDocument) {
    auto& doc = Doc();
    doc.gSelPoints.Add("PT0009", 0, 0, 0, 1, "", "", 0, "PT0009");  // after the found PT0002
    doc.gPoints.Remove("PT0002");
    HideSelected();
    for (const auto& point : doc.gPoints) EXPECT_FALSE(point->Hide) << point->ID;
    EXPECT_TRUE(doc.gCircles.Item(1)->Hide);
}

TEST_F(DocumentClearing, ClearSelectionEmptiesTheSetsAndLeavesTheFiguresAsTheyAre) {
    auto& doc = Doc();
    doc.gPoints.Item(2)->DrawMode = 2;
    doc.gPoints.Item(2)->Selected = true;
    ClearSelection();
    EXPECT_EQ(doc.gSelPoints.count(), 0);
    EXPECT_EQ(doc.gSelCircles.count(), 0);
    EXPECT_EQ(doc.gPoints.Item(2)->DrawMode, 2);
    EXPECT_TRUE(doc.gPoints.Item(2)->Selected);
    EXPECT_EQ(doc.gPoints.count(), 3);
}

TEST_F(DocumentClearing, DeleteAllEmptiesEveryCollectionAndKeepsTheCounters) {
    std::weak_ptr<Position> point = Doc().gPoints.Item(2);
    DeleteAll();
    const auto& doc = Doc();
    EXPECT_EQ(doc.gPoints.count() + doc.gLines.count() + doc.gCircles.count(), 0);
    EXPECT_EQ(doc.gSelPoints.count() + doc.gSelCircles.count(), 0);
    EXPECT_TRUE(point.expired());
    EXPECT_EQ(doc.gIDNum, 5);
    EXPECT_EQ(doc.gLastLabel, "C");
}
