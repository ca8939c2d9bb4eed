// The line, circle, arc and polygon readers: points of the figure's own that mirror the document's,
// blank points for IDs the document lacks, lying points by mode, and records rejected whole.
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

// Each test hands the text of one record straight to a reader and looks up the resulting figure in
// the shared document by its ID. SetUp supplies six document points for the records to refer to,
// and Read wraps the text in a cursor with a context that is a plain load unless a test passes
// another. Since figures hold points of their own, results are judged by two helpers: one for a
// point copied from the document, one for the blank that stands in for an ID not found. Paste and
// merge use the same path with an offset and a set of IDs added.
class FigureReader : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 6; ++i) {
            const std::string id = DocumentContainer::FormatID("PT", i);
            // The coordinates differ from point to point, PT0003 lying at (3, 9) and PT0004 at (4,
            // 16), so a copy taken from the wrong point shows.
            Doc().gPoints.Add(id, float(i), float(i * i), 0, PointKind::OnObject, "", "", 0, id);
        }
    }

    static void Read(RecordReaders::Reader reader, const std::string& record, const ReadContext& context = {}) {
        FieldCursor fields(record);
        reader(fields, context);
    }

    // A point of the figure's own standing for the document point with this ID.
    static void ExpectOwnCopy(const std::shared_ptr<Position>& own, const std::string& id) {
        // Stops this helper before a null pointer is used; the calling test still runs on.
        ASSERT_TRUE(own);
        const auto document = Doc().gPoints.Item(id);
        // Compares the pointers, not the contents: the figure must hold a separate object,
        // although ID and coordinates agree with the document's.
        EXPECT_NE(own, document) << id;
        EXPECT_EQ(own->ID, id);
        EXPECT_EQ(own->x, document->x);
        EXPECT_EQ(own->y, document->y);
        EXPECT_EQ(own->ptype, 7);
    }

    // The ID that was not found is not kept: the blank has an empty ID and ptype 0, where a copy
    // has 7.
    static void ExpectBlank(const std::shared_ptr<Position>& own) {
        ASSERT_TRUE(own);
        EXPECT_EQ(own->ID, "");
        EXPECT_EQ(own->x, 0.0f);
        EXPECT_EQ(own->ptype, 0);
    }
};

TEST_F(FigureReader, LineOnPointsOfItsOwnWithABlankForAMissingEnd) {
    // The @ marks make "a b c" one field despite its spaces. After the count 2 come pairs of ID
    // and parameter; the x after PT0098 would be refused as a number, so the record loads only
    // because that field is skipped.
    Read(RecordReaders::ReadLine,
         "LN0010 PT0001 PT0099 @a b c@ 4 1 0 255 2 3 2 PT0003 0.5 PT0098 x @LN0009@ @@ @PT0005@ @PT0006@ 1 0 1 "
         "0.5 0 0 3 1");
    const auto line = Doc().gLines.Item("LN0010");
    ExpectOwnCopy(line->pBegin, "PT0001");
    ExpectBlank(line->pEnd);
    EXPECT_EQ(line->LLabel, "a b c");
    EXPECT_EQ(line->lt, LineShape::Vector);
    EXPECT_EQ(line->GELineWidth(), 3.0f);
    ASSERT_EQ(line->StruPNum, 2);  // a lying point the document lacks keeps its slot on a load
    ExpectOwnCopy(line->StruP(1), "PT0003");
    EXPECT_EQ(line->StruPercB(1), 0.5f);
    ExpectBlank(line->StruP(2));
    EXPECT_EQ(line->StruPercB(2), 0.0f);  // and its parameter is not read
    EXPECT_EQ(line->LKID, "LN0009");
    EXPECT_EQ(line->LKID4, "PT0006");
    EXPECT_TRUE(line->Selected);
    EXPECT_TRUE(line->HideLabel);
    EXPECT_EQ(line->MoveType, 3);
}

TEST_F(FigureReader, CircleCentreIsItsSecondPointAndTheWrittenCentreIsNotRead) {
    // The record writes PT0006 as the centre, yet PT0002, the second point, must win.
    Read(RecordReaders::ReadCircle,
         "CR0010 @c@ @2.5@ PT0001 @PT0002@ @@ PT0006 1 1 255 1 2 1 PT0004 1.25 1 0 0 0 @@ @@ @@ @@ 0 0 0 0 0");
    const auto circle = Doc().gCircles.Item("CR0010");
    ExpectOwnCopy(circle->PCircleR, "PT0001");
    ExpectOwnCopy(circle->PCircleR2, "PT0002");
    // Both names lead to one object, so a change to the second point is a change to the centre.
    EXPECT_EQ(circle->StoredPCenter(), circle->PCircleR2);
    ExpectBlank(circle->PCircleR3());
    EXPECT_EQ(circle->StoredR(), 2.5f);
    EXPECT_TRUE(circle->Filled);
    ASSERT_EQ(circle->StruPNum, 1);
    EXPECT_EQ(circle->StruAngle(1), 1.25f);
}

