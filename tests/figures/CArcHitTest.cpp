// The arc as geometry: samples for other objects, its box, the pick ray against the outline, the
// sector and the bow face, the selection rectangle, and the points lying on it.
#include "common/BoundingBox.h"
#include "document/DocumentContainer.h"
#include "figures/CArc.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::At;
using FigureTest::ExpectAt;
using FigureTest::Point;
using FigureTest::Ray;
using FigureTest::ViewingRay;
using FigureTest::Xyz;

// Kinds 1, 3, 4 and 10 around the centre; a three-point arc through begin, mid and end.
CArc ArcToPick(int32_t kind, Xyz centre, Xyz begin, Xyz end, Xyz mid = {0, 0, 0}) {
    CArc arc;
    arc.AType = kind;
    arc.pBegin = Point(begin, "PT0001");
    arc.pEnd = Point(end, "PT0002");
    arc.SetPMid(Point(mid, "PT0003"));
    // For kind 2 the middle point object doubles as the stored centre, so the centre argument is
    // ignored and callers pass {}. The real centre then has to be worked out from the three
    // points.
    arc.SetPCenter(kind == 2 ? arc.pMid() : Point(centre, "PT0004"));
    return arc;
}

bool Picks(const CArc& arc, const Ray& ray) { return arc.Pick(ray.cursor, ray.nearPoint, ray.farPoint); }

}  // namespace

// Sample 25 of 0 to 50 is the middle of the sweep, so three samples fix where the arc starts,
// which way it runs and where it ends. In the second case the begin point lies at 135 degrees and
// the end point at 45, so the counter-clockwise sweep is 270 degrees and its middle falls at 135 +
// 135 = 270 degrees, which is (0, -h). A middle point on the begin point defines no circle, and
// the samples then lie at the origin.
TEST(CArcPoints, SamplesRunAlongTheDrawnArcFromEndToEndAtTheCentresZ) {
    const float h = std::sqrt(2.0f);
    const struct {
        const char* name;
        CArc arc;
        Xyz first, middle, last;
    } cases[] = {
        {"upper quarter", ArcToPick(1, {0, 0, 5}, {1, 1, 5}, {-1, 1, 5}), {1, 1, 5}, {0, h, 5}, {-1, 1, 5}},
        {"the other three quarters", ArcToPick(1, {0, 0, 0}, {-1, 1, 0}, {1, 1, 0}), {-1, 1, 0}, {0, -h, 0}, {1, 1, 0}},
        {"full turn", ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}), {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
        // Counter-clockwise from the end point's direction round to the begin point's.
        {"three points, lower half", ArcToPick(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}), {-1, 0, 0}, {0, -1, 0},
         {1, 0, 0}},
        {"three points, begin direction above the end's", ArcToPick(2, {}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}), {-1, 0, 0},
         {0, -1, 0}, {1, 0, 0}},
        {"three points, middle point on the begin point", ArcToPick(2, {}, {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}), {0, 0, 0},
         {0, 0, 0}, {0, 0, 0}},
        {"corner mark at its own radius", ArcToPick(3, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}), {0.5f, 0, 0},
         {0.5f * std::cos(0.7854f), 0.5f * std::sin(0.7854f), 0}, {0, 0.5f, 0}},
        {"no kind: all at the origin", ArcToPick(0, {1, 1, 1}, {2, 1, 0}, {1, 2, 0}), {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArc arc = c.arc;
        // Set on each arc, but only the corner mark is drawn with it: its samples start at (0.5,
        // 0) although its begin point is (4, 0). The other cases show that the stored value is
        // ignored.
        arc.SetR(0.5f);
        int32_t count = 0;
        std::vector<std::shared_ptr<Position>> points;
        arc.Points(count, points);
        ASSERT_EQ(count, 51);
        ASSERT_EQ(points.size(), 51u);
        ExpectAt(*points[0], c.first);
        ExpectAt(*points[25], c.middle);
        ExpectAt(*points[50], c.last);

        // GetRotPoints writes into the caller's vector without resizing it. It fills 31 of these
        // 40 null entries, so entry 31 must still be null, and it has to overwrite the count of 51
        // left by the call above.
        std::vector<std::shared_ptr<Position>> rotPoints(40);
        arc.GetRotPoints(count, rotPoints);
        ASSERT_EQ(count, 31);
        EXPECT_EQ(rotPoints.size(), 40u);
        EXPECT_EQ(rotPoints[31], nullptr);
        ExpectAt(*rotPoints[0], c.first);
        ExpectAt(*rotPoints[15], c.middle);
        ExpectAt(*rotPoints[30], c.last);
    }
}

