// Circle geometry without GL: the polyline drawing keeps, the samples for the kernel and the
// surfaces, the box, and the points lying on a circle.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::Of;
using FigureTest::Own;
using FigureTest::Xyz;

// The three points are handed to the circle without being added to the document's points. Their
// role depends on the kind: for kind 5, p1 to centre gives the axis and p3 is the real centre.
std::shared_ptr<CCircle> Circle(int32_t kind, Xyz p1, Xyz centre, Xyz p3 = {}, float r = 0) {
    return Doc().gCircles.Add("", false, 2, 1, 0, kind, Own("PT0001", p1), Own("PT0002", centre),
                              Own("PT0003", p3), r, "");
}

// The coordinates are floats; widening them before the subtraction keeps float rounding out of the
// difference, which matters for tolerances as small as 1e-5.
double DistanceOf(Xyz a, Xyz b) { return std::hypot(double(a[0]) - b[0], double(a[1]) - b[1], double(a[2]) - b[2]); }

// Compares one axis at a time, so a failure names the coordinate that is off. A tolerance of 0
// asks for equal values.
void ExpectNear(Xyz actual, Xyz expected, double tolerance = 1e-4) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "coordinate " << i;
}

}  // namespace

// For flat kinds the count has fixed steps below radius 1: 6, then 10 from 0.25 and 16 from 0.5.
// From 1 on it is 20 times the radius, up to 60: 2.9 gives 58, and 4 would give 80 but is held at
// 60. A negative radius counts as small. Style 1 and draw modes 2 to 4 take 60 at any radius, and
// kinds 0, 5 and 10 take 50. The radius 1e30 checks that the limit holds where 20 * r is far
// beyond an int32_t.
TEST(CircleOutline, SegmentCountGrowsWithTheRadiusUnlessSolidOrInSpace) {
    const struct {
        int32_t kind;
        float r;
        int32_t drawMode;
        int32_t style;
        int32_t segments;
    } cases[] = {
        {3, 0.2f, 1, 2, 6},   {3, 0.25f, 1, 2, 10}, {3, 0.5f, 1, 2, 16},  {3, 0.99f, 1, 2, 16},
        {3, 1, 1, 2, 20},     {3, 1.024f, 1, 2, 20}, {3, 1.5f, 1, 3, 30},  {3, 2.5f, 1, 4, 50},
        {3, 2.9f, 1, 2, 58},  {3, 4, 1, 2, 60},     {3, 1e30f, 1, 2, 60}, {3, -1, 1, 2, 6},
        {3, 0.2f, 1, 1, 60},  {3, 0.2f, 2, 2, 60},  {3, 0.2f, 3, 2, 60},  {3, 0.2f, 4, 2, 60},
        {3, 0.2f, 0, 2, 6},   {3, 0.2f, 9, 2, 6},   {5, 0.2f, 1, 2, 50},  {5, 9, 2, 1, 50},
        {10, 0.2f, 1, 2, 50}, {0, 0.2f, 1, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " r " << c.r << " mode " << c.drawMode << " style "
                                        << c.style);
        // One set of arguments serves all the kinds: kind 3 reads the centre and r, while kind 5
        // reads an axis along z, a centre at the origin and r.
        const auto circle = Circle(c.kind, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, c.r);
        // Mode and style must be set before RecordOutline, because the segment count depends on
        // both.
        circle->DrawMode = c.drawMode;
        circle->GELineStyle = c.style;
        circle->RecordOutline();
        EXPECT_EQ(circle->SegNum(), c.segments);
    }
}

