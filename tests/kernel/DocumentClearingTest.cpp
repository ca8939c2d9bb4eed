// Hiding the selection, clearing it and deleting everything.
#include "document/DocumentClearing.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/SelectionCounts.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace DocumentQueries;

namespace {

// Three points, a line on the first two and a circle on the last two; point PT0002 and the circle
// are selected.
class DocumentClearing : public testing::Test {
protected:
    // The selection sets get entries of their own that carry the IDs of document objects, so
    // hiding has to go from the ID back to the object in the document. Positions are counted from
    // 1: Item(2) is PT0002.
    void SetUp() override {
        auto& doc = Doc();
        for (const char* id : {"PT0001", "PT0002", "PT0003"})
            doc.gPoints.Add(id, 0, 0, 0, PointKind::Free, "", "", 0, id);
        doc.gLines.Add("LN0004", 1, 2, 1, 0, doc.gPoints.Item(1), doc.gPoints.Item(2), 0, "", "", "LN0004");
        doc.gCircles.Add("CR0005", false, 2, 1, 0, 1, doc.gPoints.Item(2), doc.gPoints.Item(3), nullptr, 0, "CR0005");
        doc.gSelPoints.Add("PT0002", 0, 0, 0, PointKind::Free, "", "", 0, "PT0002");
        auto circle = doc.gCircles.Item(1);
        // The selected entry is built on the same two points as the circle in the document, so a
        // point can have owners in the selection as well.
        doc.gSelCircles.Add("CR0005", false, 2, 1, 0, 1, circle->PCircleR, circle->PCircleR2, nullptr, 0, "CR0005");
        // The counter and the label get recognisable values, so that a test can tell whether they
        // outlive a deletion.
        doc.gIDNum = 5;
        doc.gLastLabel = "C";
    }
};

}  // namespace

TEST_F(DocumentClearing, HideSelectedHidesExactlyTheSelectedObjectsAndKeepsThemSelected) {
    HideSelected();
    const auto& doc = Doc();
    EXPECT_FALSE(doc.gPoints.Item(1)->Hide);
    EXPECT_TRUE(doc.gPoints.Item(2)->Hide);
    EXPECT_FALSE(doc.gPoints.Item(3)->Hide);
    // LN0004 runs through the hidden PT0002 and still stays visible: hiding does not spread to
    // figures that rest on a hidden point. Likewise PT0003 stays visible although the hidden
    // circle uses it.
    EXPECT_FALSE(doc.gLines.Item(1)->Hide);
    EXPECT_TRUE(doc.gCircles.Item(1)->Hide);
    EXPECT_EQ(doc.gSelPoints.count(), 1);
    EXPECT_EQ(doc.gSelCircles.count(), 1);
}

TEST_F(DocumentClearing, HideSelectedPassesOverAnIDNoLongerInTheDocument) {
    auto& doc = Doc();
    doc.gSelPoints.Add("PT0009", 0, 0, 0, PointKind::Free, "", "", 0, "PT0009");  // after the found PT0002
    // Now both selected point IDs lead nowhere, while the entries remain in the selection.
    doc.gPoints.Remove("PT0002");
    HideSelected();
    // Hiding by a position left over from some other lookup would show up here as a hidden PT0001
    // or PT0003.
    for (const auto& point : doc.gPoints) EXPECT_FALSE(point->Hide) << point->ID;
    // The circle comes after two failed lookups, so an ID that is not found must not end the pass.
    EXPECT_TRUE(doc.gCircles.Item(1)->Hide);
}

// What is drawn selected is drawn as nothing selected once the selection is empty, whether a set held
// it or not; a hovered figure keeps its look, and a figure's own flag counts for nothing.
TEST_F(DocumentClearing, ClearSelectionEmptiesTheSetsAndGivesEveryFigureItsRestingLook) {
    auto& doc = Doc();
    // The point's kind decides its resting look: this one has to return to Constructed, while the
    // two free points return to Own.
    doc.gPoints.Item(1)->ptype = PointKind::Middle;
    for (long i = 1; i <= 3; ++i) doc.gPoints.Item(i)->DrawMode = DrawMode::Selected;
    doc.gPoints.Item(2)->Selected = true;
    // Hover is not a selected look, so ClearSelection has to leave it alone.
    doc.gLines.Item(1)->DrawMode = DrawMode::Hover;
    doc.gCircles.Item(1)->DrawMode = DrawMode::Selected;
    ClearSelection();
    EXPECT_EQ(doc.gSelPoints.count(), 0);
    EXPECT_EQ(doc.gSelCircles.count(), 0);
    EXPECT_EQ(doc.gPoints.Item(1)->DrawMode, DrawMode::Constructed) << "a point without a look of its own";
    EXPECT_EQ(doc.gPoints.Item(2)->DrawMode, DrawMode::Own);
    EXPECT_EQ(doc.gPoints.Item(3)->DrawMode, DrawMode::Own) << "drawn selected though no set held it";
    EXPECT_EQ(doc.gLines.Item(1)->DrawMode, DrawMode::Hover);
    EXPECT_EQ(doc.gCircles.Item(1)->DrawMode, DrawMode::Own);
    // ClearSelection works on the sets and the draw mode of a point; the point's Selected flag
    // stays set.
    EXPECT_TRUE(doc.gPoints.Item(2)->Selected);
    EXPECT_EQ(doc.gPoints.count(), 3);
}

