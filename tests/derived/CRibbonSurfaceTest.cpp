// The ribbon: its edges from every kind of object, the shorter edge's count, the profile, triangles,
// picking, and nothing at all when an edge is missing.
#include "derived/CRibbonSurface.h"
#include "derived/DerivedTestSupport.h"
#include "figures/CRegion.h"

#include <gtest/gtest.h>

namespace {

using namespace DerivedTest;

// Checks the surface stretched between two edges that are named by ID. The fixture puts six points
// into the shared document, each test adds its edges, and Ribbon adds the surface and runs
// InitPos, which samples both edges. The counts, triangles, profile, drawing and hit tests are
// then read from the result. Smooth edges are cut into 50 steps, polygons go vertex by vertex, and
// each step gives one quadrilateral of two triangles.
class CRibbonSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 1, 0);
        AddPoint("PT0003", 3, 0);
        AddPoint("PT0004", 0, 2);
        AddPoint("PT0005", 4, 2);
        AddPoint("PT0006", 2, 4);
    }
    void TearDown() override { Doc().Reset(); }

    // The ID is fixed, so the loops below remove the ribbon before they make the next one.
    std::shared_ptr<CRibbonSurface> Ribbon(const std::string& first, const std::string& second) {
        auto ribbon = Doc().gRibbonSurfaces.Add("RB0090", 0, 0.3f, first, second, "RB0090");
        ribbon->InitPos();
        return ribbon;
    }
};

TEST_F(CRibbonSurfaceTest, TwoConcentricCirclesMakeAFlatRing) {
    AddCircle("CR0010", "PT0001", "PT0002");
    AddCircle("CR0011", "PT0001", "PT0003");
    // The circles have radius 1 and 3 about the origin, so a hit needs a distance between the two:
    // (2, 0.3) lies at about 2.02, (0.2, 0.2) at about 0.28.
    const auto ring = Ribbon("CR0010", "CR0011");
    EXPECT_EQ(ring->PointsNum1(), 50);
    EXPECT_EQ(ring->PointsNum2(), 50);
    // 50 quadrilaterals of two triangles each.
    EXPECT_EQ(ring->GetRGNum(), 100);
    EXPECT_TRUE(PicksAt(*ring, 2, 0.3f)) << "on the ring";
    EXPECT_TRUE(PicksAt(*ring, -0.2f, -2)) << "on the ring";
    EXPECT_FALSE(PicksAt(*ring, 0.2f, 0.2f)) << "the hole";
    EXPECT_FALSE(PicksAt(*ring, 3.5f, 0)) << "outside";
}

TEST_F(CRibbonSurfaceTest, EdgesOfEveryKind) {
    AddLine("LN0010", "PT0001", "PT0004");
    AddArc("AR0011", "PT0001", "PT0003", "PT0006");
    AddCurve("C20012");
    AddSpaceCurve("C30013");
    struct Case {
        const char *first, *second;
        float x0, y0, z0;  // A(0)
    };
    // Each row names its first edge, whose starting point is checked, and a partner. The line
    // serves on either side.
    const Case cases[] = {
        {"LN0010", "AR0011", 0, 0, 0},
        {"C30013", "LN0010", 0, 0, 1},
        {"C20012", "AR0011", -2, -1, 0},
    };
    for (const Case& c : cases) {
        const auto ribbon = Ribbon(c.first, c.second);
        EXPECT_EQ(ribbon->QuadNum(), 50) << c.first;
        EXPECT_TRUE(Near(ribbon->EdgePoint1(0), c.x0, c.y0, c.z0, 1e-3f)) << c.first;
        Doc().gRibbonSurfaces.Remove("RB0090");
    }
    const auto segment = Ribbon("LN0010", "AR0011");
    // Step 25 of 50 is the middle of the line from (0, 0) to (0, 2).
    EXPECT_TRUE(Near(segment->EdgePoint1(25), 0, 1, 0, 1e-4f)) << "a line is sampled between its points";
}

