// Colour-map lookup, legend ticks, the normals of a surface grid with closed seams or one step, and
// the mesh's corner colours by fill style and its texture coordinates.
#include "graphs/CSurface.h"
#include "graphs/SurfaceColourMap.h"
#include "graphs/SurfaceMesh.h"
#include "graphs/SurfaceNormals.h"
#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Follows a surface's look from colour lookup to finished mesh. The first tests call
// SurfaceColourMap directly; the others build a CSurface, set FunForm and call GetPoints, which
// must succeed before SurfaceNormals or SurfaceMesh::Build reads the samples. Expected normals are
// mostly rebuilt from the face normals of neighbouring cells and compared by ExpectNormal, while
// the mesh tests walk the quads corner by corner.
TEST(SurfaceColourMapTest, Lookup) {
    struct Case {
        const char* map;
        float pct;
        float r, g, b;  // 0..255
    };
    const Case cases[] = {
        {"RAINBOW", 10, 76.5f, 51, 255}, {"rainbow", 20, 0, 0, 255},  {"", 0, 153, 102, 255},
        {"@Grey", 50, 125, 125, 125},    {"marine", 100, 255, 255, 128}, {"RAINBOW", 150, 255, 0, 0},
        {"nothing", 50, 0, 0, 0},
    };
    // Colour takes a value with its range, here 0 to 100, so the value reads as a percentage. Past
    // the range the end colour holds, as 150 shows, and an unknown name gives black.
    for (const Case& c : cases) {
        const auto rgb = SurfaceColourMap::Named(c.map).Colour(c.pct, 0, 100);
        EXPECT_NEAR(rgb.red * 255, c.r, 1e-3) << c.map << ' ' << c.pct;
        EXPECT_NEAR(rgb.green * 255, c.g, 1e-3) << c.map << ' ' << c.pct;
        EXPECT_NEAR(rgb.blue * 255, c.b, 1e-3) << c.map << ' ' << c.pct;
    }
}

TEST(SurfaceColourMapTest, NiceTicks) {
    struct Case {
        float lo, hi, step, first, last;
        int16_t count;
    };
    // The count is the number of steps from first to last, not of tick marks: 0 to 10 by 2 gives
    // 5, and -1 to 1 by 0.5 gives 4. A range of one value is stretched down to 0, so 3..3 runs
    // from 0 to 3 by 0.5, 6 steps.
    const Case cases[] = {{0, 1, 0.2f, 0, 0.8f, 4}, {0, 10, 2, 0, 10, 5}, {-1, 1, 0.5f, -1, 1, 4},
                          {0, 7, 1, 0, 7, 7},       {3, 3, 0.5f, 0, 3, 6}};
    for (const Case& c : cases) {
        float step = 0, first = 0, last = 0;
        int16_t count = 0;
        ASSERT_TRUE(SurfaceColourMap::NiceTicks(c.lo, c.hi, step, first, last, count)) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_NEAR(first, c.first, 1e-6);
        EXPECT_NEAR(last, c.last, 1e-6) << c.lo << ".." << c.hi;
        EXPECT_EQ(count, c.count) << c.lo << ".." << c.hi;
    }
    float step = 0, first = 0, last = 0;
    int16_t count = 0;
    EXPECT_FALSE(SurfaceColourMap::NiceTicks(2, 1, step, first, last, count)) << "no ticks for a range below 0";
}

class SurfaceNormalsTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }
};

TEST_F(SurfaceNormalsTest, FlatRectangleIsOpen) {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "0", 3, 2, "0", "3", "0", "2"});
    s.FunForm = 2;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceNormals n(s.Samples(), s.GetBox());
    EXPECT_FALSE(n.ClosedInI());
    EXPECT_FALSE(n.ClosedInJ());
    // Three steps by two give 4 x 3 vertices, so both bounds are inclusive. The absolute value
    // lets the normal face up or down.
    for (int32_t i = 0; i <= 3; ++i)
        for (int32_t j = 0; j <= 2; ++j) EXPECT_FLOAT_EQ(std::fabs(n.Vertex(i, j).z), 1);
}

