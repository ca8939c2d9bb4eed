// Sampling 3D graphs in the three coordinate systems and three forms, with document variables, the
// view check, the box and the triangles that share the grid's points.
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "figures/CRegion.h"
#include "graphs/CSurface.h"
#include "scene/SceneView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Point = SurfaceSamples::Point;

// Samples small curves and surfaces given as texts and compares chosen points with values worked
// out by hand. Each test builds a CSurface through Graph, calls GetPoints and only then reads
// Samples(), which holds a row for a curve, a grid for an explicit or parametric surface, and a
// lattice of values with valid marks for an implicit one. Variables and view bounds live in the
// shared Doc(), so it is reset around each test and must be filled before GetPoints runs.
class SurfaceSamplingTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The cases use kind 1 for a curve and 2 for a surface, coords 3, 4 and 5 for Cartesian,
    // cylindrical and spherical, and form 1, 2 and 3 for implicit, explicit and parametric. The
    // third range is not set here, so an implicit graph that needs one sets MinW, MaxW and StepW
    // itself.
    static CSurface Graph(int32_t kind, int32_t coords, int32_t form, std::string x, std::string y, std::string z,
                          int32_t su, int32_t sv, std::string minU, std::string maxU, std::string minV = "0",
                          std::string maxV = "1") {
        CSurface s = CSurface::Init({"SF0001", "", kind, coords, x, y, z, su, sv, minU, maxU, minV, maxV});
        s.FunForm = form;
        return s;
    }
};

void ExpectNear(const Point& p, float x, float y, float z, const char* name) {
    EXPECT_NEAR(p.x, x, 1e-4) << name;
    EXPECT_NEAR(p.y, y, 1e-4) << name;
    EXPECT_NEAR(p.z, z, 1e-4) << name;
}

// The texts of a parametric graph follow the order of the coordinates: angle, radius, height in
// the cylindrical case, and angle a, angle b, radius in the spherical one, where b is measured
// from the z axis.
TEST_F(SurfaceSamplingTest, SpaceCurvesInEveryForm) {
    struct Case {
        const char* name;
        int32_t coords, form;
        const char *x, *y, *z;
        int32_t sample;  // of 4 steps over 0..2
        float px, py, pz;
    };
    // Sample 3 of 4 steps over 0..2 lies at 0 + 3 * 0.5 = 1.5, and the expected points are written
    // in terms of it.
    const float u = 1.5f;
    // For r=f(b) the radius is 1.5 + 1 = 2.5 and a is 0, so the point is (2.5 sin 1.5, 0, 2.5 cos
    // 1.5). In x*y the samples run along y with x left at 0, which makes z 0.
    const Case cases[] = {
        {"z=f(x)", 3, 2, "", "", "sin(x)", 3, u, 0, std::sin(u)},
        {"z=f(y)", 3, 2, "", "", "sin(y)", 3, 0, u, std::sin(u)},
        {"x*y: y wins", 3, 2, "", "", "x*y", 3, 0, u, 0},
        {"a constant stays at the origin", 3, 2, "", "", "3", 3, 0, 0, 0},
        {"z=f(r)", 4, 2, "", "", "r*r", 3, u, 0, u * u},
        {"z=f(a) on the z axis", 4, 2, "", "", "a+1", 3, 0, 0, u + 1},
        {"r=f(b)", 5, 2, "", "", "b+1", 3, (u + 1) * std::sin(u), 0, (u + 1) * std::cos(u)},
        {"parametric Cartesian", 3, 3, "u", "u*u", "1-u", 3, u, u * u, 1 - u},
        {"parametric cylindrical", 4, 3, "u", "2", "u", 3, 2 * std::cos(u), 2 * std::sin(u), u},
        {"parametric spherical", 5, 3, "u", "PI/2", "1", 3, std::cos(u), std::sin(u), 0},
    };
    for (const Case& c : cases) {
        CSurface s = Graph(1, c.coords, c.form, c.x, c.y, c.z, 4, 1, "0", "2");
        ASSERT_TRUE(s.GetPoints()) << c.name;
        // Four steps have five ends, both bounds included.
        ASSERT_EQ(s.Samples().curve.size(), 5u);
        ExpectNear(s.Samples().curve[size_t(c.sample)], c.px, c.py, c.pz, c.name);
    }
}

// A grid with these counts would hold 10001 * 10001 points, about a hundred million, so it must
// stay empty for a curve.
TEST_F(SurfaceSamplingTest, ASpaceCurveCostsItsOwnRowAndNoGrid) {
    // As the dialog makes it: its second count equals its first.
    CSurface s = Graph(1, 3, 3, "cos(u)", "sin(u)", "u/10", 10000, 10000, "0", "10");
    ASSERT_TRUE(s.GetPoints());
    EXPECT_EQ(s.Samples().curve.size(), 10001u);
    EXPECT_TRUE(s.Samples().grid.empty());
    // Index 10000 is the upper bound itself, u = 10, where u/10 gives z = 1.
    ExpectNear(s.Samples().curve[10000], std::cos(10.0f), std::sin(10.0f), 1, "last");
}