TEST(CircleOutline, FlatKindsLieInThePlaneZeroWhateverTheirCentre) {
    // The heights are far apart on purpose: measured in space the radius would be sqrt(4 + 81) =
    // 9.2, which would give 60 segments instead of 20 * 2 = 40.
    const auto circle = Circle(1, {3, 2, -4}, {1, 2, 5});  // radius 2 in x and y
    circle->DrawMode = DrawMode::Own;
    circle->GELineStyle = 2;
    circle->RecordOutline();
    ASSERT_EQ(circle->SegNum(), 40);
    // About 0.157 radians, using 6.2832 as a rounded full turn.
    const float step = 6.2832f / 40;
    for (int32_t i = 1; i <= 41; ++i) {
        const Xyz p = circle->CachePoint(i);
        EXPECT_EQ(p[2], 0);
        EXPECT_NEAR(DistanceOf(p, {1, 2, 0}), 2, 1e-5);
    }
    // The polyline starts one step past angle 0 and closes on itself.
    ExpectNear(circle->CachePoint(1), {1 + 2 * std::cos(step), 2 + 2 * std::sin(step), 0});
    // Forty steps of this size overshoot a full turn by about 0.000015, or 0.00003 at radius 2, so
    // the ends are compared with a tolerance and not for equality.
    ExpectNear(circle->CachePoint(41), circle->CachePoint(1));
    // Forty segments have 41 points, numbered from 1, so 0 and 42 are the nearest numbers outside
    // the range.
    EXPECT_THROW(circle->CachePoint(42), SubscriptError);
    EXPECT_THROW(circle->CachePoint(0), SubscriptError);
}

