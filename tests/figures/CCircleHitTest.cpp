// Hit tests of circles: the pick ray against the polyline last drawn and its disc, the two picks
// that sample on their own, and the selection rectangle.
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

namespace {

using FigureTest::Point;
using FigureTest::Xyz;

std::shared_ptr<CCircle> CircleToPick(int32_t kind, Xyz p1, Xyz centre, Xyz p3 = {}, float r = 0) {
    auto circle = Doc().gCircles.Add("", false, 2, 1, 0, kind, Point(p1), Point(centre), Point(p3), r, "");
    circle->DrawMode = DrawMode::Own;
    return circle;
}

// A pick ray from the cursor point's near to its far end.
struct PickRay {
    Position p, b, e;
};

PickRay Along(Xyz cursor, Xyz from, Xyz to) { return {*Point(cursor), *Point(from), *Point(to)}; }

// Straight down through (x, y).
PickRay Down(float x, float y) { return Along({x, y, 0}, {x, y, 10}, {x, y, -10}); }

bool Picks(const CCircle& circle, const PickRay& ray) { return circle.Pick(ray.p, ray.b, ray.e); }

}  // namespace

TEST(CirclePick, HitsTheOutlineLastDrawnAndTheDiscOfAFilledCircle) {
    const auto unfilled = CircleToPick(1, {1, 0, 0}, {0, 0, 0});
    const auto filled = CircleToPick(1, {1, 0, 0}, {0, 0, 0});
    filled->Filled = true;
    const PickRay onOutline = Down(std::cos(0.3f), std::sin(0.3f));
    const PickRay inside = Down(0.1f, 0.2f);
    const PickRay outside = Down(1.5f, 0);

    // Never drawn: no polyline, so nothing is hit.
    EXPECT_FALSE(Picks(*unfilled, onOutline));
    EXPECT_FALSE(Picks(*filled, inside));

    unfilled->RecordOutline();
    filled->RecordOutline();
    EXPECT_TRUE(Picks(*unfilled, onOutline));
    EXPECT_FALSE(Picks(*unfilled, inside));
    EXPECT_FALSE(Picks(*unfilled, outside));
    EXPECT_TRUE(Picks(*filled, onOutline));
    EXPECT_TRUE(Picks(*filled, inside));
    EXPECT_FALSE(Picks(*filled, outside));

    // Where it was last drawn, hidden or not, wherever its points are now.
    filled->Hide = true;
    filled->PCircleR->x = 0.5f;
    EXPECT_TRUE(Picks(*filled, Down(0.8f, 0)));
}

TEST(CirclePick, FlatDiscLiesInThePlaneZeroWhateverTheCentre) {
    const auto circle = CircleToPick(1, {1, 0, 5}, {0, 0, 5});
    circle->Filled = true;
    circle->RecordOutline();
    // Short rays across z = 0 and across z = 5 off the outline.
    EXPECT_TRUE(Picks(*circle, Along({0.5f, 0, 0}, {0.5f, 0, 1}, {0.5f, 0, -1})));
    EXPECT_FALSE(Picks(*circle, Along({0.5f, 0, 5}, {0.5f, 0, 6}, {0.5f, 0, 4})));
}

TEST(CirclePick, SpatialCircleIsHitOnEveryOneOfItsFiftySegmentsAndOnItsDisc) {
    // Upright in the plane x = 0, seen along x.
    const auto circle = CircleToPick(5, {-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    circle->RecordOutline();
    ASSERT_EQ(circle->SegNum(), 50);
    for (int32_t i = 1; i <= 50; ++i) {
        const Xyz a = circle->CachePoint(i), b = circle->CachePoint(i + 1);
        const Xyz mid = {0, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
        EXPECT_TRUE(Picks(*circle, Along(mid, {-10, mid[1], mid[2]}, {10, mid[1], mid[2]}))) << "segment " << i;
    }
    const PickRay throughDisc = Along({0, 0.2f, 0.1f}, {-10, 0.2f, 0.1f}, {10, 0.2f, 0.1f});
    EXPECT_FALSE(Picks(*circle, throughDisc));
    circle->Filled = true;
    EXPECT_TRUE(Picks(*circle, throughDisc));
}

TEST(CirclePick, SecondPickSamplesItsOwnOutlineAndHasNoDisc) {
    const auto flat = CircleToPick(2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    flat->Filled = true;
    const PickRay onOutline = Down(std::cos(2.0f), std::sin(2.0f));
    EXPECT_TRUE(flat->Pick2(onOutline.p, onOutline.b, onOutline.e));  // never drawn
    const PickRay inside = Down(0.1f, 0.2f);
    EXPECT_FALSE(flat->Pick2(inside.p, inside.b, inside.e));

    // In space it samples as many segments as were last drawn: none before the first drawing.
    const auto inSpace = CircleToPick(5, {-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    const PickRay across = Along({0, 0.6f, 0.8f}, {-10, 0.6f, 0.8f}, {10, 0.6f, 0.8f});
    EXPECT_FALSE(inSpace->Pick2(across.p, across.b, across.e));
    inSpace->RecordOutline();
    EXPECT_TRUE(inSpace->Pick2(across.p, across.b, across.e));
}

TEST(CirclePick, FirstPickMeasuresFromTheCentreWithinATenthOfTheRadius) {
    const auto circle = CircleToPick(2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0});  // centre at the origin, radius 1
    const Position far;
    const struct {
        Xyz cursor;
        bool hit;
    } cases[] = {{{0.95f, 0, 0}, true}, {{0, 0, 1.05f}, true}, {{1.2f, 0, 0}, false}, {{0.85f, 0, 0}, false},
                 {{0, 1, 0}, true},     {{0, 0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(circle->Pick1(*Point(c.cursor), far, far), c.hit) << c.cursor[0] << " " << c.cursor[1] << " " << c.cursor[2];
}

TEST(CircleBoxSel, CatchesAPointOfThePolylineLastDrawn) {
    // x and y from -2 to 2 onto a 100 x 100 window.
    CanvasState& canvas = Doc().canvas;
    canvas.projection = {0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1};
    canvas.viewport = {0, 0, 100, 100};
    const auto circle = CircleToPick(1, {1, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(circle->BoxSel(70, 45, 80, 55));  // never drawn

    circle->RecordOutline();
    circle->Hide = true;
    const struct {
        std::array<float, 4> rectangle;
        bool caught;
    } cases[] = {
        {{70, 45, 80, 55}, true},  {{80, 55, 70, 45}, true}, {{40, 40, 60, 60}, false},
        {{0, 0, 20, 20}, false},   {{45, 70, 55, 80}, true}, {{20, 45, 30, 55}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(circle->BoxSel(c.rectangle[0], c.rectangle[1], c.rectangle[2], c.rectangle[3]), c.caught)
            << c.rectangle[0] << " " << c.rectangle[1];
}