// Vertex (2, 1) lies at u = 0 + 2 * 1 = 2 and v = 0 + 1 * 0.5 = 0.5. The first case therefore
// gives z = 2 + 10 * 0.5 = 7, and the parametric one (2.5, 1.5, 1). In the cylindrical and
// spherical cases u is the angle a, and v is r or b.
TEST_F(SurfaceSamplingTest, SurfacesInEveryForm) {
    struct Case {
        const char* name;
        int32_t coords, form;
        const char *x, *y, *z;
        float px, py, pz;  // vertex (2, 1) of 2 x 2 steps, u over 0..2, v over 0..1 (1, 0.5)
    };
    const Case cases[] = {
        {"z=f(x,y)", 3, 2, "x", "y", "x+10*y", 2, 0.5f, 7},
        {"z=f(a,r)", 4, 2, "a", "r", "r", 0.5f * std::cos(2.0f), 0.5f * std::sin(2.0f), 0.5f},
        {"r=f(a,b)", 5, 2, "a", "b", "1", std::sin(0.5f) * std::cos(2.0f), std::sin(0.5f) * std::sin(2.0f),
         std::cos(0.5f)},
        {"parametric", 3, 3, "u+v", "u-v", "u*v", 2.5f, 1.5f, 1},
    };
    for (const Case& c : cases) {
        CSurface s = Graph(2, c.coords, c.form, c.x, c.y, c.z, 2, 2, "0", "2");
        ASSERT_TRUE(s.GetPoints()) << c.name;
        ASSERT_EQ(s.Samples().grid.size(), 9u);
        ExpectNear(s.Samples().Vertex(2, 1), c.px, c.py, c.pz, c.name);
    }
}

// With r over 0..2 in 4 steps, node 2 of the third direction is r = 1, where r-1 is 0. At b = 0
// the sine is 0, so the point falls on the z axis whatever a is.
TEST_F(SurfaceSamplingTest, ImplicitLatticeAndTheSpherePole) {
    CSurface s = Graph(2, 5, 1, "r-1", "", "", 4, 4, "0", "2*PI", "0", "PI");
    s.MinW = 0;
    s.MaxW = 2;
    s.StepW = 4;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceSamples& samples = s.Samples();
    const size_t pole = samples.Node(0, 0, 2);  // b = 0, r = 1
    EXPECT_TRUE(samples.valid[pole]);
    EXPECT_NEAR(samples.value[pole], 0, 1e-6);
    ExpectNear(samples.lattice[pole], 0, 0, 1, "pole");
}

// Three outcomes are kept apart: step counts of 0 are raised to 1 and the sampling succeeds, a
// value that cannot be computed only clears the valid mark of its node, and a text that does not
// convert makes GetPoints return false.
TEST_F(SurfaceSamplingTest, FailuresHangNothing) {
    CSurface zeroW = Graph(2, 3, 1, "x+y+z", "", "", 0, 0, "-1", "1", "-1", "1");
    ASSERT_TRUE(zeroW.GetPoints());
    EXPECT_EQ(zeroW.StepU, 1) << "steps 0 are sampled as 1";
    EXPECT_EQ(zeroW.Samples().stepW, 1);
    CSurface failing = Graph(2, 3, 1, "1/(x-x)", "", "", 2, 2, "-1", "1", "-1", "1");
    failing.StepW = 2;
    ASSERT_TRUE(failing.GetPoints());
    for (uint8_t valid : failing.Samples().valid) EXPECT_FALSE(valid);
    CSurface syntax = Graph(1, 3, 3, "u", "u", "u", 2, 1, "0", "1", "0", "1+");
    EXPECT_FALSE(syntax.GetPoints()) << "a text that does not convert, even one a curve does not use";
}

// Two steps over 0..4 put the vertices at x = 0, 2 and 4, and z equals x. Against an upper bound
// of 2 the middle one just fits, while the last, with z = 4, has its z replaced by the marker
// 0.12345. The marker is compared exactly, so it must stay the same Single.
TEST_F(SurfaceSamplingTest, ViewCheckMarksWhatLiesOutside) {
    Doc().sceneView->gMaxZ = 2;
    CSurface s = Graph(2, 3, 2, "x", "y", "x", 2, 1, "0", "4");
    ASSERT_TRUE(s.GetPoints());
    EXPECT_EQ(s.Samples().Vertex(1, 0).z, 2) << "a value on the bound stays";
    EXPECT_EQ(s.Samples().Vertex(2, 0).z, 0.12345f);
    EXPECT_EQ(s.Samples().Vertex(2, 0).x, 4) << "x and y kept";
}

