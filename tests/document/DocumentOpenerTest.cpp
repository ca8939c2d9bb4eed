// Reading document text in passes: the ID counter, the header, records that cannot be read, texts
// that end without ";;", tags no pass reads, selections read back.
#include "document/DocumentOpener.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "figures/DrawMode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenUnRe;

// A point record with no links, children or parents: 27 fields.
std::string PointRecord(const std::string& id, const std::string& label = "@@") {
    return id + " 1 2 0 1 2 255 0 1 1 " + label + " 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

std::string LineRecord(const std::string& id, const std::string& from, const std::string& to) {
    return id + " " + from + " " + to + " @@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

TEST(DocumentOpener, TheCounterIsTheLargestSerialOfAnyRecord) {
    const std::string text = "GL Ver3.00 1 1 0 0 0;;" + PointRecord("PT0003") + PointRecord("PT10025") +
                             "ZZ0042 whatever;;" + LineRecord("LN0007", "PT0003", "PT10025");
    Doc().gIDNum = 99999;
    ASSERT_TRUE(OpenUnRe(text));
    EXPECT_EQ(Doc().gIDNum, 10025);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(Doc().gLines.count(), 1);
}

TEST(DocumentOpener, HeaderSetsSceneAndFlags) {
    struct Case {
        const char* header;
        int32_t dimType;
        bool axis, grid, snap, coord;
    };
    const Case cases[] = {
        {"GL Ver3.00 1 1 0 0 0;;", 1, true, false, false, false},
        {"GL Ver3.00 2 0 1 0 1;;", 3, false, true, false, true},
        {"GL Ver3.00 3 0 0 1 0;;", 3, false, false, true, false},
        {"GL anything 1 1 1 1 1;;", 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        ASSERT_TRUE(OpenUnRe(c.header)) << c.header;
        EXPECT_EQ(Doc().view.gDimType, c.dimType) << c.header;
        EXPECT_EQ(Doc().view.gShowAxis, c.axis) << c.header;
        EXPECT_EQ(Doc().view.gShowGrid, c.grid) << c.header;
        EXPECT_EQ(Doc().view.gSnap, c.snap) << c.header;
        EXPECT_EQ(Doc().view.gShowCoord, c.coord) << c.header;
    }
}

TEST(DocumentOpener, AHeaderWithoutSceneModeKeepsTheSceneAndReadsOn) {
    Doc().view.gDimType = 3;
    ASSERT_TRUE(OpenUnRe("GL Ver3.00 0 1 0 0;;" + PointRecord("PT0001") + PointRecord("PT0002") +
                         LineRecord("LN0003", "PT0001", "PT0002")));
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_FALSE(Doc().view.gShowAxis);
    EXPECT_TRUE(Doc().view.gShowGrid);
    EXPECT_EQ(Doc().gLines.count(), 1);
}

// A bad record anywhere, among the points or after them, fails the whole reading: the document
// read before stays, counter included.
TEST(DocumentOpener, ABadRecordFailsTheReadingAndKeepsTheDocument) {
    const std::string kept = PointRecord("PT0007") + PointRecord("PT0008") + LineRecord("LN0009", "PT0007", "PT0008");
    const std::string bad[] = {
        PointRecord("PT0001") + PointRecord("PT0002") + LineRecord("LN0003", "PT0001", "PT0002") +
            "LN0004 PT0001 PT0002 @@ x;;" + LineRecord("LN0005", "PT0001", "PT0002"),
        PointRecord("PT0004") + PointRecord("PT0004") + PointRecord("PT0009"),
        PointRecord("PT0001") + ";;" + PointRecord("PT0002"),  // an empty record
    };
    for (const std::string& text : bad) {
        ASSERT_TRUE(OpenUnRe(kept));
        const std::string before = GetUndoVar();
        EXPECT_FALSE(OpenUnRe(text)) << text;
        EXPECT_EQ(GetUndoVar(), before) << text;
        EXPECT_EQ(Doc().gIDNum, 9) << text;
    }
}

TEST(DocumentOpener, OnlyRecordsEndedByTheirMarkAreRead) {
    ASSERT_TRUE(OpenUnRe(PointRecord("PT0001") + PointRecord("PT0002").substr(0, 40)));
    EXPECT_EQ(Doc().gPoints.count(), 1);
}

TEST(DocumentOpener, AnEmptySnapshotEmptiesTheDocument) {
    DocumentTest::BuildSample();
    ASSERT_TRUE(OpenUnRe(""));
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(Doc().gArcs.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 0);
}

// What was drawn selected when written is selected after reading: a figure by its draw mode, a text by
// its flag. A figure's flag alone selects nothing, since nothing would draw it selected.
TEST(DocumentOpener, ObjectsDrawnSelectedAreInTheSelection) {
    DocumentTest::BuildSample();  // PT0004 and LN0031 carry the flag and are drawn plain
    Doc().gPoints.Item("PT0005")->DrawMode = DrawMode::Selected;
    Doc().gLines.Item("LN0030")->DrawMode = DrawMode::Selected;
    Doc().gRegions.Item("RG0036")->DrawMode = DrawMode::Selected;
    const std::string text = GetUndoVar();
    Doc().Reset();
    ASSERT_TRUE(OpenUnRe(text));
    const DocumentContainer& doc = Doc();
    ASSERT_EQ(doc.gSelPoints.count(), 1);
    EXPECT_EQ(doc.gSelPoints.Item(1)->ID, "PT0005");
    ASSERT_EQ(doc.gSelLines.count(), 1);
    EXPECT_EQ(doc.gSelLines.Item(1)->ID, "LN0030");
    EXPECT_EQ(doc.gSelRegions.count(), 1);
    EXPECT_EQ(doc.gSelCircles.count() + doc.gSelArcs.count(), 0);
    ASSERT_EQ(doc.gSelTexts.count(), 1);
    EXPECT_EQ(doc.gSelTexts.Item(1)->ID, "TT0038");
    // a selection copy holds the figure's own points
    EXPECT_EQ(doc.gSelLines.Item("LN0030")->pBegin, doc.gLines.Item("LN0030")->pBegin);
}

// Read back, objects are drawn as the selection holds them and none as hovered: a curve written
// under the pointer comes back plain, one written selected comes back selected.
TEST(DocumentOpener, NothingReadIsDrawnHovered) {
    DocumentTest::BuildSample();
    DocumentContainer& doc = Doc();
    doc.gPoints.Item("PT0002")->DrawMode = DrawMode::Hover;
    doc.gLines.Item("LN0031")->DrawMode = DrawMode::Hover;
    doc.gFunCurves.Item("C20046")->DrawMode = DrawMode::Hover;
    doc.gSurfaces.Item("SF0040")->DrawMode = DrawMode::Selected;
    // The writer takes the hover off; a text written otherwise may hold it.
    const std::string text = DocumentTest::SavedRecords();
    for (const bool merged : {false, true}) {
        SCOPED_TRACE(merged ? "merged" : "replacing");
        Doc().Reset();
        if (merged) {
            const std::string path = testing::TempDir() + "/hovered.qzl";
            std::string reason;
            ASSERT_TRUE(DocumentFileFormat::WriteFile(path, text, reason)) << reason;
            ASSERT_EQ(DocumentIO::OpenModel(path, false), DocumentIO::OpenResult::Opened);
        } else {
            ASSERT_TRUE(OpenUnRe(text));
        }
        const auto hovered = [](const auto& collection) {
            long n = 0;
            for (const auto& object : collection) n += object->DrawMode == DrawMode::Hover;
            return n;
        };
        EXPECT_EQ(hovered(doc.gPoints) + hovered(doc.gLines) + hovered(doc.gFunCurves) + hovered(doc.gSurfaces), 0);
        EXPECT_EQ(doc.gFunCurves.Item(1)->DrawMode, DrawMode::Own);
        ASSERT_EQ(doc.gSelSurfaces.count(), 1);
        EXPECT_EQ(doc.gSurfaces.Item(1)->DrawMode, DrawMode::Selected);
    }
}

TEST(DocumentOpener, TheLastLabelIsTakenOnlyFromAFile) {
    Doc().gLastLabel = "Q";
    ASSERT_TRUE(OpenUnRe(PointRecord("PT0001", "@B@")));
    EXPECT_EQ(Doc().gLastLabel, "Q");
}

}  // namespace
