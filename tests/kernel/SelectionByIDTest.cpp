// The selection's IDs, mixed selections, and visibility by ID.
#include "document/SelectionByID.h"

#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DocumentQueries;
using querytest::Add;

namespace {

// The Hide flags of the objects AddEveryKind makes, in the order of their IDs.
std::vector<bool> HiddenFlags() {
    // Flag k belongs to the k-th ID that AddEveryKind returns, and the tests index by that. It
    // reads the first entry of each collection, so AddEveryKind must have run on an empty
    // document. The last two flags are those of the animations, reached through their player.
    const auto& d = Doc();
    auto player = d.gPlayers.Item(1);
    return {d.gPoints.Item(1)->Hide,    d.gLines.Item(1)->Hide,     d.gRegions.Item(1)->Hide,
            d.gCircles.Item(1)->Hide,   d.gArcs.Item(1)->Hide,      d.gTexts.Item(1)->Hide,
            d.gNotes.Item(1)->Hide,     d.gFunCurves.Item(1)->Hide, d.gSurfaces.Item(1)->Hide,
            d.gRotationSurfaces.Item(1)->Hide,   d.gExtrudedSurfaces.Item(1)->Hide,  d.gLoci.Item(1)->Hide,
            d.gSectorSurfaces.Item(1)->Hide,      d.gRibbonSurfaces.Item(1)->Hide,   d.gIntersectionLines.Item(1)->Hide,
            d.gSpheres.Item(1)->Hide,   d.gButtons.Item(1)->Hide,   player->Hide,
            player->anis(1)->Hide,      player->anis(2)->Hide};
}

}  // namespace

TEST(GetSelIDs, ListsTheSelectionSetsInOrderThenTheSelectedAnimations) {
    EXPECT_TRUE(GetSelIDs().empty());
    const auto ids = querytest::AddEveryKind();
    const auto kinds = querytest::KindsInLookupOrder();
    // Selecting in reverse shows that the result follows the fixed order of the sets and not the
    // order of selection. The test decrements after comparing, so the unsigned index ends at 0
    // without wrapping round.
    for (size_t k = kinds.size(); k-- > 0;) kinds[k].select(ids[k]);  // selected in reverse order
    Doc().gPlayers.Item(1)->anis(2)->Selected = true;
    // The first 18 IDs are those of the kinds and the last two those of the animations, of which
    // just the second is selected.
    std::vector<std::string> expected(ids.begin(), ids.begin() + 18);
    expected.push_back("AN0020");
    EXPECT_EQ(GetSelIDs(), expected);
}

TEST(GetSelIDs, HasNoLimit) {
    for (int i = 1; i <= 2500; ++i) Add(Doc().gSelPoints, DocumentContainer::FormatID("PT", i));
    const auto ids = GetSelIDs();
    ASSERT_EQ(ids.size(), 2500u);
    // The last ID shows that nothing was cut off at the end and that the order of adding is kept.
    EXPECT_EQ(ids.back(), "PT2500");
}

TEST(IsMixedSelection, CountsKindsAndEachSelectedAnimation) {
    auto& d = Doc();
    // Looks the player up at the time of the call, because each case resets the document and
    // creates a new one.
    const auto animation = [&](int32_t j) { return d.gPlayers.Item(1)->anis(j); };
    // What counts is the number of kinds, so three points are not mixed. Spheres and buttons are
    // left out: a point with a sphere still counts as one kind. Animations count singly, so two of
    // the same player are already mixed.
    const struct {
        const char* what;
        std::function<void()> select;
        bool mixed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"three points", [&] { for (const char* id : {"P1", "P2", "P3"}) Add(d.gSelPoints, id); }, false},
        {"a point and a line", [&] { Add(d.gSelPoints, "P1"), Add(d.gSelLines, "L1"); }, true},
        {"a point and a sphere", [&] { Add(d.gSelPoints, "P1"), Add(d.gSelSpheres, "S1"); }, false},
        {"a text and a button", [&] { Add(d.gSelTexts, "T1"), Add(d.gSelButtons, "B1"); }, false},
        {"a note and a player", [&] { Add(d.gSelNotes, "N1"), Add(d.gSelPlayers, "A1"); }, true},
        {"a surface of rotation and an extruded surface", [&] { Add(d.gSelRotationSurfaces, "R1"), Add(d.gSelExtrudedSurfaces, "S1"); },
         true},
        {"one animation", [&] { animation(1)->Selected = true; }, false},
        {"two animations", [&] { animation(1)->Selected = animation(2)->Selected = true; }, true},
        {"a note and an animation", [&] { Add(d.gSelNotes, "N1"), animation(2)->Selected = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: the reset removes the previous selection, then the player is added,
        // and only then can a case select its animations.
        Doc().Reset();
        Add(d.gPlayers, "AC0001", {"AN0002", "AN0003"});
        c.select();
        EXPECT_EQ(IsMixedSelection(), c.mixed);
    }
}

TEST(SetHideByID, HidesAndShowsExactlyTheObjectNamed) {
    const auto ids = querytest::AddEveryKind();
    Add(Doc().gSurfaces, "C30021");  // space curves share the surfaces' collection
    // Adds the flag of the second surface at the end, matching the place of C30021 in the list of
    // IDs.
    const auto hidden = [] {
        auto flags = HiddenFlags();
        flags.push_back(Doc().gSurfaces.Item(2)->Hide);
        return flags;
    };
    std::vector<std::string> all = ids;
    all.push_back("C30021");
    for (size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(all[k]);
        // Compares the whole list of flags, so hiding one object must leave the others visible.
        // Showing it again restores the start for the next round.
        std::vector<bool> expected(all.size(), false);
        expected[k] = true;
        SetHideByID(all[k], true);
        EXPECT_EQ(hidden(), expected);
        SetHideByID(all[k], false);
        EXPECT_EQ(hidden(), std::vector<bool>(all.size(), false));
    }
    // None of these names an object, and none may raise an error or hide anything. LN0001 has the
    // number of the point PT0001 but the prefix of a line, and pt0001 differs from an existing ID
    // by case alone.
    for (const char* id : {"GL0001", "PT0099", "", "P", "LN0001", "pt0001"}) {
        SCOPED_TRACE(id);
        SetHideByID(id, true);
        EXPECT_EQ(hidden(), std::vector<bool>(all.size(), false));
    }
}

TEST(SetHideByID, LeavesAPointsLabelAlone) {
    auto point = Add(Doc().gPoints, "PT0001");
    // The label is hidden separately beforehand, so showing the point by its ID must not bring the
    // label back.
    point->HideLabel = true;
    SetHideByID("PT0001", true);
    EXPECT_TRUE(point->Hide);
    SetHideByID("PT0001", false);
    EXPECT_TRUE(point->HideLabel);
}

TEST(ShowAll, ShowsEveryObjectAndLabel) {
    const auto ids = querytest::AddEveryKind();
    // Hides the objects through SetHideByID, animations included, so that a flag ShowAll misses is
    // left true. Unlike showing by ID, ShowAll must also clear the label's own flag.
    for (const std::string& id : ids) SetHideByID(id, true);
    Doc().gPoints.Item(1)->HideLabel = true;
    ShowAll();
    EXPECT_EQ(HiddenFlags(), std::vector<bool>(ids.size(), false));
    EXPECT_FALSE(Doc().gPoints.Item(1)->HideLabel);
}