TEST_F(DocumentClearing, DeleteAllEmptiesEveryCollectionAndKeepsTheCounters) {
    // A weak pointer does not keep the point alive. It expires only when no owner remains, whether
    // a collection, a figure built on the point or a selection entry.
    std::weak_ptr<Position> point = Doc().gPoints.Item(2);
    DeleteAll();
    const auto& doc = Doc();
    // Counts cannot be negative, so a sum of zero means that each collection is empty.
    EXPECT_EQ(doc.gPoints.count() + doc.gLines.count() + doc.gCircles.count(), 0);
    EXPECT_EQ(doc.gSelPoints.count() + doc.gSelCircles.count(), 0);
    EXPECT_TRUE(point.expired());
    // Deleting the objects does not restart the numbering or the labels; both keep the values from
    // SetUp.
    EXPECT_EQ(doc.gIDNum, 5);
    EXPECT_EQ(doc.gLastLabel, "C");
}

namespace {

// Every kind once, two players of two animations each.
class DocumentClearingEveryKind : public testing::Test {
protected:
    // The second player is there as a contrast: whatever happens to the first player or its
    // animations can be compared with one that was not selected.
    void SetUp() override {
        querytest::AddEveryKind();
        querytest::Add(Doc().gPlayers, "AC0021", {"AN0022", "AN0023"});
    }

    // Both numbers count from 1. The result is the document's own animation, so a flag set through
    // it is seen by the functions under test.
    static std::shared_ptr<CAnimation> Animation(long player, int32_t number) {
        return Doc().gPlayers.Item(player)->anis(number);
    }

    // The order is player 1 with its two animations, then player 2 with its two; the expected
    // vectors below rely on it.
    static std::vector<bool> AnimationsHidden() {
        return {Animation(1, 1)->Hide, Animation(1, 2)->Hide, Animation(2, 1)->Hide, Animation(2, 2)->Hide};
    }
};

}  // namespace

