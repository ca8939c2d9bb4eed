// Tangent and normal overlays of space curves and surfaces: every position is drawn, however many,
// and a position that fails or has a zero denominator drops only itself.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Primitive = SurfaceMesh::Primitive;

class SurfaceOverlayTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // Positions 1.. from the texts; the y list, for surfaces, repeats the x list.
    static void Positions(CSurface& g, const std::vector<std::string>& texts, bool normals) {
        auto& xs = normals ? g.NormalX : g.TangentX;
        auto& ys = normals ? g.NormalY : g.TangentY;
        for (size_t k = 0; k < texts.size(); ++k) {
            xs.Set(long(k + 1), texts[k]);
            ys.Set(long(k + 1), texts[k]);
        }
        (normals ? g.NormalNum : g.TangentNum) = int32_t(texts.size());
        (normals ? g.ShowNormal : g.ShowTangent) = true;
    }

    // The vertices of the overlay runs (every run after the graph's own), by primitive.
    static size_t Overlay(const SurfaceMesh& mesh, Primitive primitive) {
        size_t count = 0;
        for (size_t r = 1; r < mesh.runs.size(); ++r)
            if (mesh.runs[r].primitive == primitive) count += mesh.runs[r].Count();
        return count;
    }
};

// Twelve positions, two of which fail (a text that does not convert, a value that is not a number).
const std::vector<std::string> kTwelve = {"0", "0.1", "1+", "0.2", "0.3", "0.4", "sqr(-1)", "0.5", "0.6", "0.7", "0.8", "0.9"};

TEST_F(SurfaceOverlayTest, EveryPositionOfASurfaceIsDrawn) {
    CSurface g = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x*y", 4, 4, "-1", "1", "-1", "1", 4, 0, 0xFF, 0, 3, 2});
    g.FunForm = 2;
    g.DrawMode = 1;
    Positions(g, kTwelve, false);
    Positions(g, kTwelve, true);
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    ASSERT_FALSE(mesh.runs.empty());
    EXPECT_EQ(mesh.runs[0].Count(), 4u * 16u) << "the surface itself";
    EXPECT_EQ(Overlay(mesh, Primitive::Quads), 10u * 4u) << "tangent planes";
    EXPECT_EQ(Overlay(mesh, Primitive::Lines), 10u * 2u) << "normal lines";
}

TEST_F(SurfaceOverlayTest, EveryPositionOfACurveIsDrawnButAFlatNormalPlane) {
    CSurface g = CSurface::Init({"C30001", "", 1, 3, "", "", "x^2", 10, 1, "-1", "1", "0", "1", 0, 0xFF});
    g.FunForm = 2;
    g.DrawMode = 1;
    Positions(g, kTwelve, false);
    // the plane normal to the curve at 0 has a zero z component in its normal: that one is skipped
    Positions(g, {"-1", "0", "1+", "1", "2"}, true);
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    EXPECT_EQ(Overlay(mesh, Primitive::Lines), 10u * 2u) << "tangent lines";
    EXPECT_EQ(Overlay(mesh, Primitive::Quads), 3u * 4u) << "normal planes";
}

TEST_F(SurfaceOverlayTest, AFailingOverlayLeavesTheGraph) {
    // positions that all fail: no tangent planes, but the surface and its normal lines stay
    CSurface g = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x*y", 4, 4, "-1", "1", "-1", "1", 4, 0, 0xFF, 0, 3, 2});
    g.FunForm = 2;
    g.DrawMode = 1;
    Positions(g, {"1/0", "sqr(-1)"}, false);
    Positions(g, {"0.5"}, true);
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    ASSERT_FALSE(mesh.runs.empty());
    EXPECT_EQ(mesh.runs[0].Count(), 4u * 16u);
    EXPECT_EQ(Overlay(mesh, Primitive::Quads), 0u);
    EXPECT_EQ(Overlay(mesh, Primitive::Lines), 2u);
}

}  // namespace

