// Hit tests of a line: its box by kind, the pick ray, and the rubber-band rectangle in window
// coordinates.
#include "common/BoundingBox.h"
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using FigureTest::At;
using FigureTest::Ray;
using FigureTest::ViewingRay;
using FigureTest::Xyz;

// A bare line of the kind: the defaults plus its two points, as other figures build one.
CLine Line(int32_t kind, Xyz begin, Xyz end) {
    // The points are fresh copies, so no two lines built here share a point.
    CLine line;
    line.lt = kind;
    line.pBegin = std::make_shared<Position>(At(begin));
    line.pEnd = std::make_shared<Position>(At(end));
    return line;
}

// The same with the two ray points one unit apart, so that distances come out exact.
Ray UnitRay(float x, float y) { return {At({x, y, 0}), At({x, y, 0.5f}), At({x, y, -0.5f})}; }

}  // namespace

TEST(CLineGetBox, BoxByKindWithTheMarginOnlyWhenTheEndsShareACoordinate) {
    // Fills the box before the call. For kind 5 all six values must still be 77 afterwards, which
    // shows that GetBox wrote nothing.
    constexpr float kUnset = 77;
    const struct {
        const char* name;
        int32_t kind;
        Xyz begin, end;
        // A segment or vector with one shared coordinate is widened by 0.12 on all axes: with z =
        // 0 at both ends, x from 0 to 4 becomes -0.12 to 4.12. A ray is widened only on the shared
        // axes, and on the others it runs from its start to 1000 or -1000, depending on its
        // direction.
        Xyz min, max;
    } cases[] = {
        {"flat segment", 1, {0, 0, 0}, {4, 3, 0}, {-0.12f, -0.12f, -0.12f}, {4.12f, 3.12f, 0.12f}},
        {"vertical segment", 1, {1, 4, 0}, {1, 0, 0}, {0.88f, -0.12f, -0.12f}, {1.12f, 4.12f, 0.12f}},
        {"segment in space", 1, {0, 0, 0}, {4, 3, 2}, {0, 0, 0}, {4, 3, 2}},
        {"vector in space, reversed", 4, {4, 3, 2}, {0, 0, 0}, {0, 0, 0}, {4, 3, 2}},
        {"flat vector", 4, {0, 0, 0}, {4, 3, 0}, {-0.12f, -0.12f, -0.12f}, {4.12f, 3.12f, 0.12f}},
        {"straight line", 2, {1, 2, 3}, {4, 5, 6}, {-1000, -1000, -1000}, {1000, 1000, 1000}},
        {"vertical ray", 3, {1, 0, 0}, {1, 2, 0}, {0.88f, 0, -0.12f}, {1.12f, 1000, 0.12f}},
        {"ray in space", 3, {1, 5, 3}, {0, 7, -1}, {-1000, 5, -1000}, {1, 1000, 3}},
        {"no kind", 5, {1, 5, 3}, {0, 7, -1}, {kUnset, kUnset, kUnset}, {kUnset, kUnset, kUnset}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoundingBox box{kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
        Line(c.kind, c.begin, c.end).GetBox(box);
        EXPECT_FLOAT_EQ(box.MinX, c.min[0]);
        EXPECT_FLOAT_EQ(box.MinY, c.min[1]);
        EXPECT_FLOAT_EQ(box.MinZ, c.min[2]);
        EXPECT_FLOAT_EQ(box.MaxX, c.max[0]);
        EXPECT_FLOAT_EQ(box.MaxY, c.max[1]);
        EXPECT_FLOAT_EQ(box.MaxZ, c.max[2]);
    }
}

TEST(CLinePick, HitsWithinPointTwelveOfTheCarrierInsideTheBoxWhateverHideAndSelectedSay) {
    const struct {
        const char* name;
        int32_t kind;
        Xyz begin, end;
        Ray ray;
        // A hit needs both tests. (5, 3.75) lies exactly on the carrier but outside the box, which
        // ends at x = 4.12. The limits differ: a distance of exactly 0.12 still hits, while a
        // cursor on the edge of the box misses. Where the ray is parallel to the line or the ends
        // coincide, the cross product of the two directions is zero and a miss is expected.
        bool hit;
    } cases[] = {
        {"middle of a flat segment", 1, {0, 0, 0}, {4, 3, 0}, ViewingRay(2, 1.5f), true},
        {"carrier beyond the segment's box", 1, {0, 0, 0}, {4, 3, 0}, ViewingRay(5, 3.75f), false},
        {"0.1 beside a vertical segment", 1, {1, 0, 0}, {1, 4, 0}, ViewingRay(1.1f, 2), true},
        {"0.13 beside a vertical segment", 1, {1, 0, 0}, {1, 4, 0}, ViewingRay(1.13f, 2), false},
        {"on the edge of the box", 1, {1, 0, 0}, {1, 4, 0}, ViewingRay(1.12f, 2), false},
        {"exactly 0.12 beside a flat straight line", 2, {0, 0, 0}, {1, 0, 0}, UnitRay(5, 0.12f), true},
        {"just over 0.12 beside a flat straight line", 2, {0, 0, 0}, {1, 0, 0}, UnitRay(5, 0.1200001f), false},
        {"segment in space, inside", 1, {0, 0, 0}, {4, 3, 2}, ViewingRay(2, 1.5f, 1), true},
        {"segment in space, cursor x at its start", 1, {0, 0, 0}, {4, 3, 2}, ViewingRay(0, 0.5f), false},
        {"segment in space, cursor x at its end", 1, {0, 0, 0}, {4, 3, 2}, ViewingRay(4, 2.9f), false},
        {"straight line far from its points", 2, {0, 0, 0}, {1, 1, 0}, ViewingRay(-700, -700), true},
        {"straight line beyond 1000", 2, {0, 0, 0}, {1, 1, 0}, ViewingRay(1000.5f, 1000.5f), false},
        {"ray far out on its side", 3, {1, 0, 0}, {1, 2, 0}, ViewingRay(1.05f, 50), true},
        {"ray behind its start", 3, {1, 0, 0}, {1, 2, 0}, ViewingRay(1.05f, -1), false},
        {"pick ray parallel to the line", 2, {0, 0, -5}, {0, 0, 5}, ViewingRay(0, 0), false},
        {"ends that coincide", 1, {1, 1, 0}, {1, 1, 0}, ViewingRay(1, 1), false},
        {"vector like a segment", 4, {0, 0, 0}, {4, 3, 0}, ViewingRay(2, 1.5f), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLine line = Line(c.kind, c.begin, c.end);
        EXPECT_EQ(line.Pick(c.ray.cursor, c.ray.nearPoint, c.ray.farPoint), c.hit);
        // The same line is picked again, so Pick itself must not filter by these flags; leaving
        // out hidden lines is not its task.
        line.Hide = true;
        line.Selected = true;
        EXPECT_EQ(line.Pick(c.ray.cursor, c.ray.nearPoint, c.ray.farPoint), c.hit) << "hidden and selected";
    }
}

TEST(CLinePick, Oblique3DRayHitsALineItCrosses) {
    // Both ends share y and z, so the box of this segment has the margin of 0.12.
    const CLine line = Line(1, {0, 0, 0}, {4, 0, 0});
    // The ray crosses the segment at (2, 0, 0) from above and behind; the cursor lies on it.
    EXPECT_TRUE(line.Pick(At({2, 0, 0}), At({2, -3, 4}), At({2, 3, -4})));
    // Lifted by 0.5 the ray passes 0.3 from the segment.
    EXPECT_FALSE(line.Pick(At({2, 0, 0.5f}), At({2, -3, 4.5f}), At({2, 3, -3.5f})));
    // The ray runs along (0, 0.6, -0.8), so a lift by h passes 0.6 h from the segment: 0.15 gives
    // 0.09, within 0.12. The cursor's z of 0.15 is already past the box's 0.12, so the hit also
    // requires that z is not held against the box.
    EXPECT_TRUE(line.Pick(At({2, 0, 0.15f}), At({2, -3, 4.15f}), At({2, 3, -3.85f})));
}

TEST(CLineBoxSel, TestsFortySamplesAfterTheFirstPointWhateverTheKind) {
    // Identity matrices and a 100 x 100 viewport: (x, y) lands on (50 + 50x, 50 + 50y).
    Doc().canvas.viewport = {0, 0, 100, 100};
    // From window (25, 50) to (75, 50); the samples land on 25 + 1.25 k.
    const struct {
        const char* name;
        int32_t kind;
        // Two opposite corners as x, y, x, y. The first sample lands on 26.25, so a rectangle
        // ending at 26 holds only the first point at 25 and misses, while one ending at 26.3
        // catches the line. Sample 40 lands on 75, and an edge at 75 counts as inside.
        std::array<float, 4> rect;
        bool caught;
    } cases[] = {
        {"around the middle", 1, {45, 45, 55, 55}, true},
        {"corners in any order", 1, {55, 55, 45, 45}, true},
        {"only the first point", 1, {20, 45, 26, 55}, false},
        {"the first point and the first sample", 1, {20, 45, 26.3f, 55}, true},
        {"only the second point", 1, {75, 45, 80, 55}, true},
        {"beside the segment", 1, {45, 52, 55, 60}, false},
        {"on the carrier beyond the second point", 2, {80, 45, 90, 55}, false},
        {"on the carrier behind the ray", 3, {0, 45, 20, 55}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The samples stop at the second point for every kind, so straight lines and rays are not
        // caught on the parts drawn beyond their points.
        CLine line = Line(c.kind, {-0.5f, 0, 0}, {0.5f, 0, 0});
        EXPECT_EQ(line.BoxSel(c.rect[0], c.rect[1], c.rect[2], c.rect[3]), c.caught);
        // As with Pick, hiding the line must not change the answer.
        line.Hide = true;
        EXPECT_EQ(line.BoxSel(c.rect[0], c.rect[1], c.rect[2], c.rect[3]), c.caught) << "hidden";
    }
}

TEST(CLineHitTests, LineWithoutItsPointsRaisesAnErrorInsteadOfCrashing) {
    // A default line has no points yet, so each call must raise the error before it reads a
    // coordinate.
    CLine line;
    BoundingBox box;
    EXPECT_THROW(line.GetBox(box), VbError);
    EXPECT_THROW(line.Pick(At({0, 0, 0}), At({0, 0, 1}), At({0, 0, -1})), VbError);
    EXPECT_THROW(line.BoxSel(0, 0, 100, 100), VbError);
    // No GL context is set up in this test, so the error must not depend on one.
    EXPECT_THROW(line.Draw(), VbError);
}
