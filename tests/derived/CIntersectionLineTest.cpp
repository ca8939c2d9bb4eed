// The intersecting line: the segment of two crossing triangles, segments in the order of the pairs,
// the broad phase giving exactly what the loop over all pairs gives, and a surface that is gone.
#include "derived/CSectorSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/DerivedTestSupport.h"
#include "derived/TrianglePairs.h"
#include "kernel/RegionRegionIntersection.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace DerivedTest;

// Checks the segments in which two surfaces cross, first through the document and then at the
// level of triangle pairs. The fixture fills the shared document with points and regions, and Line
// adds an intersection line by the IDs of its two surfaces and builds its segments. The later
// tests leave the document out and compare the broad phase with the plain double loop on random
// triangles. Triangle lists count from 1 throughout, with entry 0 unused.
class CIntersectionLineTest : public ::testing::Test {
protected:
    // The document is shared by the tests, so it is emptied before and after each one; otherwise
    // IDs such as PT0001 would meet leftovers.
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // A triangle in the plane z = 0 and one standing upright in y = 0 through it.
    void CrossingTriangles() {
        AddPoint("PT0001", -2, -2, 0);
        AddPoint("PT0002", 2, -2, 0);
        AddPoint("PT0003", 0, 2, 0);
        // At z = 0, halfway up, this triangle spans x from -0.5 to 0.5. The flat one spans -1 to 1
        // at y = 0, so the upright triangle alone limits the segment.
        AddPoint("PT0004", -1, 0, -1);
        AddPoint("PT0005", 1, 0, -1);
        AddPoint("PT0006", 0, 0, 1);
        AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
        AddRegion("RG0008", {"PT0004", "PT0005", "PT0006"});
    }

    // Each line gets the same ID, so a test that needs a second one removes the first. The
    // segments exist only after InitLines.
    std::shared_ptr<CIntersectionLine> Line(const std::string& first, const std::string& second) {
        auto line = Doc().gIntersectionLines.Add("IL0090", 0xFF0000, first, second, "IL0090");
        line->InitLines();
        return line;
    }
};

TEST_F(CIntersectionLineTest, TwoCrossingTrianglesGiveOneSegment) {
    CrossingTriangles();
    const auto line = Line("RG0007", "RG0008");
    ASSERT_EQ(line->LineNum(), 1);
    const CLine& s = line->Lines(1);
    // Which end comes first is left open, so the smaller and the larger x are compared.
    const float xs[2] = {s.pBegin->x, s.pEnd->x};
    EXPECT_NEAR(std::min(xs[0], xs[1]), -0.5f, 1e-5f) << "the ends lie on the upright triangle's edges";
    EXPECT_NEAR(std::max(xs[0], xs[1]), 0.5f, 1e-5f);
    // Both planes pass through the coordinate origin's axes, so y and z must be exactly 0, with no
    // tolerance.
    for (const Position* end : {s.pBegin.get(), s.pEnd.get()}) {
        EXPECT_EQ(end->y, 0);
        EXPECT_EQ(end->z, 0);
    }
    EXPECT_TRUE(PicksAt(*line, 0.2f, 0));
    EXPECT_FALSE(PicksAt(*line, 0.2f, 1));
}

TEST_F(CIntersectionLineTest, ApartParallelAndGoneGiveNoSegments) {
    CrossingTriangles();
    AddPoint("PT0010", 5, 5, 0);
    AddPoint("PT0011", 6, 5, 0);
    AddPoint("PT0012", 5, 6, 0);
    AddRegion("RG0013", {"PT0010", "PT0011", "PT0012"});
    AddPoint("PT0014", 5, 5, 1);
    AddPoint("PT0015", 6, 5, 1);
    AddPoint("PT0016", 5, 6, 1);
    AddRegion("RG0017", {"PT0014", "PT0015", "PT0016"});
    // Both regions lie in z = 0, but the first ends at x = 2 and the second starts at x = 5.
    EXPECT_EQ(Line("RG0007", "RG0013")->LineNum(), 0) << "apart";
    Doc().gIntersectionLines.Remove("IL0090");
    // The same outline twice, one unit apart in z.
    EXPECT_EQ(Line("RG0013", "RG0017")->LineNum(), 0) << "parallel planes";
    Doc().gIntersectionLines.Remove("IL0090");

    const auto line = Line("RG0007", "RG0008");
    ASSERT_EQ(line->LineNum(), 1);
    // The line still holds the ID of the removed region, so InitLines has to drop the old segment
    // and not keep it.
    Doc().gRegions.Remove("RG0008");
    line->InitLines();
    EXPECT_EQ(line->LineNum(), 0) << "a surface gone holds no segments";
    // Either answer will do: not shown, or shown with no segments.
    EXPECT_FALSE(line->DrawingNow().shown && !line->DrawingNow().segments.empty());
}