namespace {

// z = x on a 4 x 2 grid over 0..2 x 0..1: x grows by 0.5 a step.
CSurface Slope() {
    CSurface g = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x", 4, 2, "0", "2", "0", "1", 3, 0xFF, 0xFF00, 0, 3, 2});
    g.FunForm = 2;
    g.DrawMode = 1;
    return g;
}

TEST_F(SurfaceOverlayTest, GradientVectorsLieFlatBelowTheBox) {
    CSurface g = Slope();
    g.ShowVector = true;
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    ASSERT_EQ(mesh.runs.size(), 3u) << "the surface, the shafts, the heads";
    const auto& shafts = mesh.runs[1];
    ASSERT_EQ(shafts.Count(), 3u * 2u) << "one arrow per inner vertex (3 x 1)";
    for (size_t k = 0; k < shafts.Count(); k += 2) {
        EXPECT_FLOAT_EQ(shafts.xyz[3 * k + 3] - shafts.xyz[3 * k], 0.5f) << "the change of z per step, along x";
        EXPECT_FLOAT_EQ(shafts.xyz[3 * k + 4], shafts.xyz[3 * k + 1]);
        EXPECT_FLOAT_EQ(shafts.xyz[3 * k + 2], -2) << "two below the lowest z";
    }
    EXPECT_EQ(mesh.runs[2].Count(), 3u * 20u * 3u) << "a disc of 20 triangles at each tip";

    g.StepV = 1;
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(SurfaceMesh::Build(g).runs.size(), 1u) << "no inner vertices, no vectors";
}

TEST_F(SurfaceOverlayTest, TheFlatColourMapCopiesTheGridBelowIt) {
    CSurface g = Slope();
    g.ShowColormap = true;
    g.FillStyle = 5;
    g.ColorName = "Grey";
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    ASSERT_EQ(mesh.runs.size(), 2u);
    const auto &surface = mesh.runs[0], &map = mesh.runs[1];
    ASSERT_EQ(map.Count(), surface.Count());
    for (size_t k = 0; k < map.Count(); ++k) {
        EXPECT_FLOAT_EQ(map.xyz[3 * k], surface.xyz[3 * k]);
        EXPECT_FLOAT_EQ(map.xyz[3 * k + 2], -2);
        EXPECT_FLOAT_EQ(map.rgba[4 * k], surface.rgba[4 * k]) << "coloured by the real z";
    }
    EXPECT_NE(map.rgba[0], map.rgba[4]) << "the colour changes along the slope";
}

// z = x over -2..2 x -1..1 in 4 x 2 steps, four levels: -2, -1, 0, 1, 2. The lowest draws nothing;
// the others are lines across the whole y range at their x (the highest just inside the edge, where
// its nodes were raised), black, 1 wide, flat 0.01 above the colour map two below the lowest z.
TEST_F(SurfaceOverlayTest, ContourLinesLieFlatBelowTheSurfaceAtTheirLevels) {
    CSurface g = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x", 4, 2, "-2", "2", "-1", "1", 3, 0xFF, 0xFF00, 0, 3, 2});
    g.FunForm = 2;
    g.DrawMode = 1;
    g.ShowContour = true;
    g.ContourLevel = 4;
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh mesh = SurfaceMesh::Build(g);
    ASSERT_EQ(mesh.runs.size(), 2u) << "the surface and the contour lines";
    const auto& lines = mesh.runs[1];
    EXPECT_EQ(lines.primitive, Primitive::Lines);
    EXPECT_EQ(lines.lineWidth, 1);
    std::map<int, float> lowY, highY;  // by level, the y the line reaches
    for (size_t k = 0; k < lines.Count(); ++k) {
        const float x = lines.xyz[3 * k], y = lines.xyz[3 * k + 1];
        EXPECT_FLOAT_EQ(lines.xyz[3 * k + 2], -4 + 0.01f) << "just above the plane two below z = -2";
        EXPECT_FLOAT_EQ(lines.rgba[4 * k], 0);
        const int level = int(std::lround(x));
        EXPECT_NEAR(x, float(level), 1e-4) << "on a level";
        if (!lowY.count(level)) lowY[level] = highY[level] = y;
        lowY[level] = std::min(lowY[level], y);
        highY[level] = std::max(highY[level], y);
    }
    ASSERT_EQ(lowY.size(), 4u);
    for (const int level : {-1, 0, 1, 2}) {
        ASSERT_TRUE(lowY.count(level)) << level;
        EXPECT_FLOAT_EQ(lowY[level], -1);
        EXPECT_FLOAT_EQ(highY[level], 1);
    }

    // With the colour map: the map in the plane, the lines above it.
    g.ShowColormap = true;
    g.FillStyle = 5;
    g.ColorName = "Grey";
    ASSERT_TRUE(g.GetPoints());
    const SurfaceMesh both = SurfaceMesh::Build(g);
    ASSERT_EQ(both.runs.size(), 3u) << "the surface, the map, the lines";
    EXPECT_FLOAT_EQ(both.runs[1].xyz[2], -4);
    EXPECT_FLOAT_EQ(both.runs[2].xyz[2], -4 + 0.01f);
    g.ShowColormap = false;

    // No levels, or a plane with one value: nothing, and no hang.
    g.ContourLevel = 0;
    EXPECT_EQ(SurfaceMesh::Build(g).runs.size(), 1u);
    g.ContourLevel = 4;
    g.ExpressZ = "3";
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(SurfaceMesh::Build(g).runs.size(), 1u);
}

}  // namespace