TEST_F(FigureReader, ThreePointArcGetsOneHiddenCentrePoint) {
    // The counter stands past the fixture's points, so the next ID handed out is PT0011 and the
    // counter ends at 11.
    Doc().gIDNum = 10;
    const std::string record = "AR0011 @@ @0@ PT0001 PT0003 @@ @PT0002@ 1 2 0 1 2 1 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0";
    Read(RecordReaders::ReadArc, record);
    const auto arc = Doc().gArcs.Item("AR0011");
    ExpectOwnCopy(arc->pBegin, "PT0001");
    ExpectOwnCopy(arc->pMid(), "PT0002");
    const std::string centre = arc->StoredCenter()->ID;
    ASSERT_EQ(centre, "PT0011");
    EXPECT_TRUE(Doc().gPoints.Item(centre)->Hide);
    EXPECT_EQ(Doc().gPoints.count(), 7);
    EXPECT_EQ(Doc().gIDNum, 11);

    // Written with its centre, the arc finds that point again and adds none.
    const std::string saved = arc->Save();
    Doc().gArcs.Remove("AR0011");
    // The reader takes a record without the two closing characters that Save puts after it.
    Read(RecordReaders::ReadArc, saved.substr(0, saved.size() - 2));
    EXPECT_EQ(Doc().gArcs.Item("AR0011")->StoredCenter()->ID, "PT0011");
    EXPECT_EQ(Doc().gPoints.count(), 7);
}

TEST_F(FigureReader, PolygonVerticesAndLyingPointsOfItsOwn) {
    // Three vertices are announced and PT0077 is missing, but its slot stays as a blank so that
    // the later vertices keep their numbers. The lying point carries three numbers, the last being
    // its Z scale.
    Read(RecordReaders::ReadRegion,
         "RG0012 @@ 255 0.5 1 3 PT0001 PT0002 PT0077 1 PT0004 0.1 0.2 0.3 0 1 0 @CR0001@ @@ @@ @@ 0 0 0 0 0 "
         "@tex file.bmp@ 2");
    const auto region = Doc().gRegions.Item("RG0012");
    ASSERT_EQ(region->PTNum(), 3);
    ExpectOwnCopy(region->Points(2), "PT0002");
    ExpectBlank(region->Points(3));
    ExpectOwnCopy(region->StruP(1), "PT0004");
    EXPECT_EQ(region->StruZScale(1), 0.3f);
    EXPECT_TRUE(region->Hide);
    EXPECT_EQ(region->Texture, "tex file.bmp");
    EXPECT_EQ(region->RType, 2);
}

TEST_F(FigureReader, ALineWithoutLabelFieldReadsItsKindThere) {
    // The fourth field is 3, without an @ mark, so the label is taken as empty and the 3 as the
    // kind; otherwise each later field would be read one place off.
    Read(RecordReaders::ReadLine, "LN0010 PT0001 PT0002 3 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0");
    const auto line = Doc().gLines.Item("LN0010");
    EXPECT_EQ(line->LLabel, "");
    EXPECT_EQ(line->lt, LineShape::Ray);
}

TEST_F(FigureReader, AnArcWithoutMiddlePointGetsABlankOneAndNoCentrePoint) {
    // Here the centre is given and the middle point is empty, the reverse of the three-point arc,
    // so the document keeps its six points.
    Read(RecordReaders::ReadArc, "AR0011 @@ @2@ PT0001 PT0003 @PT0002@ @@ 1 1 0 1 2 1 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0");
    const auto arc = Doc().gArcs.Item("AR0011");
    ExpectOwnCopy(arc->StoredCenter(), "PT0002");
    ExpectBlank(arc->pMid());
    EXPECT_EQ(arc->StoredR(), 2.0f);
    EXPECT_EQ(Doc().gPoints.count(), 6);
}

TEST_F(FigureReader, ATextureNotBeginningWithTheMarkIsReadAsTheKind) {
    // Both optional quoted fields are absent: 5 is read as the colour instead of a label, and the
    // closing 1 as RType.
    Read(RecordReaders::ReadRegion, "RG0012 5 0.5 1 1 PT0001 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 1");
    const auto region = Doc().gRegions.Item("RG0012");
    EXPECT_EQ(region->Label, "");
    EXPECT_EQ(region->ForeColor, 5);
    EXPECT_EQ(region->Texture, "");
    EXPECT_EQ(region->RType, 1);
}

TEST_F(FigureReader, AnyVertexCountTheRecordHoldsIsTaken) {
    std::string record = "RG0012 @@ 0 0.5 1 400";
    // The remainder cycles through PT0001 to PT0006, so each vertex is found and repeated points
    // are accepted.
    for (int i = 0; i < 400; ++i) record += " PT000" + std::to_string(1 + i % 6);
    record += " 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0";
    Read(RecordReaders::ReadRegion, record);
    EXPECT_EQ(Doc().gRegions.Item("RG0012")->PTNum(), 400);
}