TEST_F(CRibbonSurfaceTest, UnequalPolygonsUseTheShorterEdge) {
    AddRegion("RG0010", {"PT0001", "PT0002", "PT0004"});
    AddRegion("RG0011", {"PT0001", "PT0003", "PT0005", "PT0006", "PT0004"});
    // Both orders are tried, so the smaller count must win on whichever side it stands.
    for (const auto& [first, second] : {std::pair{"RG0010", "RG0011"}, std::pair{"RG0011", "RG0010"}}) {
        const auto ribbon = Ribbon(first, second);
        // The closed outlines have 3 and 5 sides, so 3 quadrilaterals are made. They give 6
        // triangles, 7 list entries with the unused entry 0, and 18 drawn corners.
        EXPECT_EQ(ribbon->QuadNum(), 3) << first;
        EXPECT_EQ(ribbon->GetRGNum(), 6) << first;
        EXPECT_EQ(ribbon->GetRegions().size(), 7u) << first;
        EXPECT_EQ(ribbon->DrawingNow().corners.size(), 18u) << first;
        Doc().gRibbonSurfaces.Remove("RB0090");
    }
    // the triangles of a quadrilateral: A(i-1) B(i-1) B(i), then A(i-1) B(i) A(i)
    const auto ribbon = Ribbon("RG0010", "RG0011");
    const auto triangles = ribbon->GetRegions();
    // For i = 1 the third corner is B(1), the second vertex of RG0011; the next triangle ends in
    // A(1), the second vertex of RG0010.
    EXPECT_TRUE(Near(*triangles[1]->Points(3), 3, 0, 0));
    EXPECT_TRUE(Near(*triangles[2]->Points(3), 1, 0, 0));
    // Pointers are compared here, not coordinates.
    EXPECT_EQ(triangles[1]->Points(1), triangles[2]->Points(1)) << "the ribbon's own points, shared";
}

TEST_F(CRibbonSurfaceTest, AMissingEdgeShowsNothing) {
    AddCircle("CR0010", "PT0001", "PT0002");
    AddPlaneSurface("SF0020", 4, "0");
    // The rows cover an unknown ID on either side, then a plane surface and a point, which exist
    // but cannot serve as edges.
    for (const auto& [first, second] : {std::pair{"CR0010", "CR0099"}, std::pair{"CR0099", "CR0010"},
                                        std::pair{"CR0010", "SF0020"}, std::pair{"PT0001", "CR0010"}}) {
        const auto ribbon = Ribbon(first, second);
        EXPECT_EQ(ribbon->GetRGNum(), 0) << first << ' ' << second;
        EXPECT_TRUE(ribbon->GetRegions().empty());
        EXPECT_TRUE(ribbon->Profile().empty());
        EXPECT_FALSE(ribbon->DrawingNow().shown);
        EXPECT_FALSE(PicksAt(*ribbon, 0, 0));
        Doc().gRibbonSurfaces.Remove("RB0090");
    }
    // an edge deleted after the ribbon was made empties it at the next rebuild
    AddCircle("CR0011", "PT0001", "PT0003");
    const auto ring = Ribbon("CR0010", "CR0011");
    Doc().gCircles.Remove("CR0011");
    // InitPos looks the edges up again, so the triangles of the earlier build must go.
    ring->InitPos();
    EXPECT_EQ(ring->GetRGNum(), 0);
}

TEST_F(CRibbonSurfaceTest, ProfileRunsAlongOneEdgeAndBackAlongTheOther) {
    AddRegion("RG0010", {"PT0002", "PT0004", "PT0001"});  // from (1, 0), away from the origin
    AddLine("LN0011", "PT0003", "PT0005");
    const auto profile = Ribbon("RG0010", "LN0011")->Profile();
    // 51 samples along the first edge, 51 back along the second, and the starting point once more:
    // 51 + 51 + 1 = 103.
    ASSERT_EQ(profile.size(), 103u);
    EXPECT_TRUE(Near(profile[0], 1, 0, 0));
    EXPECT_TRUE(Near(profile[2], 0, 0, 0));
    // The polygon has only 3 steps, so its last point fills the places up to 50 and the profile
    // keeps its fixed length.
    for (size_t k = 3; k <= 50; ++k) EXPECT_TRUE(Near(profile[k], 1, 0, 0)) << k << ": the closing vertex again";
    EXPECT_TRUE(Near(profile[51], 4, 2, 0)) << "the other edge from its end";
    EXPECT_TRUE(Near(profile[101], 3, 0, 0));
    EXPECT_TRUE(Near(profile[102], 1, 0, 0));
}

TEST_F(CRibbonSurfaceTest, RecordAsTheDrawMenuMakesIt) {
    const auto ribbon = Doc().gRibbonSurfaces.Add("RB0005", 0, 0.3f, "LN0003", "AR0004", "RB0005");
    // Neither edge exists in the document and InitPos has not run: the record comes from the
    // stored fields alone.
    EXPECT_EQ(ribbon->Save(), "RB0005 0.3 0 @0@ @0@ @@ 0 0 0 @LN0003@ @AR0004@;;");
}

}  // namespace
