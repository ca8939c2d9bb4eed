// The point spheres' strips: every triangle faces outwards, so that culling back faces changes no
// pixel; the strips join; and the cut follows the size on the screen.
#include "scene/OutlinePen.h"
#include "scene/SphereMesh.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using SphereMesh::Direction;

Direction Minus(const Direction& a, const Direction& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Direction Cross(const Direction& a, const Direction& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Direction& a, const Direction& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(SphereMesh, EveryTriangleOfTheStripFacesOutwardsAsGLOrdersIt) {
    for (const int slices : {4, 6, 8, 10, 12, 16}) {
        SCOPED_TRACE(slices);
        const auto strip = SphereMesh::Strip(slices);
        ASSERT_EQ(strip.size() % 2, 0u) << "pieces joined one after another keep their facing";
        // Twice: a piece that follows another starts at an even index too.
        std::vector<Direction> joined(strip.begin(), strip.end());
        joined.insert(joined.end(), strip.begin(), strip.end());
        int real = 0;
        for (size_t t = 0; t + 2 < joined.size(); ++t) {
            // GL turns every odd triangle of a strip round so that the strip keeps one facing.
            const Direction& a = joined[t % 2 == 0 ? t : t + 1];
            const Direction& b = joined[t % 2 == 0 ? t + 1 : t];
            const Direction& c = joined[t + 2];
            const Direction normal = Cross(Minus(b, a), Minus(c, a));
            if (Dot(normal, normal) < 1e-12) continue;
            ++real;
            const Direction centre = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
            EXPECT_GT(Dot(normal, centre), 0) << "triangle " << t;
        }
        EXPECT_EQ(real, 2 * slices * (2 * slices - 2)) << "every triangle of both spheres, no joining one";
    }
}

TEST(SphereMesh, TheCutFollowsTheRadiusOnTheScreen) {
    int previous = 0;
    for (double pixels = 0.1; pixels < 40; pixels *= 1.3) {
        const int slices = SphereMesh::SlicesForRadius(pixels);
        EXPECT_GE(slices, previous) << pixels;
        if (slices < SphereMesh::kMostSlices) {
            EXPECT_LE(pixels * (1 - std::cos(3.14159265358979 / slices)), 0.25) << pixels;
        }
        previous = slices;
    }
    EXPECT_EQ(SphereMesh::SlicesForRadius(1000), SphereMesh::kMostSlices);
    EXPECT_EQ(SphereMesh::SlicesForRadius(std::numeric_limits<double>::quiet_NaN()), SphereMesh::kMostSlices);
    EXPECT_EQ(SphereMesh::SlicesForRadius(std::numeric_limits<double>::infinity()), SphereMesh::kMostSlices);
}

// The pixels of a sphere with its back faces culled are those of the whole sphere.
TEST(SphereMesh, CullingTheBackFacesChangesNoPixel) {
    GlTestContext gl(96, 96);
    ASSERT_TRUE(gl.IsValid());
    const auto draw = [&](bool cull, int slices) {
        gl.Clear();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.2, 1.2, -1.2, 1.2, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(37, 1, 0.4f, 0.3f);
        glEnable(GL_DEPTH_TEST);
        std::vector<VertexPieces::Vertex> vertices;
        float shade = 0;
        for (const Direction& d : SphereMesh::Strip(slices)) {
            // A colour per vertex shows every face that reaches the screen.
            shade = shade > 0.9f ? 0.1f : shade + 0.07f;
            vertices.push_back({float(d[0]), float(d[1]), float(d[2]), {shade, 1 - shade, 0.5f, 1}});
        }
        DrawState state = DrawState::ClosedSurface(DrawState::Primitive::TriangleStrip);
        state.cullBack = cull;
        {
            OutlinePen pen;
            pen.DrawArray(state, vertices.data(), nullptr, vertices.size());
        }
        glFinish();
        std::vector<uint8_t> rgba(96 * 96 * 4);
        glReadPixels(0, 0, 96, 96, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    for (const int slices : {6, 16}) {
        const auto culled = draw(true, slices);
        EXPECT_EQ(culled, draw(false, slices)) << slices;
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    }
}

}  // namespace