// The samples span x 1..3 and y 2..4, so the largest x*y is 12. Showing the contour takes MinY
// from 2 to -1 without a new sampling. A curve leaves the box at its inverted starting bounds,
// with the minimum above the maximum.
TEST_F(SurfaceSamplingTest, BoxLowersMinYForOverlays) {
    CSurface s = Graph(2, 3, 2, "x", "y", "x*y", 2, 2, "1", "3", "2", "4");
    ASSERT_TRUE(s.GetPoints());
    BoundingBox box = s.GetBox();
    EXPECT_EQ(box.MinY, 2);
    EXPECT_EQ(box.MaxZ, 12);
    s.ShowContour = true;
    EXPECT_EQ(s.GetBox().MinY, -1);
    CSurface curve = Graph(1, 3, 3, "u", "u", "u", 2, 1, "0", "1");
    ASSERT_TRUE(curve.GetPoints());
    EXPECT_EQ(curve.GetBox().MaxX, -9999999);
    EXPECT_EQ(curve.GetBox().MinX, 9999999);
}

// One cell gives two triangles. The list counts from 1, so it has three entries where GetRGNum
// says 2.
TEST_F(SurfaceSamplingTest, RegionsShareTheGridsPoints) {
    CSurface s = Graph(2, 3, 2, "x", "y", "x+y", 1, 1, "0", "1", "0", "1");
    ASSERT_TRUE(s.GetPoints());
    EXPECT_EQ(s.GetRGNum(), 2);
    const auto regions = s.GetRegions();
    ASSERT_EQ(regions.size(), 3u);
    // 1: (0,1), (0,0), (1,0); 2: (0,1), (1,0), (1,1)
    EXPECT_EQ(regions[1]->Points(1), regions[2]->Points(1));
    // Points are compared as pointers here: both triangles must hold the same object along their
    // common edge, equal coordinates would not do.
    EXPECT_EQ(regions[1]->Points(3), regions[2]->Points(2));
    EXPECT_EQ(regions[1]->Points(2)->x, 0);
    EXPECT_EQ(regions[2]->Points(3)->x, 1);
    EXPECT_EQ(regions[2]->Points(3)->y, 1);
    CSurface curve = Graph(1, 3, 3, "u", "u", "u", 80, 1, "0", "1");
    ASSERT_TRUE(curve.GetPoints());
    EXPECT_TRUE(curve.GetRegions().empty());
    // The 80-step curve comes back as 31 points here and as 51 from Points(). Asking for the
    // rotated points must not change StepU or the 81 stored samples, which the next lines check.
    EXPECT_EQ(curve.GetRotPoints().size(), 31u);
    EXPECT_EQ(curve.StepU, 80);
    EXPECT_EQ(curve.Samples().curve.size(), 81u);
    EXPECT_EQ(curve.Points().size(), 51u);
}

}  // namespace

namespace {

// With k = 2 the ramp ends at z = 2 * 1 = 2. The curve uses k twice, as the end of its range and
// as its y text, so its last sample is (2, 2, 0).
TEST_F(SurfaceSamplingTest, DocumentVariablesReachTheSamples) {
    Doc().gNotes.Add("NT0001", 0, 0, 2, "k", 0, "", "", "", "NT0001")->Value = 2;
    CSurface ramp = Graph(2, 3, 2, "x", "y", "k*x", 2, 1, "-1", "1");
    ASSERT_TRUE(ramp.GetPoints());
    ExpectNear(ramp.Samples().Vertex(2, 0), 1, 0, 2, "explicit surface");
    CSurface curve = Graph(1, 3, 3, "u", "k", "0", 2, 1, "0", "k");
    ASSERT_TRUE(curve.GetPoints());
    ExpectNear(curve.Samples().curve[2], 2, 2, 0, "a range and a parametric text");
}

// The graph is added without being sampled and the document is reset before the text is read, so
// the nine points can only come from the reading. Vertex (2, 2) is the upper corner of both
// ranges.
TEST_F(SurfaceSamplingTest, GraphsAreSampledOnceTheDocumentIsRead) {
    CSurface ramp = Graph(2, 3, 2, "x", "y", "x", 2, 2, "-1", "1");
    Doc().gSurfaces.Add(ramp, "SF0001");
    const std::string text = DocumentIO::GetUndoVar();
    Doc().Reset();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    ASSERT_EQ(Doc().gSurfaces.count(), 1);
    const SurfaceSamples& samples = Doc().gSurfaces.Item(1)->Samples();
    ASSERT_EQ(samples.grid.size(), 9u);
    ExpectNear(samples.Vertex(2, 2), 1, 1, 1, "opened");
}

}  // namespace
