// The sector: its outline from every kind of base, the profile it hands to swept surfaces, its
// triangles, hit tests, and what it does when its apex or base is gone.
#include "derived/CSectorSurface.h"
#include "derived/DerivedTestSupport.h"
#include "figures/CRegion.h"

#include <gtest/gtest.h>

namespace {

using namespace DerivedTest;

// Checks the fan of triangles between an apex point and a base, both named by ID. Sector adds one
// to the shared document and runs InitPos, which samples the base into an outline. Triangles and
// profile then join that outline to the apex. The tests also separate what is fixed at the rebuild
// from what follows the document at once: a removed base shows after the next InitPos, a removed
// apex immediately.
class CSectorSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        AddPoint("PT0001", 0, 0, 3);  // the apex
        AddPoint("PT0002", 0, 0);
        AddPoint("PT0003", 2, 0);
        AddPoint("PT0004", 0, 2);
        AddPoint("PT0005", 2, 2);
    }
    void TearDown() override { Doc().Reset(); }

    // The default apex stands at z = 3 above the base plane. The ID is fixed, so a test removes
    // one sector before it makes another.
    std::shared_ptr<CSectorSurface> Sector(const std::string& base, const std::string& apex = "PT0001") {
        auto fan = Doc().gSectorSurfaces.Add("FA0090", 0, 0.3f, apex, base, "FA0090");
        fan->InitPos();
        return fan;
    }
};

TEST_F(CSectorSurfaceTest, OutlineOfEveryBaseKind) {
    AddCircle("CR0010", "PT0002", "PT0003");
    AddArc("AR0011", "PT0002", "PT0003", "PT0004");
    AddCurve("C20012");
    AddSpaceCurve("C30013");
    AddRegion("RG0014", {"PT0002", "PT0003", "PT0005", "PT0004"});
    struct Case {
        const char* base;
        // Index of the last outline point, which is also the number of triangles, as each step
        // along the outline makes one.
        int32_t last;
        Position first, end;
    };
    // Builds a Position from three coordinates so that the table can hold its expected points
    // inline.
    const auto at = [](float x, float y, float z) {
        Position p;
        p.SetCoordinates(x, y, z);
        return p;
    };
    const Case cases[] = {
        {"CR0010", 50, at(2, 0, 0), at(2, 0, 0)},     // closed: the last sample on the first
        {"AR0011", 50, at(2, 0, 0), at(0, 2, 0)},     // from its begin to its end point
        {"C20012", 50, at(-2, -1, 0), at(2, 1, 0)},   // first to last sample
        {"C30013", 50, at(0, 0, 1), at(2, 4, -1)},
        {"RG0014", 4, at(0, 0, 0), at(0, 0, 0)},      // the vertices closed by the first again
    };
    for (const Case& c : cases) {
        const auto fan = Sector(c.base);
        // Stops the test on a wrong count, since that index is used to read the outline below.
        ASSERT_EQ(fan->PointsNum(), c.last) << c.base;
        EXPECT_TRUE(Near(fan->OutlinePoint(0), c.first.x, c.first.y, c.first.z, 1e-3f)) << c.base;
        EXPECT_TRUE(Near(fan->OutlinePoint(c.last), c.end.x, c.end.y, c.end.z, 1e-3f)) << c.base;
        EXPECT_EQ(fan->GetRGNum(), c.last) << c.base;
        Doc().gSectorSurfaces.Remove("FA0090");
    }
    // Index 2 is the third vertex, PT0005: polygon vertices are taken as they are, without
    // sampling in between.
    EXPECT_TRUE(Near(Sector("RG0014")->OutlinePoint(2), 2, 2, 0));
}

TEST_F(CSectorSurfaceTest, BasesItCannotTakeGiveNoOutline) {
    AddPlaneSurface("SF0020", 4, "0");
    // A plane surface, a point, an ID that is not in the document and an empty ID.
    for (const char* base : {"SF0020", "PT0002", "CR0099", ""}) {
        const auto fan = Sector(base);
        EXPECT_EQ(fan->PointsNum(), 0) << base;
        EXPECT_TRUE(fan->Profile().empty()) << base;
        EXPECT_FALSE(PicksAt(*fan, 0.1f, 0.1f)) << base;
        // Either answer will do: not shown, or shown without corners.
        EXPECT_FALSE(fan->DrawingNow().shown && !fan->DrawingNow().corners.empty()) << base;
        Doc().gSectorSurfaces.Remove("FA0090");
    }
    // a base deleted later empties the outline at the next rebuild, as the sector reads back
    AddRegion("RG0014", {"PT0002", "PT0003", "PT0005", "PT0004"});
    const auto fan = Sector("RG0014");
    ASSERT_EQ(fan->PointsNum(), 4);
    Doc().gRegions.Remove("RG0014");
    // The outline is the sector's own copy, so it takes a rebuild to notice that the base is gone.
    fan->InitPos();
    EXPECT_EQ(fan->PointsNum(), 0);
    EXPECT_TRUE(fan->Profile().empty());
    EXPECT_TRUE(fan->DrawingNow().corners.empty());
}

