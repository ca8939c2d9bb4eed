// Marching cubes: the tables' invariants, a sphere that is closed with outward normals, failing nodes
// leaving holes, and lattices that give nothing.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "graphs/IsoMesh.h"
#include "graphs/MarchingCubes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Checks the marching cubes tables against each other, then the meshes that implicit functions
// yield. Each mesh test takes one path: Implicit builds a CSurface, GetPoints samples it on a
// lattice, and Iso returns the triangles and shared vertices that the assertions walk through. The
// fixture resets the document around each of these tests.
TEST(MarchingCubesTablesTest, Invariants) {
    const auto& edges = MarchingCubes::EdgeTable();
    const auto& rows = MarchingCubes::TriTable();
    const uint16_t start[] = {0, 265, 515, 778, 1030, 1295, 1541, 1804, 2060, 2309, 2575, 2822, 3082, 3331, 3593, 3840, 400, 153, 915};
    for (size_t c = 0; c < std::size(start); ++c) EXPECT_EQ(edges[c], start[c]);
    EXPECT_EQ(edges[255], 0);
    EXPECT_EQ(edges[254], 265);
    int triangles = 0, fives = 0;
    for (size_t c = 0; c < 256; ++c) {
        // Each row lists edge numbers up to a -1, and each number sets one bit. Mask 265 is 1 + 8
        // + 256, so row 254 must use edges 0, 3 and 8 and no others.
        uint16_t used = 0;
        int n = 0;
        while (n < 16 && rows[c][size_t(n)] != -1) used |= uint16_t(1u << rows[c][size_t(n++)]);
        EXPECT_EQ(n % 3, 0) << c;
        EXPECT_EQ(used, edges[c]) << "row " << c << " uses the edges it cuts";
        triangles += n / 3;
        fives += n == 15;
    }
    EXPECT_EQ(triangles, 820);
    EXPECT_EQ(fives, 32);
}

class MarchingCubesTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The function goes in as the first expression. The call to Init carries two ranges, so the
    // third axis is set by hand to the same -1.5 to 1.5.
    static CSurface Implicit(const std::string& f, int32_t steps) {
        CSurface s = CSurface::Init({"SF0001", "", 2, 3, f, "y", "z", steps, steps, "-1.5", "1.5", "-1.5", "1.5"});
        s.FunForm = 1;
        s.MinW = -1.5f;
        s.MaxW = 1.5f;
        s.StepW = steps;
        return s;
    }
};

TEST_F(MarchingCubesTest, SphereIsClosedWithOutwardNormals) {
    CSurface s = Implicit("x^2+y^2+z^2-1", 10);
    ASSERT_TRUE(s.GetPoints());
    const auto iso = s.Iso();
    EXPECT_EQ(iso->triangles.size(), 440u);
    // 440 triangles have 660 shared sides, and 222 - 660 + 440 = 2, the Euler number of a closed
    // sphere.
    EXPECT_EQ(iso->vertices.size(), 222u);
    std::map<std::pair<int32_t, int32_t>, int> sides;
    for (const IsoMesh::Triangle& t : iso->triangles) {
        for (int c = 0; c < 3; ++c) {
            const IsoMesh::Vec& p = t.corner[c];
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1, 0.08);
            const auto& n = iso->CornerNormal(t, c);
            EXPECT_GT(n.x * p.x + n.y * p.y + n.z * p.z, 0) << "vertex normals point out";
            // The smaller index goes first, so both triangles on a side count under one key
            // whichever way they run along it.
            ++sides[{std::min(t.vertex[c], t.vertex[(c + 1) % 3]), std::max(t.vertex[c], t.vertex[(c + 1) % 3])}];
        }
        const IsoMesh::Vec& p = t.corner[0];
        EXPECT_GT(t.normal.x * p.x + t.normal.y * p.y + t.normal.z * p.z, 0) << "triangle normals point out";
    }
    for (const auto& [side, count] : sides) EXPECT_EQ(count, 2) << "every side shared by two triangles";
}

TEST_F(MarchingCubesTest, FailingNodesLeaveHolesNotSpikes) {
    // The factor is 1 below x = 0.6; beyond it sqr gets a negative number and the nodes fail.
    CSurface holed = Implicit("(x^2+y^2+z^2-1)*sqr(0.6-x)/sqr(0.6-x)", 10);
    ASSERT_TRUE(holed.GetPoints());
    const auto iso = holed.Iso();
    EXPECT_GT(iso->triangles.size(), 200u);
    EXPECT_LT(iso->triangles.size(), 440u);
    for (const IsoMesh::Triangle& t : iso->triangles)
        for (const IsoMesh::Vec& p : t.corner)
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1, 0.08) << "no corner pulled to the origin";
}

TEST_F(MarchingCubesTest, EmptyLatticesGiveNothing) {
    for (const char* f : {"1", "0", "x/0", "-1"}) {
        // 1 and -1 never change sign and x/0 fails at each node; 0 may yield triangles, but only
        // finite ones.
        CSurface s = Implicit(f, 4);
        ASSERT_TRUE(s.GetPoints());
        EXPECT_TRUE(s.Iso()->triangles.empty() || std::string(f) == "0") << f;
        for (const IsoMesh::Triangle& t : s.Iso()->triangles)
            for (const IsoMesh::Vec& p : t.corner) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
    }
    SurfaceSamples none;
    EXPECT_TRUE(MarchingCubes::Polygonise(none, 0).triangles.empty());
}

}  // namespace