TEST_F(FigureReader, BadRecordsAddNoFigure) {
    struct Case {
        RecordReaders::Reader reader;
        const char* record;
    };
    // Some counts promise more than follows, such as 31 lying points with twelve fields left; one
    // count is negative, one line is a closing field short, and others have text where a number
    // belongs.
    const Case cases[] = {
        {RecordReaders::ReadLine, "LN0010 PT0001 PT0002 @@ 1 1 0 0 1 2 31 @@ @@ @@ @@ 0 0 0 0 0 0 0 0"},
        {RecordReaders::ReadLine, "LN0010 PT0001 PT0002 @@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0"},
        {RecordReaders::ReadLine, "LN0010 PT0001 PT0002 @@ 1 1 0 0 1 wide 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0"},
        {RecordReaders::ReadCircle, "CR0010 @@ @r@ PT0001 @PT0002@ @@ PT0002 1 1 0 1 2 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0"},
        {RecordReaders::ReadArc, "AR0011 @@ @0@ PT0001 PT0003 @@ @@ 1 1 0 1 2 1 -3 0 0 0 @@ @@ @@ @@ 0 0 0 0 0"},
        {RecordReaders::ReadRegion, "RG0012 @@ 255 0.5 1 3 PT0001 PT0002 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0"},
        {RecordReaders::ReadRegion, "RG0012 @@ 255 0.5 1 1 PT0001 2 PT0002 0 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Read(c.reader, c.record), VbError) << c.record;
        // The figure may be added only once its whole record has been read, so a failure part way
        // leaves all four collections empty.
        EXPECT_EQ(Doc().gLines.count() + Doc().gCircles.count() + Doc().gArcs.count() + Doc().gRegions.count(), 0)
            << c.record;
    }
}

// Paste and merge: the figure's references to pasted or merged objects follow them; lying points
// that did not come with the text are dropped.
TEST_F(FigureReader, PasteAndMergeRenumberTheirOwnPointsAndDropOthers) {
    // These are PT0001 to PT0003 after the offset of 40; they must be in the document first,
    // because the line copies its points from there.
    for (int i = 41; i <= 43; ++i) {
        const std::string id = DocumentContainer::FormatID("PT", i);
        Doc().gPoints.Add(id, float(i), 0, 0, PointKind::OnObject, "", "", 0, id);
    }
    // PT0004 is left out although the document has it, which is what gets it dropped. LN0003 is
    // not listed either, yet the record's own ID still becomes LN0043.
    const std::unordered_set<std::string> own = {"PT0001", "PT0002", "PT0003", "LN0005"};
    for (const int32_t mode : {ReadContext::Paste, ReadContext::Merge}) {
        ReadContext context;
        context.mode = mode;
        context.offset = 40;
        context.own = &own;
        Read(RecordReaders::ReadLine,
             "LN0003 PT0001 PT0002 @@ 1 1 0 0 1 2 2 PT0004 0.5 PT0003 0.75 @LN0005@ @LN0009@ @@ @@ 0 0 0 0 0 0 0 0",
             context);
        const auto line = Doc().gLines.Item("LN0043");
        ExpectOwnCopy(line->pBegin, "PT0041");
        ExpectOwnCopy(line->pEnd, "PT0042");
        ASSERT_EQ(line->StruPNum, 1);
        // With PT0004 dropped, PT0003 moves up from the second slot to the first and brings its
        // parameter 0.75 along.
        ExpectOwnCopy(line->StruP(1), "PT0043");
        EXPECT_EQ(line->StruPercB(1), 0.75f);
        EXPECT_EQ(line->LKID, "LN0045");
        // A paste refers to the document it lands in; a model's other IDs name nothing there.
        EXPECT_EQ(line->LKID2, mode == ReadContext::Paste ? "LN0009" : "");
        // Frees the ID, since the second mode adds LN0043 again.
        Doc().gLines.Remove("LN0043");
    }
}

TEST(ReadContext, EmbeddedIDsRaiseTheCounter) {
    Doc().gIDNum = 12;
    ReadContext load;
    // A serial below the counter, 9 against 12, must not lower it; 20 raises it.
    load.CountEmbeddedID("AN0009");
    EXPECT_EQ(Doc().gIDNum, 12);
    load.CountEmbeddedID("AN0020");
    EXPECT_EQ(Doc().gIDNum, 20);
    ReadContext merge;
    merge.mode = ReadContext::Merge;
    merge.offset = 100;
    // The offset is added before comparing: 3 + 100 = 103, which exceeds 20.
    merge.CountEmbeddedID("AN0003");
    EXPECT_EQ(Doc().gIDNum, 103);
}

}  // namespace