// An extreme of the circle counts only if the sweep reaches it. The upper quarter runs from 45 to
// 135 degrees and includes the top, so maxY is h while minY is 1, the height of both ends. An end
// point off the circle gives a direction only: with radius 2 from the begin point, maxY is 2 and
// not 5.
TEST(CArcGetBox, BoxOfTheDrawnArcLeavesZAndTheStoredRadiusAlone) {
    const float h = std::sqrt(2.0f);
    const struct {
        const char* name;
        CArc arc;
        float minX, minY, maxX, maxY;
    } cases[] = {
        {"upper quarter", ArcToPick(1, {0, 0, 0}, {1, 1, 0}, {-1, 1, 0}), -1, 1, 1, h},
        {"the other three quarters", ArcToPick(1, {0, 0, 0}, {-1, 1, 0}, {1, 1, 0}), -h, -h, h, 1},
        {"end point off the circle", ArcToPick(1, {0, 0, 0}, {2, 0, 0}, {0, 5, 0}), 0, 0, 2, 2},
        {"three points, lower half", ArcToPick(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}), -1, -1, 1, 0},
        {"three points, short way", ArcToPick(2, {}, {0, 1, 0}, {1, 0, 0}, {0.6f, 0.8f, 0}), 0, 0, 1, 1},
        {"corner mark", ArcToPick(3, {1, 1, 0}, {5, 1, 0}, {1, 5, 0}), 1, 1, 1.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArc arc = c.arc;
        arc.SetR(0.5f);
        // A maximum that was merely widened would stay at 9, above any expected value, so the old
        // x and y bounds must be replaced. The z bounds 7 and 8 must survive.
        BoundingBox box{9, 9, 9, 9, 7, 8};
        arc.GetBox(box);
        // The tolerance is tight enough to tell true extremes from sampled ones. In the 270 degree
        // case, 50 even steps of 5.4 degrees pass the leftmost point at 178.2 and 183.6 degrees,
        // and the nearer of them misses -h by about 0.0007.
        EXPECT_NEAR(box.MinX, c.minX, 5e-4);
        EXPECT_NEAR(box.MinY, c.minY, 5e-4);
        EXPECT_NEAR(box.MaxX, c.maxX, 5e-4);
        EXPECT_NEAR(box.MaxY, c.maxY, 5e-4);
        EXPECT_EQ(box.MinZ, 7);
        EXPECT_EQ(box.MaxZ, 8);
        EXPECT_EQ(arc.StoredR(), 0.5f);
    }
}

// The outline has a hit zone: (0.64, 0.64) is 0.905 from the centre and still counts, (0.6, 0.6)
// is 0.849 away and does not. The latter belongs to the bow because 0.6 + 0.6 is more than 1, the
// value on the chord, whereas (0.25, 0.25) sums to 0.5 and is in the sector only.
TEST(CArcPick, OutlineSectorAndBowFaceAreHitWhereTheyAreDrawnWhateverHideSays) {
    // The quarter of the unit circle from (1, 0) to (0, 1); its chord is x + y = 1.
    const struct {
        const char* name;
        float x, y;
        bool plain, sector, bow;
    } cases[] = {
        {"on the outline", 0.7071f, 0.7071f, true, true, true},
        {"just inside the outline", 0.64f, 0.64f, true, true, true},
        {"between arc and chord", 0.6f, 0.6f, false, true, true},
        {"between chord and centre", 0.25f, 0.25f, false, true, false},
        {"beyond the arc", 0.85f, 0.85f, false, false, false},
        {"on the rest of the circle", -0.7071f, -0.7071f, false, false, false},
        {"in the opposite quarter", -0.3f, -0.3f, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t fill : {1, 2, 3}) {
            CArc arc = ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
            arc.AT = fill;
            const bool expected = fill == 1 ? c.plain : fill == 2 ? c.sector : c.bow;
            EXPECT_EQ(Picks(arc, ViewingRay(c.x, c.y)), expected) << "AT " << fill;
            // Pick does not consult Hide, so a caller that wants hidden arcs left out has to
            // filter them itself.
            arc.Hide = true;
            EXPECT_EQ(Picks(arc, ViewingRay(c.x, c.y)), expected) << "hidden, AT " << fill;
        }
    }
}

