// The point reader: field positions around the label, links, children and parents, renumbering in
// a merge, and records rejected whole.
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

// Feeds one record as text to the point reader and checks the point it adds to the global
// document, or that it adds none. Read wraps the text in a cursor and passes on the context, whose
// default reads the IDs as they stand, while a merge context shifts them by an offset and knows
// which IDs the model holds. The points are then looked up in Doc().gPoints, so the counts
// expected suppose that no other points are there when a test starts.
void Read(const std::string& record, const ReadContext& context = {}) {
    FieldCursor fields(record);
    RecordReaders::ReadPoint(fields, context);
}

TEST(PointReader, TakesEveryFieldOfAFullRecord) {
    // After the label come three flags and the number of links, here 2, with five fields for each
    // link. Then follow four quoted IDs, the position, the counted children, the counted parents,
    // three parameters and the two type numbers. Nearly every value differs from its neighbours,
    // so a reader that is off by one field shows up.
    Read("PT0007 1.5 -2,25 3 4 5 255 0 6 2 @two words@ 1 0 1 2 LN0008 2 1 0 0 CR0009 3 2 1 0 "
         "@LN0008@ @@ @PT0001@ @PT0002@ 7 1 PT0010 2 PT0011 PT0012 0.5 0.25 0.125 3 1");
    const auto p = Doc().gPoints.Item("PT0007");
    EXPECT_EQ(p->x, 1.5f);
    // The record writes this number with a decimal comma, and Save below gives it back with a
    // point.
    EXPECT_EQ(p->y, -2.25f);
    EXPECT_EQ(p->z, 3.0f);
    EXPECT_EQ(p->ptype, 4);
    EXPECT_EQ(p->Size, 5);
    EXPECT_EQ(p->ForeColor, 255);
    EXPECT_EQ(p->Symbol, 6);
    EXPECT_EQ(p->DrawMode, DrawMode::Selected);
    EXPECT_EQ(p->PLabel, "two words");
    EXPECT_TRUE(p->Selected);
    EXPECT_FALSE(p->Hide);
    EXPECT_TRUE(p->HideLabel);
    ASSERT_EQ(p->LinkNum, 2);
    EXPECT_EQ(p->LinkObjs(2)->ID, "CR0009");
    EXPECT_EQ(p->LinkObjs(2)->GEType, 3);
    EXPECT_EQ(p->LinkObjs(2)->CType, 1);
    EXPECT_EQ(p->LKID, "LN0008");
    EXPECT_EQ(p->LKID2, "");
    EXPECT_EQ(p->LKID4, "PT0002");
    EXPECT_EQ(p->Pos, 7);
    ASSERT_EQ(p->ChildNum, 1);
    EXPECT_EQ(p->Child(1), "PT0010");
    ASSERT_EQ(p->ParentNum, 2);
    EXPECT_EQ(p->Parent(2), "PT0012");
    EXPECT_EQ(p->Para3, 0.125f);
    EXPECT_EQ(p->MoveType, 3);
    EXPECT_EQ(p->TransType, 1);
    // Apart from that comma and the closing separator, the text written is the record read, so
    // reader and writer agree on the order of the fields.
    EXPECT_EQ(p->Save(), "PT0007 1.5 -2.25 3 4 5 255 0 6 2 @two words@ 1 0 1 2 LN0008 2 1 0 0 CR0009 3 2 1 0 "
                         "@LN0008@ @@ @PT0001@ @PT0002@ 7 1 PT0010 2 PT0011 PT0012 0.5 0.25 0.125 3 1;;");
}

TEST(PointReader, AFieldNotBeginningWithTheMarkMeansNoLabel) {
    // The third 1 in a row stands where the label would. It has no quote mark, so it must be left
    // for the next field and read as Selected; if it were used up as a label, Selected would take
    // the 0 after it.
    Read("PT0001 0 0 0 0 2 255 0 1 1 1 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0");
    const auto p = Doc().gPoints.Item("PT0001");
    EXPECT_EQ(p->PLabel, "");
    EXPECT_TRUE(p->Selected);
}