TEST_F(CIntersectionLineTest, SegmentsComeInTheOrderOfThePairs) {
    // a sector over a square crossed by an upright polygon: one segment per crossing pair, first
    // surface's triangle outer
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", -2, -2, 0);
    AddPoint("PT0003", 2, -2, 0);
    AddPoint("PT0004", 2, 2, 0);
    AddPoint("PT0005", -2, 2, 0);
    // The order of the vertices numbers the sector's triangles: 1 is the bottom side, 2 the right,
    // 3 the top and 4 the left. Triangle 1 stays at y <= 0 and never reaches y = 0.5.
    AddRegion("RG0006", {"PT0002", "PT0003", "PT0004", "PT0005"});
    auto fan = Doc().gSectorSurfaces.Add("FA0007", 0, 0.3f, "PT0001", "RG0006", "FA0007");
    // The sector's outline has to be built before the line asks for its triangles.
    fan->InitPos();
    AddPoint("PT0010", -3, 0.5f, -1);
    AddPoint("PT0011", 3, 0.5f, -1);
    AddPoint("PT0012", 3, 0.5f, 1);
    AddPoint("PT0013", -3, 0.5f, 1);
    AddRegion("RG0014", {"PT0010", "PT0011", "PT0012", "PT0013"});
    const auto line = Line("FA0007", "RG0014");
    // the sector's triangles 2 (right), 3 (top) and 4 (left) meet y = 0.5, each once per upright
    // triangle that reaches it
    std::vector<std::shared_ptr<CRegion>> fanTriangles = fan->GetRegions();
    // Holds the crossing pairs found by the plain double loop, sector triangle outer and upright
    // triangle inner.
    std::vector<std::pair<int, int>> expected;
    const auto upright = CIntersectionLine::TrianglesOf("RG0014");
    // Starts at 1 because entry 0 holds no triangle.
    for (size_t i = 1; i < fanTriangles.size(); ++i)
        for (size_t k = 1; k < upright.size(); ++k) {
            std::shared_ptr<Position> b, e;
            if (Geometry::RegionRegionInter(fanTriangles[i]->Vertices(), upright[k]->Vertices(), b, e))
                expected.push_back({int(i), int(k)});
        }
    ASSERT_EQ(line->LineNum(), int(expected.size()));
    // Three sector triangles cross the plane y = 0.5, each giving at least one pair; one that
    // meets both upright triangles gives two.
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(expected.front().first, 2);
    EXPECT_EQ(expected.back().first, 4);
}

// Random triangles in a small box, so that many pairs touch and cross.
TrianglePairs::Triangles RandomTriangles(std::mt19937& random, int count) {
    // Centres fall within 3 of the origin and each corner within 0.8 of its centre on every axis.
    std::uniform_real_distribution<float> place(-3, 3), size(-0.8f, 0.8f);
    // Entry 0 stays null, so that the triangles count from 1 as in the surfaces' own lists.
    TrianglePairs::Triangles triangles(1);
    for (int t = 0; t < count; ++t) {
        auto triangle = std::make_shared<CRegion>();
        triangle->SetPTNum(3);
        // Dividing z by 3 flattens the box to -1 to 1, which brings more triangles into contact.
        const float cx = place(random), cy = place(random), cz = place(random) / 3;
        for (int32_t v = 1; v <= 3; ++v) {
            auto p = std::make_shared<Position>();
            p->SetCoordinates(cx + size(random), cy + size(random), cz + size(random));
            triangle->SetPoints(v, p);
        }
        triangles.push_back(triangle);
    }
    return triangles;
}

TEST(TrianglePairsTest, BroadPhaseGivesWhatEveryPairGives) {
    // The fixed seed gives the same triangles on each run, so a failing round can be repeated.
    std::mt19937 random(29);
    for (int round = 0; round < 4; ++round) {
        const auto first = RandomTriangles(random, 150), second = RandomTriangles(random, 170);
        // one shared corner and a triangle far off, so that touching and lonely boxes occur
        second[5]->SetPoints(1, first[7]->Points(2));
        // Moves one corner out to 100, which stretches this triangle's box far beyond the others.
        second[9]->Points(1)->SetCoordinates(100, 100, 100);
        using Segment = std::array<float, 6>;
        // Takes the way of pairing as a parameter and applies the same exact intersection test to
        // each pair it visits. Pairs that do not cross leave no trace, so the broad phase may skip
        // them freely.
        const auto segments = [&](auto pairs) {
            std::vector<Segment> found;
            pairs(first, second, [&](const CRegion& a, const CRegion& b) {
                std::shared_ptr<Position> s, e;
                if (Geometry::RegionRegionInter(a.Vertices(), b.Vertices(), s, e))
                    found.push_back({s->x, s->y, s->z, e->x, e->y, e->z});
            });
            return found;
        };
        const auto all = segments(TrianglePairs::AllPairs);
        // Guards against a comparison of two lists that are empty or nearly so.
        EXPECT_GT(all.size(), 20u);
        // Vector equality compares the order too and the floats without tolerance, so the broad
        // phase must visit crossing pairs in the same order as the double loop, with the arguments
        // the same way round.
        EXPECT_EQ(segments(TrianglePairs::Overlapping), all) << "round " << round;
    }
}

TEST(TrianglePairsTest, NothingOnEitherSide) {
    int visits = 0;
    const auto count = [&](const CRegion&, const CRegion&) { ++visits; };
    std::mt19937 random(3);
    const auto some = RandomTriangles(random, 5);
    // The first list lacks even the unused entry 0; the next call passes a list that has nothing
    // but that entry.
    TrianglePairs::Overlapping({}, some, count);
    TrianglePairs::Overlapping(some, TrianglePairs::Triangles(1), count);
    EXPECT_EQ(visits, 0);
}

}  // namespace