// Lying on a circle in space takes two checks: the distance from the centre alone would accept any
// point of a sphere, so the offset along the normal must be zero too.
TEST(CircleOutline, SpatialKindsLieInThePlaneAcrossTheirAxis) {
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        Xyz centre;
        Xyz normal;  // unit
        float r;
    } cases[] = {
        {"about an axis", Circle(5, {1, 1, 1}, {1, 2, 2}, {4, 5, 6}, 3), {4, 5, 6}, {0, 0.70710678f, 0.70710678f}, 3},
        {"through three points", Circle(2, {5, 6, 5}, {5, 5, 6}, {5, 4, 5}), {5, 5, 5}, {1, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.circle->RecordOutline();
        ASSERT_EQ(c.circle->SegNum(), 50);
        for (int32_t i = 1; i <= 51; ++i) {
            const Xyz p = c.circle->CachePoint(i);
            EXPECT_NEAR(DistanceOf(p, c.centre), c.r, 1e-4);
            // The dot product of the offset from the centre with the unit normal is the point's
            // distance from the plane.
            const double across = (p[0] - c.centre[0]) * c.normal[0] + (p[1] - c.centre[1]) * c.normal[1] +
                                  (p[2] - c.centre[2]) * c.normal[2];
            EXPECT_NEAR(across, 0, 1e-4);
        }
        // In space the last point must equal the first exactly, whereas the flat polyline is only
        // held to a tolerance.
        EXPECT_EQ(c.circle->CachePoint(51), c.circle->CachePoint(1));
    }
}

// Kind 1 measures its radius in x and y: (4, 6) from (1, 2) gives 5, so the first sample is (6, 2,
// 0). The incircle of the 3-4-5 triangle has radius (3 + 4 - 5) / 2 = 1. Kind 2 is drawn upright
// in the plane x = 5 but sampled flat around (5, 5, 0).
TEST(CircleSamples, FiftyStepsFromAngleZeroInThePlaneZeroExceptAboutAnAxis) {
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        Xyz first;
        Xyz centre;
        float r;
    } cases[] = {
        {"centre and point", Circle(1, {4, 6, 7}, {1, 2, 5}), {6, 2, 0}, {1, 2, 0}, 5},
        {"through three points, sampled flat", Circle(2, {5, 6, 5}, {5, 5, 6}, {5, 4, 5}), {6, 5, 0}, {5, 5, 0}, 1},
        {"incircle", Circle(4, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}), {2, 1, 0}, {1, 1, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t count = 0;
        std::vector<std::shared_ptr<Position>> points;
        c.circle->Points(count, points);
        // The count is the number of points, so fifty steps give 51, with the first place repeated
        // at the end.
        EXPECT_EQ(count, 51);
        ASSERT_GE(points.size(), 51u);
        ExpectNear(Of(*points[0]), c.first);
        ExpectNear(Of(*points[50]), c.first);
        // First and last share a place but are separate objects, so changing one does not move the
        // other.
        EXPECT_NE(points[0], points[50]);
        for (int i = 0; i <= 50; ++i) EXPECT_NEAR(DistanceOf(Of(*points[size_t(i)]), c.centre), c.r, 1e-4);
    }

    const auto inSpace = Circle(5, {0, 0, 0}, {1, 0, 0}, {2, 3, 4}, 2);
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> points;
    inSpace->Points(count, points);
    EXPECT_EQ(count, 51);
    for (int i = 0; i <= 50; ++i) {
        // The axis runs along x, so each sample keeps the x of the centre; only here do the
        // samples leave the plane z = 0.
        EXPECT_NEAR(points[size_t(i)]->x, 2, 1e-5);
        EXPECT_NEAR(DistanceOf(Of(*points[size_t(i)]), {2, 3, 4}), 2, 1e-4);
    }
    ExpectNear(Of(*points[50]), Of(*points[0]), 0);
}

TEST(CircleSamples, RotationOutlineHasThirtyStepsWhoseLastMeetsTheFirst) {
    const auto circle = Circle(1, {3, 0, 0}, {0, 0, 0});
    int32_t count = 0;
    // Starts with five empty pointers, so the call has to enlarge the vector and fill the entries
    // already there.
    std::vector<std::shared_ptr<Position>> points(5);
    circle->GetRotPoints(count, points);
    // Here the count is the number of steps, one less than the points filled in, unlike Points,
    // whose count includes the closing point.
    EXPECT_EQ(count, 30);
    ASSERT_GE(points.size(), 31u);
    ExpectNear(Of(*points[0]), {3, 0, 0});
    // Fifteen of thirty steps are half a turn, which puts the point opposite the start.
    ExpectNear(Of(*points[15]), {-3, 0, 0});
    ExpectNear(Of(*points[30]), Of(*points[0]));

    const auto inSpace = Circle(5, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1);
    // The vector is passed in again still holding the first circle's points, so these must be
    // replaced or overwritten.
    inSpace->GetRotPoints(count, points);
    EXPECT_EQ(count, 30);
    for (int i = 0; i <= 30; ++i) EXPECT_NEAR(points[size_t(i)]->y, 0, 1e-6);
    ExpectNear(Of(*points[30]), Of(*points[0]), 0);
}

TEST(CircleBox, BoundsTheDrawnCircleInXAndYAndLeavesZ) {
    // The offset from (1, 2, 0) to (4, 6, 7) is (3, 4, 7), and 9 + 16 + 49 = 74. In x and y alone
    // the distance would be 5.
    const double d = std::sqrt(74.0);
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        std::array<double, 4> box;  // MinX, MinY, MaxX, MaxY
    } cases[] = {
        // The stored pair, measured in space.
        {"centre and point", Circle(1, {4, 6, 7}, {1, 2, 0}), {1 - d, 2 - d, 1 + d, 2 + d}},
        {"kind 0", Circle(0, {4, 6, 7}, {1, 2, 0}, {}, 9), {1 - d, 2 - d, 1 + d, 2 + d}},
        // The derived centre and radius.
        {"through three points", Circle(2, {5, 6, 5}, {5, 5, 6}, {5, 4, 5}), {4, 4, 6, 6}},
        {"incircle", Circle(4, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}), {0, 0, 2, 2}},
        {"about an axis", Circle(5, {0, 0, 0}, {0, 0, 1}, {3, 4, 5}, 2.5f), {0.5, 1.5, 5.5, 6.5}},
        {"stored radius below zero", Circle(3, {9, 9, 9}, {1, 1, 0}, {}, -2), {-1, -1, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoundingBox box;
        // Marker values that no case would produce; finding them unchanged shows that GetBox
        // leaves both z limits to its caller.
        box.MinZ = 11;
        box.MaxZ = 12;
        c.circle->GetBox(box);
        // The box is the centre plus and minus the radius on both axes, whatever the tilt. The
        // negative radius must not swap the limits: centre 1 and radius -2 still give -1 to 3.
        EXPECT_NEAR(box.MinX, c.box[0], 1e-5);
        EXPECT_NEAR(box.MinY, c.box[1], 1e-5);
        EXPECT_NEAR(box.MaxX, c.box[2], 1e-5);
        EXPECT_NEAR(box.MaxY, c.box[3], 1e-5);
        EXPECT_EQ(box.MinZ, 11);
        EXPECT_EQ(box.MaxZ, 12);
    }
}

TEST(CircleLyingPoints, AreReplacedByTheirAnglesOnTheDrawnCircle) {
    // A quarter turn in radians; the incircle case doubles it to reach the point opposite angle 0.
    const float quarter = 1.5707963f;
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        int32_t ptype;
        float angle;
        Xyz expected;
    } cases[] = {
        // From the positive x direction at the distance in space of the stored pair, in the plane z = 0.
        {"centre and point", Circle(1, {3, 1, 0}, {1, 1, 0}), 0, quarter, {1, 3, 0}},
        {"point higher than the centre", Circle(1, {3, 1, 2}, {1, 1, 0}), 0, 0, {1 + 2.8284271f, 1, 0}},
        // Kind 9: an offset from the point on the circle, which keeps its z.
        {"on the point itself", Circle(1, {3, 1, 2}, {1, 1, 0}), 9, 0, {3, 1, 2}},
        {"a quarter on from the point", Circle(1, {3, 1, 2}, {1, 1, 0}), 9, quarter, {1, 3, 2}},
        // Circles whose stored centre is not their centre.
        {"through three points", Circle(2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}), 0, 0, {1, 0, 0}},
        {"three points, from the first", Circle(2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}), 9, quarter, {0, 1, 0}},
        {"upright through three points", Circle(2, {5, 6, 5}, {5, 5, 6}, {5, 4, 5}), 0, quarter, {5, 6, 5}},
        {"incircle", Circle(4, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}), 0, 2 * quarter, {0, 1, 0}},
        {"stored radius", Circle(3, {9, 9, 9}, {1, 1, 0}, {}, 2), 0, 0, {3, 1, 0}},
        {"about an axis", Circle(5, {0, 0, 0}, {0, 0, 1}, {3, 4, 5}, 2), 0, 0, {5, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The point starts at the origin, which is no case's expected place, so a match shows that
        // it was moved.
        auto lying = Own("PT0009", {});
        // ptype decides how the angle is read: with 0 it counts from the positive x direction,
        // with 9 from the circle's own point. For (3, 1, 2) about (1, 1, 0), a quarter turn with 9
        // swings the offset (2, 0) to (0, 2) and gives (1, 3, 2).
        lying->ptype = c.ptype;
        c.circle->AddStruP(lying, c.angle);
        c.circle->UpdateStru();
        ExpectNear(Of(*lying), c.expected);
    }
}