TEST_F(DocumentClearingEveryKind, HideSelectedHidesEveryKindsSelectedObject) {
    const auto kinds = querytest::KindsInLookupOrder();
    // AddEveryKind numbers its objects in lookup order, so kind k carries the number k + 1: PT0001
    // for k = 0, LN0002 for k = 1, up to AC0018.
    for (size_t k = 0; k < kinds.size(); ++k) kinds[k].select(DocumentContainer::FormatID(kinds[k].tag, int(k) + 1));
    HideSelected();
    auto& d = Doc();
    // The entries must stand in the same order as kinds, because the loop below reads both with
    // one index and names a failing entry by the tag at that index.
    const bool hidden[] = {d.gPoints.Item(1)->Hide,    d.gLines.Item(1)->Hide,      d.gRegions.Item(1)->Hide,
                           d.gCircles.Item(1)->Hide,   d.gArcs.Item(1)->Hide,       d.gTexts.Item(1)->Hide,
                           d.gNotes.Item(1)->Hide,     d.gFunCurves.Item(1)->Hide,  d.gSurfaces.Item(1)->Hide,
                           d.gRotationSurfaces.Item(1)->Hide,   d.gExtrudedSurfaces.Item(1)->Hide,   d.gLoci.Item(1)->Hide,
                           d.gSectorSurfaces.Item(1)->Hide,      d.gRibbonSurfaces.Item(1)->Hide,    d.gIntersectionLines.Item(1)->Hide,
                           d.gSpheres.Item(1)->Hide,   d.gButtons.Item(1)->Hide,    d.gPlayers.Item(1)->Hide};
    for (size_t k = 0; k < kinds.size(); ++k) EXPECT_TRUE(hidden[k]) << kinds[k].tag;
    EXPECT_FALSE(d.gPlayers.Item(2)->Hide);
    // The selected player's animations go with it; the other player's stay.
    EXPECT_EQ(AnimationsHidden(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(DocumentClearingEveryKind, HideSelectedHidesOnlyTheAnimationsMarkedSelected) {
    // With nothing selected the call must change nothing, which also gives the second call a known
    // starting point.
    HideSelected();
    EXPECT_EQ(AnimationsHidden(), (std::vector<bool>{false, false, false, false}));
    // An animation has no selection set of its own; its Selected flag alone marks it.
    Animation(2, 2)->Selected = true;
    HideSelected();
    EXPECT_EQ(AnimationsHidden(), (std::vector<bool>{false, false, false, true}));
    // Hiding goes from a player down to its animations, not from an animation up to its player.
    EXPECT_FALSE(Doc().gPlayers.Item(2)->Hide);
}

TEST_F(DocumentClearingEveryKind, ClearSelectionTakesTheFlagsOffTheOverlayObjectsPlayersAndAnimations) {
    auto& d = Doc();
    const auto kinds = querytest::KindsInLookupOrder();
    for (size_t k = 0; k < kinds.size(); ++k) kinds[k].select(DocumentContainer::FormatID(kinds[k].tag, int(k) + 1));
    // Texts, notes and buttons show their selection by this flag and have no place in the list of
    // draw modes below.
    d.gTexts.Item(1)->Selected = d.gNotes.Item(1)->Selected = d.gButtons.Item(1)->Selected = true;
    d.gPlayers.Item(1)->Selected = true;
    d.gPlayers.Item(2)->Selected = true;  // marked, though not in the selection set
    // This animation belongs to the player that is not in the selection set, so its flag can be
    // cleared only if animations are visited independently of selected players.
    Animation(2, 1)->Selected = true;
    d.gCircles.Item(1)->Selected = true;
    // Fourteen of the eighteen kinds are listed; texts, notes, buttons and players are checked by
    // their flags instead. The lambda reads the document anew at each call, so it serves before
    // and after the clearing.
    const auto drawnSelected = [&] {
        return std::vector<int32_t>{d.gPoints.Item(1)->DrawMode,    d.gLines.Item(1)->DrawMode,
                                    d.gRegions.Item(1)->DrawMode,   d.gCircles.Item(1)->DrawMode,
                                    d.gArcs.Item(1)->DrawMode,      d.gFunCurves.Item(1)->DrawMode,
                                    d.gSurfaces.Item(1)->DrawMode,  d.gRotationSurfaces.Item(1)->DrawMode,
                                    d.gExtrudedSurfaces.Item(1)->DrawMode, d.gLoci.Item(1)->DrawMode,
                                    d.gSectorSurfaces.Item(1)->DrawMode,   d.gRibbonSurfaces.Item(1)->DrawMode,
                                    d.gIntersectionLines.Item(1)->DrawMode, d.gSpheres.Item(1)->DrawMode};
    };
    d.gPoints.Item(1)->DrawMode = d.gLines.Item(1)->DrawMode = d.gRegions.Item(1)->DrawMode =
        d.gCircles.Item(1)->DrawMode = d.gArcs.Item(1)->DrawMode = d.gFunCurves.Item(1)->DrawMode =
            d.gSurfaces.Item(1)->DrawMode = d.gRotationSurfaces.Item(1)->DrawMode =
                d.gExtrudedSurfaces.Item(1)->DrawMode = d.gLoci.Item(1)->DrawMode =
                    d.gSectorSurfaces.Item(1)->DrawMode = d.gRibbonSurfaces.Item(1)->DrawMode =
                        d.gIntersectionLines.Item(1)->DrawMode = d.gSpheres.Item(1)->DrawMode = DrawMode::Selected;
    // Without this check a kind missed in the assignment above would pass the final loop although
    // nothing had been cleared for it.
    ASSERT_EQ(drawnSelected(), std::vector<int32_t>(14, DrawMode::Selected));
    ClearSelection();
    // FindSelID needs somewhere to put a position, but just its return value matters here.
    int32_t index = 0;
    for (size_t k = 0; k < kinds.size(); ++k)
        EXPECT_FALSE(FindSelID(DocumentContainer::FormatID(kinds[k].tag, int(k) + 1), index)) << kinds[k].tag;
    EXPECT_FALSE(d.gTexts.Item(1)->Selected);
    EXPECT_FALSE(d.gNotes.Item(1)->Selected);
    EXPECT_FALSE(d.gButtons.Item(1)->Selected);
    EXPECT_FALSE(d.gPlayers.Item(1)->Selected);
    // A player loses its flag by way of the selection set, so one that is marked but not in the
    // set keeps it. Its animation, checked next, loses the flag all the same.
    EXPECT_TRUE(d.gPlayers.Item(2)->Selected);
    EXPECT_FALSE(Animation(2, 1)->Selected);
    // The circle's flag survives, as the point's does in the smaller document; what changes for
    // these figures is the draw mode.
    EXPECT_TRUE(d.gCircles.Item(1)->Selected);
    const std::vector<int32_t> looks = drawnSelected();
    // The resting look can differ between figures, so the check asks just that none is still drawn
    // selected.
    for (size_t k = 0; k < looks.size(); ++k) EXPECT_NE(looks[k], DrawMode::Selected) << "kind " << k;
}

TEST_F(DocumentClearingEveryKind, DeleteAllLeavesNothing) {
    const auto kinds = querytest::KindsInLookupOrder();
    for (size_t k = 0; k < kinds.size(); ++k) kinds[k].select(DocumentContainer::FormatID(kinds[k].tag, int(k) + 1));
    // The shared pointer returned here is a temporary that is gone after this statement, so the
    // test itself does not keep the animation alive.
    std::weak_ptr<CAnimation> animation = Animation(1, 1);
    DeleteAll();
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(SelCount(), 0);
    EXPECT_TRUE(animation.expired());
    // The counter still reads 20, although SetUp added objects numbered up to 23 with IDs of its
    // own.
    EXPECT_EQ(Doc().gIDNum, 20);
}