TEST(CArcPick, ArcIsPickedInThePlaneZeroWhateverTheZOfItsPoints) {
    // Rays tilted in y: the first crosses z = 0 on the top of the circle, the last crosses z = 5 there.
    for (float z : {0.0f, 5.0f}) {
        SCOPED_TRACE(z);
        CArc arc = ArcToPick(1, {0, 0, z}, {1, 0, z}, {-1, 0, z});
        arc.AT = 2;
        const Ray tilted{At({0, 1, 0}), At({0, 0, 10}), At({0, 2, -10})};
        EXPECT_TRUE(Picks(arc, tilted));
        const Ray offCentre{At({0.2f, 0.5f, 0}), At({0.2f, 0, 10}), At({0.2f, 1, -10})};
        EXPECT_TRUE(Picks(arc, offCentre)) << "inside the sector at z 0";
        // For z = 5 this is the ray that tells the planes apart. It is at y 1 when it passes z 5,
        // on the arc as its points describe it, but at y 1.5 when it reaches z 0. The other two
        // cross z 5 at (0, 0.5) and (0.2, 0.25), still inside the sector, so they would hit in
        // either plane.
        const Ray atFive{At({0, 1, 0}), At({0, 0.5f, 10}), At({0, 2.5f, -10})};
        EXPECT_FALSE(Picks(arc, atFive)) << "the ray crosses z 0 half a unit above the circle";
    }
}

TEST(CArcPick, ThreePointArcIsPickedOnTheSideThroughItsMiddlePoint) {
    CArc arc = ArcToPick(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0});
    arc.AT = 2;
    EXPECT_TRUE(Picks(arc, ViewingRay(0, -1)));
    EXPECT_TRUE(Picks(arc, ViewingRay(0.2f, -0.5f)));
    EXPECT_FALSE(Picks(arc, ViewingRay(0, 1)));
    EXPECT_FALSE(Picks(arc, ViewingRay(0.2f, 0.5f)));
}