TEST(CircleLyingPoints, CopyTheirPlaceIntoTheFirstDocumentPointWithTheirID) {
    const auto circle = Circle(1, {2, 0, 0}, {0, 0, 0});
    // Both document points share one ID and start at different places, so it shows which of them
    // receives the new position.
    const auto first = Doc().gPoints.Add("PT0007", 9, 9, 9, 0, "", "", 0, "");
    const auto second = Doc().gPoints.Add("PT0007", 8, 8, 8, 0, "", "", 0, "");
    circle->AddStruP(Own("PT0007", {}), 0);
    circle->AddStruP(Own("PT0099", {}), 3.1415927f);  // in no collection: only placed
    circle->UpdateStru();
    ExpectNear(Of(*first), {2, 0, 0});
    ExpectNear(Of(*second), {8, 8, 8});
    // StruP counts from 1, so 2 is the point added with half a turn.
    ExpectNear(Of(*circle->StruP(2)), {-2, 0, 0});

    circle->StruPNum = 3;  // an entry that holds no point: nothing is placed
    // Widens the circle to radius 5. Had the first entry been placed before the empty third one
    // was noticed, it would now lie at (5, 0, 0).
    circle->PCircleR->x = 5;
    EXPECT_THROW(circle->UpdateStru(), VbError);
    // Both the lying point and its copy in the document keep their old place, so a failed update
    // leaves nothing half moved.
    ExpectNear(Of(*circle->StruP(1)), {2, 0, 0});
    ExpectNear(Of(*first), {2, 0, 0});
}