TEST_F(SurfaceNormalsTest, CylinderSeamHasNoCrease) {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "cos(v)", "sin(v)", "u", 4, 24, "0", "4", "0", "2*PI"});
    s.FunForm = 3;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceNormals n(s.Samples(), s.GetBox());
    // Columns j = 0 and j = 24 lie at the same place, v = 0 and 2*PI. From the cells of one side
    // alone the seam's normal would lean by half a cell, 7.5 degrees, and y would be about 0.13,
    // far outside 1e-5.
    ASSERT_TRUE(n.ClosedInJ());
    for (int32_t i = 0; i <= 4; ++i) {
        const auto& a = n.Vertex(i, 0);
        const auto& b = n.Vertex(i, 24);
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.y, b.y);
        EXPECT_NEAR(std::fabs(a.x), 1, 1e-5) << "the seam's normal points straight out, row " << i;
        EXPECT_NEAR(a.y, 0, 1e-5);
    }
}

// The sum of the face normals of the cells, normalised.
std::array<double, 3> NormalisedFaceSum(const SurfaceNormals& n, std::initializer_list<std::pair<int32_t, int32_t>> cells) {
    std::array<double, 3> sum{};
    for (const auto& [i, j] : cells) {
        const auto& f = n.Face(i, j);
        sum = {sum[0] + f.x, sum[1] + f.y, sum[2] + f.z};
    }
    // Faces are added at their stored length and only the sum is scaled to 1. Cells whose normals
    // cancel would divide by zero, so callers must not pass such a set.
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    return {sum[0] / length, sum[1] / length, sum[2] / length};
}

// Compares signed components, so a normal along the right line but in the opposite direction
// fails.
void ExpectNormal(const SurfaceNormals& n, int32_t i, int32_t j, const std::array<double, 3>& expected) {
    const auto& v = n.Vertex(i, j);
    EXPECT_NEAR(v.x, expected[0], 1e-5) << i << ", " << j;
    EXPECT_NEAR(v.y, expected[1], 1e-5) << i << ", " << j;
    EXPECT_NEAR(v.z, expected[2], 1e-5) << i << ", " << j;
}

// A torus closes in both directions: the vertices of either seam sum the four cells across it, the
// corners the two cells of the seam between the first and last rows; every normal points away from
// the tube's centre line.
TEST_F(SurfaceNormalsTest, ATorusIsClosedBothWays) {
    // u runs i round the tube in 12 steps and v runs j round the ring in 16, so the last cells are
    // 11 and 15.
    constexpr int32_t su = 12, sv = 16;
    CSurface s = CSurface::Init(
        {"SF0001", "", 2, 3, "(2+cos(u))*cos(v)", "(2+cos(u))*sin(v)", "sin(u)", su, sv, "0", "2*PI", "0", "2*PI"});
    s.FunForm = 3;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceNormals n(s.Samples(), s.GetBox());
    ASSERT_TRUE(n.ClosedInI());
    ASSERT_TRUE(n.ClosedInJ());
    for (int32_t i = 1; i < su; ++i)
        for (int32_t j = 1; j < sv; ++j) ExpectNormal(n, i, j, NormalisedFaceSum(n, {{i - 1, j - 1}, {i - 1, j}, {i, j - 1}, {i, j}}));
    // On the j seam the columns beside the vertex are 0 and 15, and j = 0 and j = 16 must get the
    // same normal.
    for (int32_t i = 1; i < su; ++i)
        for (const int32_t j : {0, sv}) ExpectNormal(n, i, j, NormalisedFaceSum(n, {{i - 1, 0}, {i - 1, sv - 1}, {i, sv - 1}, {i, 0}}));
    for (int32_t j = 1; j < sv; ++j)
        for (const int32_t i : {0, su}) ExpectNormal(n, i, j, NormalisedFaceSum(n, {{0, j - 1}, {su - 1, j - 1}, {su - 1, j}, {0, j}}));
    // The corners do not gather four cells: at j = 0 both cells are in column 0, at j = 16 both
    // are in column 15, in rows 11 and 0.
    for (const int32_t i : {0, su}) {
        ExpectNormal(n, i, 0, NormalisedFaceSum(n, {{su - 1, 0}, {0, 0}}));
        ExpectNormal(n, i, sv, NormalisedFaceSum(n, {{0, sv - 1}, {su - 1, sv - 1}}));
    }
    for (int32_t i = 0; i <= su; ++i)
        for (int32_t j = 1; j < sv; ++j) {
            const double u = 2 * 3.1415926 * i / su, v = 2 * 3.1415926 * j / sv;
            const auto& normal = n.Vertex(i, j);
            // The direction away from the centre line at (u, v) is (cos u cos v, cos u sin v, sin
            // u), and its product with a unit normal is the cosine of the angle between them.
            // Above 0.97 means within about 14 degrees; the absolute value accepts either sign.
            const double along = normal.x * std::cos(u) * std::cos(v) + normal.y * std::cos(u) * std::sin(v) + normal.z * std::sin(u);
            EXPECT_GT(std::fabs(along), 0.97) << i << ", " << j;
        }
}

