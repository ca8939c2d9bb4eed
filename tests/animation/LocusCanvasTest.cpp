// The locus on the canvas: its box, the pick ray's and the rubber band's hits on its trace, and a
// locus whose player is gone answering none of them.
#include "animation/CPlayer.h"
#include "animation/CLocus.h"
#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::array<float, 3>>;  // slots 0, 1, ...

constexpr int32_t kGone = -1;  // steps meaning no player

// Player AC0001 taking the steps (none for kGone) and its locus LO0002 holding the slots.
std::shared_ptr<CLocus> LocusOf(int32_t steps, const Slots& trace, int32_t ptNum) {
    if (steps != kGone) {
        auto player = Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, 1, 0, {}, "AC0001");
        player->Steps = static_cast<int16_t>(steps);
    }
    auto locus = Doc().gLoci.Add("LO0002", 0, 0, {}, "PT0003", "AC0001", 0, 0, "", "LO0002");
    locus->ACID = "AC0001";
    for (size_t k = 0; k < trace.size(); ++k) locus->Record(int32_t(k), trace[k][0], trace[k][1], trace[k][2]);
    locus->PTNum = ptNum;
    return locus;
}

bool PickAt(const CLocus& locus, float x, float y) {
    Position cursor, far, near;
    cursor.SetCoordinates(x, y, 0);
    far.SetCoordinates(x, y, -1000);
    near.SetCoordinates(x, y, 1000);
    return locus.Pick(cursor, far, near);
}

class LocusCanvas : public testing::Test {
protected:
    // An 800 x 600 window looking down z: the scene point (x, y) lands on the pixel (400 + x, 300 + y).
    void SetUp() override {
        CanvasState& canvas = Doc().canvas;
        canvas.projection = {1.0 / 400, 0, 0, 0, 0, 1.0 / 300, 0, 0, 0, 0, -1.0 / 1000, 0, 0, 0, 0, 1};
        canvas.viewport = {0, 0, 800, 600};
    }
    void TearDown() override { Doc().Reset(); }
};

// A square trace (10, 10) (20, 10) (20, 20) (10, 20) recorded from slot 1, slot 0 at (5, 15).
const Slots kSquare = {{5, 15, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}};

TEST_F(LocusCanvas, PickTestsTheSegmentsFromSlotOneToTheDrawnEnd) {
    struct Case {
        const char* name;
        int32_t steps;
        Slots trace;
        float x, y;
        bool hit;
    } cases[] = {
        {"on the segment from slot 1 to 2", 4, kSquare, 15, 10, true},
        {"on the segment from slot 2 to 3", 4, kSquare, 20, 15, true},
        {"beside the trace", 4, kSquare, 15, 13, false},
        {"on the segment from slot 0, never tested", 4, kSquare, 7.5f, 12.5f, false},
        {"the last segment ends on slot 0 as drawn", 4, kSquare, 12.5f, 17.5f, true},
        {"a slot recorded past the steps is not reached", 3, kSquare, 15, 20, false},
        {"the last segment as drawn with fewer steps", 3, kSquare, 12.5f, 12.5f, true},
        {"one step tests no segment", 1, kSquare, 10, 10, false},
        {"no segment into a slot not yet recorded", 4, {{5, 15, 0}, {10, 10, 0}, {20, 10, 0}}, 10, 5, false},
        {"the recorded part of a first run", 4, {{5, 15, 0}, {10, 10, 0}, {20, 10, 0}}, 15, 10, true},
        {"no player, no hit", kGone, kSquare, 15, 10, false},
    };
    for (const Case& c : cases) {
        const auto locus = LocusOf(c.steps, c.trace, 4);
        EXPECT_EQ(PickAt(*locus, c.x, c.y), c.hit) << c.name;
        Doc().Reset();
        SetUp();
    }
}

// The band in window pixels, (400 + x, 300 + y) for the scene point (x, y).
TEST_F(LocusCanvas, TheBandCatchesASegmentUpToPTNumOrTheOneClosingOnSlotOne) {
    struct Case {
        const char* name;
        int32_t ptNum;
        int32_t steps;
        std::array<float, 4> band;
        bool caught;
    } cases[] = {
        {"around the middle of slot 1 to 2", 4, 4, {413, 308, 417, 312}, true},
        {"around the middle of the closing slot 4 to 1", 4, 4, {408, 313, 412, 317}, true},
        {"corners in the other order", 4, 4, {417, 312, 413, 308}, true},
        {"inside the square, touching nothing", 4, 4, {413, 313, 417, 317}, false},
        {"around slot 0 alone", 4, 4, {403, 313, 407, 317}, false},
        {"PTNum 2 closes from slot 2 to 1, slot 3 is left out", 2, 4, {418, 313, 422, 317}, false},
        {"PTNum 1 tests slot 1 to itself", 1, 4, {408, 308, 412, 312}, true},
        {"PTNum 1 reaches no other slot", 1, 4, {413, 308, 417, 312}, false},
        {"no player, nothing caught", 4, kGone, {413, 308, 417, 312}, false},
    };
    for (const Case& c : cases) {
        const auto locus = LocusOf(c.steps, kSquare, c.ptNum);
        EXPECT_EQ(locus->BoxSel(c.band[0], c.band[1], c.band[2], c.band[3]), c.caught) << c.name;
        Doc().Reset();
        SetUp();
    }
}

TEST_F(LocusCanvas, TheBoxSpansSlotsOneToPTNum) {
    const Slots trace = {{-50, -50, -50}, {3, 4, 5}, {-1, 9, 2}, {6, -2, 8}, {100, 100, 100}};
    struct Case {
        const char* name;
        int32_t ptNum;
        std::array<float, 6> box;  // MinX, MaxX, MinY, MaxY, MinZ, MaxZ
    } cases[] = {
        {"PTNum 0 gives slot 1", 0, {3, 3, 4, 4, 5, 5}},
        {"PTNum 1 gives slot 1", 1, {3, 3, 4, 4, 5, 5}},
        {"PTNum 3 leaves trace 0 and 4 out", 3, {-1, 6, -2, 9, 2, 8}},
    };
    for (const Case& c : cases) {
        const auto locus = LocusOf(10, trace, c.ptNum);
        BoundingBox box;
        locus->GetBox(box);
        EXPECT_EQ((std::array<float, 6>{box.MinX, box.MaxX, box.MinY, box.MaxY, box.MinZ, box.MaxZ}), c.box) << c.name;
        Doc().Reset();
        SetUp();
    }
    // A locus whose player is gone draws nothing and has no extent.
    const auto orphan = LocusOf(kGone, trace, 3);
    BoundingBox box;
    orphan->GetBox(box);
    EXPECT_FALSE(box.IsValid());
}

}  // namespace
