// The "SR" and "SS" records: their fields, reading them back (also after the parents), merging them
// with renumbered references, texts that need quoting, and records that cannot be read.
#include "derived/SweptTestSupport.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"

#include <gtest/gtest.h>

using namespace derivedtest;

namespace {

class SweptSurfaceRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }
};

TEST_F(SweptSurfaceRecordTest, FieldsInTheirOrder) {
    auto r = Rotation("SR0001", "LN0002", "CR0003", "pi");
    r->ShowTex = true;
    r->TexMode = 2;
    r->TransAlpha = 0.5f;
    r->Hide = true;
    EXPECT_EQ(r->Save(), "SR0001 @Untitled@ 5 255 0 0 0 3 3 3 1 @@ 30 30 @LN0002@ @CR0003@ @pi@ 1 2 0 0.5 @@ 0 1;;");
    EXPECT_EQ(FieldCursor(r->Save()).Size(), 24u);
    auto s = Extrusion("SS0004", "PT0005", "0", "0", "1");
    s->TransAlpha = 1;
    EXPECT_EQ(s->Save(), "SS0004 @Untitled@ 5 255 0 0 0 3 3 3 1 @Rainbow@ 30 30 @PT0005@ @0@ @0@ @1@ 0 0 0 1 @@ 0 0;;");
    EXPECT_EQ(FieldCursor(s->Save()).Size(), 25u);
}

// A record read before its parent still gets its grid: the opener builds swept surfaces last. Texts
// with blanks, "@" and ";;" come back exactly.
TEST_F(SweptSurfaceRecordTest, ReadBackBeforeTheirParentsWithHardTexts) {
    BuildParents();
    auto r = Rotation("SR0010", "LN0006", "LN0005", " 2 * pi ");
    r->NameS = "a@ b ;; c";
    r->TexName = "my tex@ ;;.bmp";
    r->ColorName = "Fiery";
    r->LineColor = 7;
    r->LineWidth = 3;
    auto s = Extrusion("SS0011", "RG0008", "0", "1 + 1", "0");
    ASSERT_TRUE(r->GetPoints());
    ASSERT_TRUE(s->GetPoints());
    const std::string text = DocumentIO::GetUndoVar();
    // the surfaces first, their parents after them
    std::string reordered;
    for (const std::string_view record : FieldCursor::SplitRecords(text))
        if (record.substr(0, 2) == "SR" || record.substr(0, 2) == "SS") reordered += std::string(record) + ";;";
    for (const std::string_view record : FieldCursor::SplitRecords(text))
        if (record.substr(0, 2) != "SR" && record.substr(0, 2) != "SS") reordered += std::string(record) + ";;";
    ASSERT_TRUE(DocumentIO::OpenUnRe(reordered));
    const auto readR = Doc().gRotationSurfaces.Item("SR0010");
    EXPECT_EQ(readR->Save(), r->Save());
    EXPECT_EQ(readR->Grid().grid.size(), r->Grid().grid.size()) << "built once its parents exist";
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item("SS0011")->Save(), s->Save());
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item("SS0011")->Grid().Vertex(3, 1).y, 2);
    EXPECT_EQ(DocumentIO::GetUndoVar().size(), text.size());
}