// One step in either direction: the loops over the inner vertices run zero times and every vertex
// takes the cells beside it along the other direction.
TEST_F(SurfaceNormalsTest, OneStepTakesTheCellsAlongTheOtherDirection) {
    for (const auto& [su, sv] : {std::pair{1, 4}, std::pair{4, 1}}) {
        SCOPED_TRACE(std::to_string(su) + " x " + std::to_string(sv));
        CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x*x+y*y", su, sv, "-1", "1", "-1", "1"});
        s.FunForm = 2;
        ASSERT_TRUE(s.GetPoints());
        const SurfaceNormals n(s.Samples(), s.GetBox());
        // z is the same at x = -1 and x = 1, but the edges do not meet, because x itself differs.
        EXPECT_FALSE(n.ClosedInI());
        EXPECT_FALSE(n.ClosedInJ());
        for (int32_t i = 0; i <= su; ++i)
            for (int32_t j = 0; j <= sv; ++j) {
                // (ci, cj) is the cell starting at the vertex and (pi, pj) the one ending there,
                // both clamped to the grid. With 4 steps, vertex 0 gives 0 and 0, vertex 2 gives 2
                // and 1, vertex 4 gives 3 and 3. In the one-step direction both are 0, so at most
                // one index differs and three branches cover every vertex.
                const int32_t ci = std::min(i, su - 1), cj = std::min(j, sv - 1);
                const int32_t pi = std::max(i - 1, 0), pj = std::max(j - 1, 0);
                if (pi == ci && pj == cj)
                    ExpectNormal(n, i, j, NormalisedFaceSum(n, {{ci, cj}}));
                else if (pi == ci)
                    ExpectNormal(n, i, j, NormalisedFaceSum(n, {{ci, pj}, {ci, cj}}));
                else
                    ExpectNormal(n, i, j, NormalisedFaceSum(n, {{pi, cj}, {ci, cj}}));
            }
    }
}

// z = x + 2y over 0..2 x 0..1 in 4 x 2 cells, from green (the second colour) to blue (the first).
class SurfaceMeshFillTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The colours keep red in the low byte, so 0xFF0000 is blue and 0x00FF00 green.
    static CSurface Plane(int32_t fillStyle) {
        CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x+2*y", 4, 2, "0", "2", "0", "1", fillStyle,
                                     0xFF0000, 0x00FF00, 0, 3, 3});
        s.FunForm = 2;
        s.DrawMode = 1;
        return s;
    }
    // The reference points into the mesh, which must outlive it. A mesh without quads throws,
    // which fails the test at once.
    static const SurfaceMesh::Run& Faces(const SurfaceMesh& mesh) {
        for (const SurfaceMesh::Run& run : mesh.runs)
            if (run.primitive == SurfaceMesh::Primitive::Quads) return run;
        throw std::runtime_error("no faces");
    }
};

