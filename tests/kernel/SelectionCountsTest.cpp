// Counting the selection and the document, and the first selected object.
#include "document/SelectionCounts.h"

#include "document/DocumentClearing.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace DocumentQueries;
using querytest::Add;

namespace {

// Counts the selected points, line-like objects, surface-like objects and the selection as a
// whole, and reads the first selected ID, in documents filled by the test support. Measure takes
// the five answers together, so a case compares them in one assertion. Objects are selected by
// entries in the selection sets, animations by a flag on the animation itself. The cases of the
// table share one document, so the selection is cleared after each of them.
struct Counts {
    int32_t points, lines, regions, all;
    std::string first;
    bool operator==(const Counts&) const = default;
};

Counts Measure() { return {SelPointCount(), SelLineCount(), SelRegionCount(), SelCount(), FirstSelectedID()}; }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts. Without it a failed case would print the raw bytes of the struct.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{" << c.points << ", " << c.lines << ", " << c.regions << ", " << c.all << ", \"" << c.first << "\"}";
}

}  // namespace

TEST(SelectionCounts, CountEachSelectionSetInItsGroups) {
    auto& d = Doc();
    querytest::AddEveryKind();
    const struct {
        const char* what;
        std::function<void()> select;
        Counts expected;
    } cases[] = {
        {"nothing", [] {}, {0, 0, 0, 0, ""}},
        {"two points and a circle",
         [&] {
             // The circle goes in before the points, yet PT0001 is expected first: the order of
             // the kinds decides, not the order of selecting.
             Add(d.gSelCircles, "CR0004");
             Add(d.gSelPoints, "PT0001");
             Add(d.gSelPoints, "PT0100");
         },
         {2, 1, 0, 3, "PT0001"}},
        {"a surface counts as line-like and surface-like", [&] { Add(d.gSelSurfaces, "SF0009"); }, {0, 1, 1, 1, "SF0009"}},
        {"a region and a line: lines come first",
         [&] {
             Add(d.gSelRegions, "RG0003");
             Add(d.gSelLines, "LN0002");
         },
         {0, 1, 1, 2, "LN0002"}},
        {"line-like kinds",
         [&] {
             Add(d.gSelArcs, "AR0005");
             Add(d.gSelFunCurves, "C20008");
             Add(d.gSelIntersectionLines, "IL0015");
             Add(d.gSelLoci, "LO0012");
         },
         {0, 4, 0, 4, "AR0005"}},
        {"surface-like kinds",
         [&] {
             Add(d.gSelRotationSurfaces, "SR0010");
             Add(d.gSelExtrudedSurfaces, "SS0011");
             Add(d.gSelSectorSurfaces, "FA0013");
             Add(d.gSelRibbonSurfaces, "RB0014");
             Add(d.gSelSpheres, "SP0016");
         },
         {0, 0, 5, 5, "SR0010"}},
        {"overlay objects and players count only in all",
         [&] {
             Add(d.gSelButtons, "BT0017");
             Add(d.gSelPlayers, "AC0018");
             Add(d.gSelNotes, "NT0007");
             Add(d.gSelTexts, "TT0006");
         },
         {0, 0, 0, 4, "TT0006"}},
        {"a selected animation",
         [&] { d.gPlayers.Item(1)->anis(2)->Selected = true; },
         {0, 0, 0, 1, "AN0020"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The total is not the sum of the groups. The surface gives 1 in lines and 1 in regions
        // but 1 in all, and the overlay objects give 0 in the three groups but 4 in all.
        c.select();
        EXPECT_EQ(Measure(), c.expected);
        // Left in place, the two points and the circle would turn the surface case into {2, 2, 1,
        // 4}.
        ClearSelection();
    }
}

TEST(SelectionCounts, TheFirstSelectedAnimationIsOneMarkedSelected) {
    auto& players = Doc().gPlayers;
    Add(players, "AC0001", {});
    Add(players, "AC0002", {"AN0003", "AN0004"});
    EXPECT_EQ(FirstSelectedID(), "");  // animations nobody selected are not offered
    players.Item(2)->anis(2)->Selected = true;
    EXPECT_EQ(FirstSelectedID(), "AN0004");
    EXPECT_EQ(SelCount(), 1);
}

TEST(SelectionCounts, ObjectCountTakesEveryObjectAndAnimation) {
    EXPECT_EQ(ObjectCount(), 0);
    Add(Doc().gPoints, "PT0001");
    EXPECT_EQ(ObjectCount(), 1);
    // Without this the point would stay and the count below would be 8.
    Doc().Reset();
    Add(Doc().gPlayers, "AC0001", {"AN0002", "AN0003", "AN0004"});
    Add(Doc().gPlayers, "AC0005", {"AN0006", "AN0007"})->anis(1)->Selected = true;
    // Two players and their 3 + 2 animations make 7.
    EXPECT_EQ(ObjectCount(), 7);
    EXPECT_EQ(SelCount(), 1);
    Doc().Reset();
    querytest::AddEveryKind();
    EXPECT_EQ(ObjectCount(), 20);
}