// The document writes surfaces of rotation and extrusions before the sectors and ribbons they may
// sweep; such a text, and one in the older order, read back with every grid built.
TEST_F(SweptSurfaceRecordTest, ASweptSectorReadsBackInEitherOrder) {
    BuildParents();
    auto fan = Doc().gSectorSurfaces.Add("FA0010", 255, 0.25f, "PT0002", "CR0007", "FA0010");
    fan->InitPos();
    auto r = Rotation("SR0011", "LN0006", "FA0010", "pi");
    auto s = Extrusion("SS0012", "FA0010", "0", "0", "1");
    ASSERT_TRUE(r->GetPoints());
    ASSERT_TRUE(s->GetPoints());
    const std::string text = DocumentIO::GetUndoVar();
    ASSERT_LT(text.find(";;SS0012 "), text.find(";;FA0010 ")) << "the swept surfaces come first";
    // The older order: sectors before the swept surfaces.
    std::string older;
    for (const bool sectors : {false, true})
        for (const std::string_view record : FieldCursor::SplitRecords(text))
            if ((record.substr(0, 2) == "SR" || record.substr(0, 2) == "SS") == sectors)
                older += std::string(record) + ";;";
    for (const std::string& written : {text, older}) {
        ASSERT_TRUE(DocumentIO::OpenUnRe(written));
        EXPECT_EQ(Doc().gRotationSurfaces.Item("SR0011")->Grid().grid.size(), r->Grid().grid.size());
        EXPECT_EQ(Doc().gExtrudedSurfaces.Item("SS0012")->Grid().grid.size(), s->Grid().grid.size());
        EXPECT_EQ(DocumentIO::GetUndoVar(), text) << "written back in the document's order";
    }
}

TEST_F(SweptSurfaceRecordTest, MergeRenumbersTheSurfaceAndItsParentsButNotItsExpressions) {
    BuildParents();
    Rotation("SR0010", "LN0006", "LN0005", "pi")->GetPoints();
    Extrusion("SS0011", "PT0001", "LN0005", "0", "1");
    const std::string text = DocumentIO::GetUndoVar();
    const long points = Doc().gPoints.count();
    const std::string path = ::testing::TempDir() + "/merge.qzl";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path, text, reason)) << reason;
    Doc().gIDNum = 100;  // a model merged: every ID shifted by the counter
    ASSERT_EQ(DocumentIO::OpenModel(path), DocumentIO::OpenResult::Opened);
    EXPECT_EQ(Doc().gPoints.count(), 2 * points);
    const auto copy = Doc().gRotationSurfaces.Item("SR0110");
    EXPECT_EQ(copy->RotCenterID, "LN0106");
    EXPECT_EQ(copy->RotObjID, "LN0105");
    EXPECT_EQ(copy->Grid().grid.size(), size_t(2 * 31)) << "built on the merged parents";
    const auto extruded = Doc().gExtrudedSurfaces.Item("SS0111");
    EXPECT_EQ(extruded->ObjID, "PT0101");
    EXPECT_EQ(extruded->DX, "LN0005") << "an expression is never renumbered";
}

TEST_F(SweptSurfaceRecordTest, BadRecordsAddNothing) {
    const char* bad[] = {
        "SR0001 @x@ 5 255 0 0 0 3 3 3 1 @@ 30 30 @LN0002@ @CR0003@ @pi@ 1 2 0 nan?;;",  // a number
        "SR0001 @x@ 5 255 0 0 0 3 3 3 1 @@ 30 30 @LN0002@;;",                         // cut short
        "SS0001 @x@ 5 255 0 0 0 3 3 3 1 @@ 30 x @PT0001@ @0@ @0@ @1@ 0 0 0 1 @@ 0 0;;",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(DocumentIO::OpenUnRe(text)) << text;
        EXPECT_EQ(Doc().gRotationSurfaces.count() + Doc().gExtrudedSurfaces.count(), 0) << text;
    }
    // two records of one ID: the second is bad, and the reading adds neither
    EXPECT_FALSE(DocumentIO::OpenUnRe(
        "SS0001 @x@ 5 255 0 0 0 3 3 3 1 @@ 30 1 @PT0001@ @0@ @0@ @1@ 0 0 0 1 @@ 0 0;;"
        "SS0001 @x@ 5 255 0 0 0 3 3 3 1 @@ 30 1 @PT0001@ @0@ @0@ @1@ 0 0 0 1 @@ 0 0;;"));
    EXPECT_EQ(Doc().gExtrudedSurfaces.count(), 0);
}

TEST_F(SweptSurfaceRecordTest, DrawnSelectedComesBackSelected) {
    BuildParents();
    auto r = Rotation("SR0010", "LN0006", "LN0005", "pi");
    r->DrawMode = 2;
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar()));
    EXPECT_TRUE(Doc().gSelRotationSurfaces.Contains("SR0010"));
}

}  // namespace
