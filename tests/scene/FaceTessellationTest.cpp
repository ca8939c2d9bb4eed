// Flat faces cut into triangles by GLU: a face with a vertex or a normal that is not finite (a NaN
// made by a transformation or an expression) is refused before GLU sees it, whose sweep crashes on it.
#include "scene/FaceTessellation.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using FaceTessellation::Contour;
using FaceTessellation::Vertex;
using FaceTessellation::Winding;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FaceTessellation, ASquareBecomesTwoTriangles) {
    std::vector<Contour> face{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
    std::vector<Vertex> triangles;
    ASSERT_TRUE(FaceTessellation::Triangulate(face, Winding::Odd, triangles));
    EXPECT_EQ(triangles.size(), 6u);
}

TEST(FaceTessellation, AFaceWithAVertexThatIsNotFiniteIsRefused) {
    const Vertex bad[] = {{kNaN, 1, 0}, {1, kNaN, 0}, {1, 1, kNaN}, {kInf, 1, 0}, {1, -kInf, 0}, {1e200, 1, 0}};
    for (const Vertex& vertex : bad) {
        std::vector<Contour> face{{{0, 0, 0}, {1, 0, 0}, vertex, {0, 1, 0}}};
        std::vector<Vertex> triangles;
        EXPECT_FALSE(FaceTessellation::Triangulate(face, Winding::Odd, triangles)) << vertex[0] << " " << vertex[1];
        EXPECT_TRUE(triangles.empty());
        EXPECT_FALSE(FaceTessellation::Fill(face, Winding::NonZero));
    }
    std::vector<Contour> face{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};
    EXPECT_FALSE(FaceTessellation::Fill(face, Winding::NonZero, 0, 0, kNaN)) << "a normal that is not finite";
}

}  // namespace