// A model's ID names nothing of the document it is merged into: a reference to an object the model
// does not hold is left out (link records, children and parents) or empty (defining objects).
TEST(PointReader, AMergeRenumbersItsOwnIDsAndLeavesOutOthers) {
    // The IDs the model holds. LN0099, PT0098 and PT0097 in the record are missing from it on
    // purpose.
    const std::unordered_set<std::string> own = {"PT0007", "CR0012", "PT0003", "LN0013"};
    ReadContext merge;
    merge.mode = ReadContext::Merge;
    merge.offset = 40;
    // The context keeps only a pointer, so the set has to outlive the reading.
    merge.own = &own;
    // Of three links the middle one is foreign. Its five fields must still be passed over, or
    // LN0013 would be read from the wrong place.
    Read("PT0007 0 0 0 0 2 255 0 1 1 @A@ 0 0 0 3 CR0012 3 1 1 0 LN0099 2 1 0 0 LN0013 2 2 0 0 "
         "@@ @CR0012@ @LN0099@ @@ 0 2 PT0098 PT0003 1 PT0097 0 0 0 0 0",
         merge);
    const auto p = Doc().gPoints.Item("PT0047");
    EXPECT_EQ(p->PLabel, "A");
    ASSERT_EQ(p->LinkNum, 2);
    EXPECT_EQ(p->LinkObjs(1)->ID, "CR0052");
    // With the offset of 40, LN0013 becomes LN0053, and it moves up to second place because the
    // dropped link leaves no gap.
    EXPECT_EQ(p->LinkObjs(2)->ID, "LN0053");
    EXPECT_EQ(p->LinkObjs(2)->Pos, 2);
    EXPECT_EQ(p->LKID, "");
    EXPECT_EQ(p->LKID2, "CR0052");
    EXPECT_EQ(p->LKID3, "");
    ASSERT_EQ(p->ChildNum, 1);
    EXPECT_EQ(p->Child(1), "PT0043");
    EXPECT_EQ(p->ParentNum, 0);
}

TEST(PointReader, RecordsThatCannotBeTakenAddNothing) {
    // Each record differs in one place from a valid one, the record used in
    // AnIDAlreadyInTheDocumentIsRefused, so the throw can be put down to that place.
    const char* bad[] = {
        "PT0001 0 0 0 0 2 255 x 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0",  // the unused value is still a number
        "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 99 @@ @@ @@ @@ 0 0 0 0 0 0 0 0",  // more links than fields
        "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 -1 @@ @@ @@ @@ 0 0 0 0 0 0 0 0",  // a negative count
        "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 40 0 0 0 0 0 0",  // children past the end
        "PT0001 0 0 0 0 99999 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0",  // size out of range
        "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @ @@ 0 0 0 0 0 0 0 0",  // a quoted ID too short
        "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0",  // a field missing
    };
    for (const char* record : bad) {
        EXPECT_THROW(Read(record), VbError) << record;
        EXPECT_EQ(Doc().gPoints.count(), 0) << record;
    }
}

TEST(PointReader, ManyLinksChildrenAndParentsAreTaken) {
    std::string record = "PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 25";
    for (int j = 1; j <= 25; ++j) record += " LN" + std::to_string(1000 + j) + " 2 1 0 0";
    // The 0 is the position and 35 the number of children. The six zeros added after the children
    // are no parents, three parameters and two type numbers.
    record += " @@ @@ @@ @@ 0 35";
    for (int i = 1; i <= 35; ++i) record += " PT" + std::to_string(2000 + i);
    record += " 0 0 0 0 0 0";
    Read(record);
    const auto p = Doc().gPoints.Item("PT0001");
    EXPECT_EQ(p->LinkNum, 25);
    EXPECT_EQ(p->LinkObjs(25)->ID, "LN1025");
    EXPECT_EQ(p->ChildNum, 35);
    EXPECT_EQ(p->Child(35), "PT2035");
}

TEST(PointReader, AnIDAlreadyInTheDocumentIsRefused) {
    // The point present has 5 for its coordinates and the record has 0, so the last check shows
    // that the old point was neither replaced nor overwritten.
    Doc().gPoints.Add("PT0001", 5, 5, 5, 0, "", "", 0, "PT0001");
    EXPECT_THROW(Read("PT0001 0 0 0 0 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0"), DuplicateKeyError);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gPoints.Item(1)->x, 5.0f);
}

}  // namespace