TEST_F(CSectorSurfaceTest, TrianglesShareTheApexDocumentPoint) {
    AddRegion("RG0014", {"PT0002", "PT0003", "PT0005", "PT0004"});
    const auto fan = Sector("RG0014");
    const auto triangles = fan->GetRegions();
    // Four triangles and the null entry 0.
    ASSERT_EQ(triangles.size(), 5u);
    EXPECT_EQ(triangles[0], nullptr);
    for (size_t i = 1; i <= 4; ++i) {
        ASSERT_EQ(triangles[i]->PTNum(), 3);
        EXPECT_EQ(triangles[i]->Points(1), PointWithID("PT0001")) << "the apex is the document's point";
        // Points are compared by address: the outline's first point lies where PT0002 does but is
        // another object.
        EXPECT_NE(triangles[i]->Points(2), PointWithID("PT0002")) << "the outline is the sector's own";
    }
    EXPECT_EQ(triangles[1]->Points(3), triangles[2]->Points(2)) << "neighbours share their outline point";
    EXPECT_TRUE(Near(*triangles[4]->Points(3), 0, 0, 0)) << "the last triangle closes on vertex 1";

    // No InitPos follows, so GetRegions has to look the apex up at the time of the call.
    Doc().gPoints.Remove("PT0001");
    EXPECT_TRUE(fan->GetRegions().empty()) << "no apex, no triangles";
}

TEST_F(CSectorSurfaceTest, ProfileRepeatsTheLastOutlinePointAndGrowsWithTheBase) {
    AddRegion("RG0014", {"PT0005", "PT0004", "PT0002", "PT0003"});  // from (2, 2), away from the origin
    auto profile = Sector("RG0014")->Profile();
    // The apex, 51 outline places and the apex again: 1 + 51 + 1 = 53. Outline point k stands at
    // profile[k + 1].
    ASSERT_EQ(profile.size(), 53u);
    EXPECT_TRUE(Near(profile[0], 0, 0, 3));
    EXPECT_TRUE(Near(profile[52], 0, 0, 3));
    EXPECT_TRUE(Near(profile[1], 2, 2, 0));
    EXPECT_TRUE(Near(profile[3], 0, 0, 0));
    // The outline ends at index 4, which is profile[5]; its closing point is repeated up to
    // profile[51].
    for (size_t k = 5; k <= 51; ++k) EXPECT_TRUE(Near(profile[k], 2, 2, 0)) << k << ": the closing vertex again";
    Doc().gSectorSurfaces.Remove("FA0090");

    // a base of 60 vertices: every one of them, then the first again
    std::vector<std::string> ids;
    for (int k = 0; k < 60; ++k) {
        const std::string id = DocumentContainer::FormatID("PT", 100 + k);
        // Spreads the vertices evenly over a unit circle, starting at (1, 0).
        const double a = 6.2832 * k / 60;
        AddPoint(id, float(std::cos(a)), float(std::sin(a)));
        ids.push_back(id);
    }
    AddRegion("RG0200", ids);
    const auto big = Sector("RG0200");
    EXPECT_EQ(big->PointsNum(), 60);
    EXPECT_EQ(big->GetRegions().size(), 61u);
    profile = big->Profile();
    // Above 50 steps the profile grows instead of cutting the base short: 61 outline points and
    // the apex at both ends make 63.
    ASSERT_EQ(profile.size(), 63u);
    EXPECT_TRUE(Near(profile[61], 1, 0, 0)) << "closed by vertex 1";

    Doc().gPoints.Remove("PT0001");
    EXPECT_TRUE(big->Profile().empty()) << "no apex, no profile";
}

TEST_F(CSectorSurfaceTest, ADiscPickedInsideAndNotOutside) {
    AddCircle("CR0010", "PT0002", "PT0003");
    const auto disc = Sector("CR0010", "PT0002");  // the centre as apex fills the disc
    // The disc has radius 2. This point lies 1.3 from the centre, the next one about 1.9.
    EXPECT_TRUE(PicksAt(*disc, 0.5f, -1.2f));
    EXPECT_TRUE(PicksAt(*disc, -1.9f, 0.1f));
    // Inside the square around the disc but about 2.69 from the centre, so a test of the bounding
    // box alone would wrongly hit.
    EXPECT_FALSE(PicksAt(*disc, 1.9f, 1.9f));
    Doc().gPoints.Remove("PT0002");
    EXPECT_FALSE(PicksAt(*disc, 0.5f, -1.2f)) << "no apex, no hit";
}

TEST_F(CSectorSurfaceTest, AnApexOnItsBaseGivesNoNumbersGoneWrong) {
    AddRegion("RG0014", {"PT0002", "PT0003", "PT0005", "PT0004"});
    // The two triangles whose outline side touches PT0003 shrink to zero area; a normal taken from
    // them has no length to divide by.
    const auto flat = Sector("RG0014", "PT0003");  // the apex is a vertex of the base
    for (const auto& corner : flat->DrawingNow().corners)
        for (float v : corner) EXPECT_TRUE(std::isfinite(v));
    // (1, 1) lies on the side shared by the two triangles that still have area.
    EXPECT_TRUE(PicksAt(*flat, 1, 1));
    const BoundingBox box = flat->GetBox();
    EXPECT_EQ(box.MinX, 0);
    EXPECT_EQ(box.MaxY, 2);
}

TEST_F(CSectorSurfaceTest, RecordAsTheDrawMenuMakesIt) {
    AddCircle("CR0002", "PT0002", "PT0003");
    auto fan = Doc().gSectorSurfaces.Add("FA0003", 0, 0.3f, "PT0001", "CR0002", "FA0003");
    EXPECT_EQ(fan->Save(), "FA0003 0.3 0 @0@ @0@ @@ 0 0 0 @PT0001@ @CR0002@;;");
    // The blank shows why the record puts text between @ signs: the name stays one field.
    fan->ColorName = "two words";
    fan->Hide = true;
    fan->DrawMode = 2;
    // Compared with the first record, the colour name, the draw mode after it and the hidden mark,
    // now 1, have changed.
    EXPECT_EQ(fan->Save(), "FA0003 0.3 0 @0@ @0@ @two words@ 2 0 1 @PT0001@ @CR0002@;;");
}

}  // namespace