// A gradient runs from the second colour at the box's minimum to the first at its maximum: along x
// (style 1), z (2) and y (3); style 4 is the second colour everywhere.
TEST_F(SurfaceMeshFillTest, EachFillStyleColoursTheCornersAlongItsAxis) {
    const struct {
        int32_t style;
        float (*along)(float x, float y, float z);  // 0 at the minimum, 1 at the maximum
    } cases[] = {
        {1, [](float x, float, float) { return x / 2; }},
        {2, [](float, float, float z) { return z / 4; }},
        {3, [](float, float y, float) { return y; }},
        {4, [](float, float, float) { return 0.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        CSurface s = Plane(c.style);
        ASSERT_TRUE(s.GetPoints());
        const SurfaceMesh mesh = SurfaceMesh::Build(s);
        const SurfaceMesh::Run& faces = Faces(mesh);
        // 4 x 2 cells with four corners each: vertices shared by cells are repeated.
        ASSERT_EQ(faces.Count(), 4u * 8);
        for (size_t k = 0; k < faces.Count(); ++k) {
            const float t = c.along(faces.xyz[3 * k], faces.xyz[3 * k + 1], faces.xyz[3 * k + 2]);
            const float* rgba = &faces.rgba[4 * k];
            EXPECT_EQ(rgba[0], 0.0f);
            // With style 1 a corner at x = 0.5 has t = 0.25, so green is 0.75 and blue 0.25.
            EXPECT_NEAR(rgba[1], 1 - t, 1e-6) << k;
            EXPECT_NEAR(rgba[2], t, 1e-6) << k;
            // The ends allow no tolerance; style 4 has t = 0 at every corner, so it must give the
            // second colour exactly throughout.
            if (t == 0) { EXPECT_EQ(std::make_pair(rgba[1], rgba[2]), std::make_pair(1.0f, 0.0f)) << "exactly the second"; }
            if (t == 1) { EXPECT_EQ(std::make_pair(rgba[1], rgba[2]), std::make_pair(0.0f, 1.0f)) << "exactly the first"; }
        }
    }
}

// Each corner's texture coordinates are ((StepU - i) / StepU, (StepV - j) / StepV) of its grid vertex,
// with or without a texture: (1, 1) at (0, 0), (0, 1) at (StepU, 0), (0, 0) at (StepU, StepV).
TEST_F(SurfaceMeshFillTest, TextureCoordinatesRunBackFromOneAtTheFirstVertex) {
    for (const bool textured : {false, true}) {
        SCOPED_TRACE(textured);
        CSurface s = Plane(1);
        s.ShowTex = textured;
        ASSERT_TRUE(s.GetPoints());
        const SurfaceMesh mesh = SurfaceMesh::Build(s);
        const SurfaceMesh::Run& faces = Faces(mesh);
        ASSERT_EQ(faces.st.size(), 2 * faces.Count());
        // The first cell's corners, in the order (0, 0), (1, 0), (1, 1), (0, 1).
        const std::vector<float> first(faces.st.begin(), faces.st.begin() + 8);
        // With 4 x 2 steps, one step in i takes 1/4 off the first coordinate and one step in j
        // takes 1/2 off the second.
        EXPECT_EQ(first, (std::vector<float>{1, 1, 0.75f, 1, 0.75f, 0.5f, 1, 0.5f}));
        bool sawLast = false;
        for (size_t k = 0; k < faces.Count(); ++k) {
            const float sCoord = faces.st[2 * k], tCoord = faces.st[2 * k + 1];
            // Solves the formula for the vertex: a first coordinate of 0.25 gives i = 4 * 0.75 =
            // 3. Rounding finds the nearest vertex, and the exact checks below then tie both
            // coordinates and position to it.
            const auto i = static_cast<int32_t>(std::lround(4 * (1 - sCoord))), j = static_cast<int32_t>(std::lround(2 * (1 - tCoord)));
            EXPECT_EQ(sCoord, float((4.0 - i) / 4));
            EXPECT_EQ(tCoord, float((2.0 - j) / 2));
            const auto& vertex = s.Samples().Vertex(i, j);
            EXPECT_EQ(std::make_tuple(faces.xyz[3 * k], faces.xyz[3 * k + 1], faces.xyz[3 * k + 2]),
                      std::make_tuple(vertex.x, vertex.y, vertex.z))
                << i << ", " << j;
            sawLast = sawLast || (i == 4 && j == 2);
        }
        // The loop alone would also pass if the far corner, where both coordinates are 0, were
        // never emitted.
        EXPECT_TRUE(sawLast);
        EXPECT_EQ(std::make_pair(s.Samples().Vertex(4, 2).x, s.Samples().Vertex(4, 2).y), std::make_pair(2.0f, 1.0f));
    }
}

}  // namespace