TEST(CArcBoxSel, CatchesTheArcByItsBeginCentreOrEndPointOnly) {
    // Identity matrices and a 100 x 100 viewport: (x, y) lands on (50 + 50x, 50 + 50y).
    Doc().canvas.viewport = {0, 0, 100, 100};
    // The centre lands on (50, 50), the begin point on (75, 50) and the end point on (50, 75). The
    // middle of the curve falls at about (67.7, 67.7), inside the fourth rectangle, which still
    // catches nothing.
    const struct {
        const char* name;
        std::array<float, 4> rect;
        bool caught;
    } cases[] = {
        {"the centre alone", {45, 45, 55, 55}, true},
        {"the begin point, corners in any order", {80, 55, 70, 45}, true},
        {"the end point", {45, 70, 55, 80}, true},
        {"the top of the arc", {62, 62, 72, 72}, false},
        {"nothing", {5, 5, 15, 15}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArc arc = ArcToPick(1, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
        EXPECT_EQ(arc.BoxSel(c.rect[0], c.rect[1], c.rect[2], c.rect[3]), c.caught);
        arc.Hide = true;
        EXPECT_EQ(arc.BoxSel(c.rect[0], c.rect[1], c.rect[2], c.rect[3]), c.caught) << "hidden";
    }
    // A three-point arc by its derived centre, not the middle point it holds as one.
    CArc threePoint = ArcToPick(2, {}, {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0});
    // The middle point lands on (50, 75) and the ends on (75, 50) and (25, 50), all outside the
    // rectangle, so only the derived centre at (50, 50) can be caught.
    EXPECT_TRUE(threePoint.BoxSel(45, 45, 55, 55));
}

TEST(CArcHitTests, ArcWithoutItsPointsRaisesAnErrorInsteadOfCrashing) {
    CArc arc = ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    arc.pEnd = nullptr;
    BoundingBox box;
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> points;
    const Ray ray = ViewingRay(0, 0);
    EXPECT_THROW(arc.GetBox(box), VbError);
    EXPECT_THROW(arc.Pick(ray.cursor, ray.nearPoint, ray.farPoint), VbError);
    EXPECT_THROW(arc.BoxSel(0, 0, 100, 100), VbError);
    EXPECT_THROW(arc.Points(count, points), VbError);
    EXPECT_THROW(arc.RadiusAngle(), VbError);
    CArc noCentre = ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    noCentre.SetPCenter(nullptr);
    EXPECT_THROW(noCentre.R(), VbError);
    EXPECT_THROW(noCentre.Points(count, points), VbError);
}

TEST(CArcHitTests, SamplesBeyondTheSingleRangeOverflowInsteadOfBecomingGarbage) {
    // Three quarters of a turn round a centre near the top of the range: the sample at angle 0 lies
    // beyond it.
    const CArc arc = ArcToPick(1, {3e38f, 0, 0}, {3e38f, 3e38f, 0}, {3.2e38f, 0, 0});
    // The coordinates given are all in range and only the sum is not: centre x 3e38 plus radius
    // 3e38 makes 6e38, above the largest float of about 3.4e38.
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> points;
    BoundingBox box;
    EXPECT_THROW(arc.Points(count, points), OverflowError);
    EXPECT_THROW(arc.GetBox(box), OverflowError);
    const Ray ray = ViewingRay(0, 0);
    EXPECT_THROW(arc.Pick(ray.cursor, ray.nearPoint, ray.farPoint), OverflowError);
}

// The angle has two meanings. For ptype 9 it turns from the begin point in the arc's own
// direction, so on the clockwise arc 0.7854 leads from (1, 0) down to (h, -h). For the other ptype
// used here it is measured from the x axis around the centre, and z becomes 0: angle 0 gives (3,
// 1, 0) although that arc begins straight above its centre.
TEST(CArcUpdateStru, PlacesLyingPointsByTheirAnglesAndCopiesThemIntoTheDocument) {
    const float h = std::sqrt(0.5f);
    const struct {
        const char* name;
        CArc arc;
        int32_t ptype;
        float angle;
        Xyz expected;
    } cases[] = {
        {"kind 9 at angle 0 sits on the begin point", ArcToPick(1, {0, 0, 0}, {2, 0, 1}, {0, 2, 0}), 9, 0, {2, 0, 1}},
        {"kind 9 turns from the begin point", ArcToPick(1, {1, 1, 0}, {3, 1, 0}, {1, 3, 0}), 9, 1.5708f, {1, 3, 0}},
        {"kind 9 on a clockwise three-point arc", ArcToPick(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}), 9, 0.7854f,
         {h, -h, 0}},
        {"other kinds by direction at z 0", ArcToPick(1, {1, 1, 3}, {1, 3, 3}, {3, 1, 3}), 0, 0, {3, 1, 0}},
        {"other kinds off the sweep too", ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0, 3.1416f, {-1, 0, 0}},
        {"three-point arc round its derived centre", ArcToPick(2, {}, {3, 1, 0}, {1, 3, 0}, {1, -1, 0}), 0, 3.1416f,
         {-1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        Doc().gPoints.Add("PT0008", 0, 0, 0, 0, "", "", 0, "PT0008");
        const auto second = Doc().gPoints.Add("PT0009", 9, 9, 9, 0, "", "", 0, "PT0009");
        const auto copy = Doc().gPoints.Add("PT0009", 9, 9, 9, 0, "", "", 0, "");
        CArc arc = c.arc;
        // This is a separate object from the document's PT0009. UpdateStru moves it and carries
        // the position over by ID, but the later duplicate without a key stays where it was.
        auto lying = Point({0, 0, 0}, "PT0009");
        lying->ptype = c.ptype;
        arc.AddStruP(Point({0, 0, 0}, "PT0077"), 0);  // not in the document
        arc.AddStruP(lying, c.angle);
        arc.UpdateStru();
        ExpectAt(*lying, c.expected);
        ExpectAt(*second, c.expected);
        ExpectAt(*copy, {9, 9, 9});
        ExpectAt(*Doc().gPoints.Item("PT0008"), {0, 0, 0});
    }
}

TEST(CArcUpdateStru, ACountWithoutItsEntryFailsBeforeAnythingMoves) {
    CArc arc = ArcToPick(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const auto lying = Point({5, 5, 5}, "PT0009");
    arc.AddStruP(lying, 0);
    // Entry 2 does not exist. Entry 1 is complete and angle 0 would move it to (1, 0, 0), so its
    // unchanged position shows that the entries are checked before the first move.
    arc.StruPNum = 2;
    EXPECT_THROW(arc.UpdateStru(), VbError);
    ExpectAt(*lying, {5, 5, 5});
}
