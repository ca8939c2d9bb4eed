// Looking up document objects by ID: positions in the collections and the selection sets.
#include "document/DocumentLookup.h"

#include "document/DocumentContainer.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace DocumentQueries;

namespace {

// FindID, FindSelID, the IsSel functions and LineWithID are checked for which collections they
// search, in what order, and what they leave behind on a miss. Positions count from 1 within the
// collection that holds the object; for an animation the index is its player's position and the
// sub-index its own number. The helpers preset the outputs to a value that cannot be a position,
// so an output that was not written is recognised. The order of the kinds is tested pair by pair
// with one ID placed in two collections at different positions.
constexpr int32_t kUntouched = -7;

// A document of three points PT0001..PT0003 and two lines LN0004, LN0005; the selection holds
// copies of PT0002 and LN0005.
class DocumentLookup : public testing::Test {
protected:
    void SetUp() override {
        auto& doc = Doc();
        for (const char* id : {"PT0001", "PT0002", "PT0003"}) doc.gPoints.Add(id, 0, 0, 0, 0, "", "", 0, id);
        for (const char* id : {"LN0004", "LN0005"}) AddLine(doc.gLines, id);
        doc.gSelPoints.Add("PT0002", 0, 0, 0, 0, "", "", 0, "PT0002");
        AddLine(doc.gSelLines, "LN0005");
    }

    // The collection is a parameter so that the document's lines and the selected ones are filled
    // the same way. The ID serves as the key too, and the end points are fresh ones that belong to
    // no collection.
    static void AddLine(CLines& lines, const std::string& id) {
        lines.Add(id, 1, 2, 1, 0, std::make_shared<Position>(), std::make_shared<Position>(), 0, "", "", id);
    }

    // Keeping the outputs beside the return value lets a test check that a miss changed neither of
    // them.
    struct Result {
        bool found;
        int32_t index;
        int32_t subIndex;
    };

    static Result Find(const std::string& id) {
        Result r{false, kUntouched, kUntouched};
        r.found = FindID(id, r.index, r.subIndex);
        return r;
    }

    // FindSelID has no sub-index to give, so that member keeps its preset value.
    static Result FindSel(const std::string& id) {
        Result r{false, kUntouched, kUntouched};
        r.found = FindSelID(id, r.index);
        return r;
    }
};

}  // namespace

TEST_F(DocumentLookup, FindIDGivesThePositionInTheCollectionThatHoldsTheID) {
    // LN0004 is the fourth object of the document but has index 1, because each collection counts
    // for itself.
    const struct {
        const char* id;
        bool found;
        int32_t index;
    } cases[] = {
        {"PT0001", true, 1},
        {"PT0003", true, 3},
        {"LN0004", true, 1},
        {"LN0005", true, 2},
        // Exact comparison: no case folding, no trimming, no tag guessing.
        {"pt0003", false, kUntouched},
        {"PT0003 ", false, kUntouched},
        {" PT0003", false, kUntouched},
        {"LN0006", false, kUntouched},
        {"XX0001", false, kUntouched},
        {"", false, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Result r = Find(c.id);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.index, c.index);
        // Only an animation has a sub-index, so a hit on a point or a line leaves it untouched
        // too.
        EXPECT_EQ(r.subIndex, kUntouched);
    }
}

TEST_F(DocumentLookup, FindIDOnAnEmptyDocumentLeavesBothIndexesAsTheCallerSetThem) {
    Doc().Reset();
    const Result r = Find("PT0001");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.index, kUntouched);
    EXPECT_EQ(r.subIndex, kUntouched);
}

TEST_F(DocumentLookup, PointsComeBeforeLinesAndTheLowerPositionWins) {
    auto& doc = Doc();
    AddLine(doc.gLines, "PT0002");             // a line carrying a point's ID, at position 3
    doc.gPoints.Add("PT0003", 0, 0, 0, 0, "", "", 0, "");  // a second PT0003 without a key, at 4
    // The shared ID sits at position 2 among the points and 3 among the lines, so the number
    // itself tells which collection was searched first.
    EXPECT_EQ(Find("PT0002").index, 2);
    // Both positions 3 and 4 hold this ID; the scan stops at the lower one.
    EXPECT_EQ(Find("PT0003").index, 3);
}

TEST_F(DocumentLookup, PositionsFollowRemovals) {
    // Removing an element moves the later ones down: PT0003 goes from 3 to 2 and LN0005 from 2 to
    // 1. A position found earlier must not be used after a removal.
    Doc().gPoints.Remove("PT0001");
    Doc().gLines.Remove(1);
    EXPECT_EQ(Find("PT0003").index, 2);
    EXPECT_EQ(Find("LN0005").index, 1);
    EXPECT_FALSE(Find("PT0001").found);
}

TEST_F(DocumentLookup, FindSelIDScansOnlyTheSelectionSets) {
    // PT0002 and LN0005 are second in the document but first in their selection sets, so index 1
    // shows that the selection was searched.
    const struct {
        const char* id;
        bool found;
        int32_t index;
    } cases[] = {
        {"PT0002", true, 1},
        {"LN0005", true, 1},
        {"PT0001", false, kUntouched},  // in the document, not selected
        {"LN0004", false, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Result r = FindSel(c.id);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.index, c.index);
    }
}

TEST_F(DocumentLookup, IsSelTwinsLookOnlyAtTheSelectionOfTheirKind) {
    // These two belong to no collection. The functions compare by ID, so any object carrying a
    // selected ID counts as selected.
    Position point;
    CLine line;
    const struct {
        const char* id;
        bool pointSelected;
        bool lineSelected;
    } cases[] = {
        {"PT0002", true, false},
        {"LN0005", false, true},
        {"PT0001", false, false},
        {"LN0004", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Point and line get the same ID on purpose: a point named LN0005 must not count as
        // selected because a line of that name is.
        point.ID = c.id;
        line.ID = c.id;
        EXPECT_EQ(IsSelPoint(point), c.pointSelected);
        EXPECT_EQ(IsSelLine(line), c.lineSelected);
    }
    Doc().gSelPoints.Clear();
    point.ID = "PT0002";
    EXPECT_FALSE(IsSelPoint(point));
}

TEST_F(DocumentLookup, LineWithIDResolvesOnlyLines) {
    // The pointers are compared, so the result must be the object held by the document and not a
    // copy.
    EXPECT_EQ(LineWithID("LN0005"), Doc().gLines.Item(2));
    // IDs of existing points fail just like an unknown or an empty one, and the message quotes the
    // ID as it was passed.
    for (const char* id : {"PT0001", "PT0003", "LN0009", ""}) {
        SCOPED_TRACE(id);
        try {
            LineWithID(id);
            // This is reached only when no exception was thrown; without it a silent return would
            // let the test pass.
            ADD_FAILURE() << "no error";
        } catch (const VbError& error) {
            EXPECT_EQ(std::string(error.what()), "No line with ID \"" + std::string(id) + "\" in the document");
        }
    }
}

namespace {

struct Found {
    bool found;
    int32_t index;
    int32_t subIndex;
};

// It does the same as the fixture's Find, for tests that fill the document themselves and have no
// use for its points and lines.
Found FindEverywhere(const std::string& id) {
    Found r{false, kUntouched, kUntouched};
    r.found = FindID(id, r.index, r.subIndex);
    return r;
}

}  // namespace

// For each kind and the one after it in the search order, an ID carried at position 2 of the first
// and at position 1 of the second is found in the first.
TEST(DocumentLookupOrder, EachKindIsSearchedBeforeTheNextOne) {
    const auto kinds = querytest::KindsInLookupOrder();
    // Comparing neighbours is enough to fix the whole order, and the bound keeps k + 1 inside the
    // list.
    for (size_t k = 0; k + 1 < kinds.size(); ++k) {
        SCOPED_TRACE(std::string(kinds[k].tag) + " before " + kinds[k + 1].tag);
        // Each pair needs an empty document and an empty selection, otherwise SHARED from the
        // round before would be found first.
        Doc().Reset();
        // The filler pushes SHARED to position 2 in the first kind while it is at 1 in the second,
        // so the index reveals which kind answered.
        kinds[k].add("FILLER");
        kinds[k].add("SHARED");
        kinds[k + 1].add("SHARED");
        EXPECT_EQ(FindEverywhere("SHARED").index, 2);
        int32_t index = kUntouched;
        kinds[k].select("FILLER");
        kinds[k].select("SHARED");
        kinds[k + 1].select("SHARED");
        EXPECT_TRUE(FindSelID("SHARED", index));
        EXPECT_EQ(index, 2);
    }
}

TEST(DocumentLookupOrder, EveryKindIsFoundAndAnimationsAfterAllOfThem) {
    const auto ids = querytest::AddEveryKind();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const Found r = FindEverywhere(id);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.index, 1);
        // For the two animations the index 1 is the position of their player; AN0019 is its first
        // animation and the other one its second. Every other kind leaves the sub-index alone.
        EXPECT_EQ(r.subIndex, id.rfind("AN", 0) == 0 ? (id == "AN0019" ? 1 : 2) : kUntouched);
    }
}

TEST(DocumentLookupOrder, AnAnimationGivesItsPlayersPositionAndItsNumber) {
    auto& players = Doc().gPlayers;
    // A player without animations comes first, so that the search has to pass over it and the
    // index 2 cannot be mistaken for the animation's number.
    querytest::Add(players, "AC0001", {});
    querytest::Add(players, "AC0002", {"AN0003", "AN0004"});
    querytest::Add(Doc().gButtons, "AN0099");  // an animation's ID on a button is found as the button
    const struct {
        const char* id;
        bool found;
        int32_t index;
        int32_t subIndex;
    } cases[] = {
        {"AN0003", true, 2, 1},
        {"AN0004", true, 2, 2},
        {"AC0002", true, 2, kUntouched},
        {"AN0099", true, 1, kUntouched},
        {"AN0005", false, kUntouched, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Found r = FindEverywhere(c.id);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.index, c.index);
        EXPECT_EQ(r.subIndex, c.subIndex);
    }
}

TEST(DocumentLookupOrder, AnimationsAreNeverLookedForInTheSelection) {
    auto animation = querytest::NewAnimation("AN0002");
    querytest::Add(Doc().gPlayers, "AC0001", {animation});
    querytest::Add(Doc().gSelPlayers, "AC0001", {animation});
    // Even with the flag set and its player in the selection, the animation is not found there;
    // its player is, by the player's own ID.
    animation->Selected = true;
    int32_t index = kUntouched;
    EXPECT_FALSE(FindSelID("AN0002", index));
    EXPECT_EQ(index, kUntouched);
    EXPECT_TRUE(FindSelID("AC0001", index));
}

TEST(DocumentLookupOrder, EachTwinLooksOnlyAtTheSelectionOfItsKind) {
    auto& d = Doc();
    querytest::AddEveryKind();
    const auto kinds = querytest::KindsInLookupOrder();
    // The sixteen kinds stand in lookup order, without buttons and players, which come last. Each
    // call asks the selection again, so one lambda serves all three stages.
    const auto twins = [&] {
        return std::vector<bool>{
            IsSelPoint(*d.gPoints.Item(1)),         IsSelLine(*d.gLines.Item(1)),
            IsSelRegion(*d.gRegions.Item(1)),       IsSelCircle(*d.gCircles.Item(1)),
            IsSelArc(*d.gArcs.Item(1)),             IsSelText(*d.gTexts.Item(1)),
            IsSelNote(*d.gNotes.Item(1)),           IsSelFunCurve(*d.gFunCurves.Item(1)),
            IsSelSurface(*d.gSurfaces.Item(1)),     IsSelRotationSurface(*d.gRotationSurfaces.Item(1)),
            IsSelExtrudedSurface(*d.gExtrudedSurfaces.Item(1)),     IsSelLocus(*d.gLoci.Item(1)),
            IsSelSectorSurface(*d.gSectorSurfaces.Item(1)),             IsSelRibbonSurface(*d.gRibbonSurfaces.Item(1)),
            IsSelIntersectionLine(*d.gIntersectionLines.Item(1)), IsSelSphere(*d.gSpheres.Item(1))};
    };
    EXPECT_EQ(twins(), std::vector<bool>(16, false));
    // Every kind's set holds the ID of the next kind's object: still nothing is selected.
    for (size_t k = 0; k + 1 < kinds.size(); ++k)
        kinds[k].select(DocumentContainer::FormatID(kinds[k + 1].tag, static_cast<int>(k) + 2));
    EXPECT_EQ(twins(), std::vector<bool>(16, false));
    // Now each set also holds the right ID, behind the foreign one, so a match has to be found
    // past the first entry.
    for (size_t k = 0; k < 16; ++k) kinds[k].select(DocumentContainer::FormatID(kinds[k].tag, static_cast<int>(k) + 1));
    EXPECT_EQ(twins(), std::vector<bool>(16, true));
}

TEST(DocumentLookupLimits, AMatchBeyondTheSixteenBitRangeIsFound) {
    // The largest signed 16-bit number is 32767, so position 32768 is the first that a narrower
    // counter could not hold. The number in each ID equals its position, which makes the expected
    // index readable from the ID.
    auto& points = Doc().gPoints;
    for (int i = 1; i <= 40000; ++i) points.Add("P" + std::to_string(i), 0, 0, 0, 0, "", "", 0, "");
    int32_t index = kUntouched, subIndex = kUntouched;
    EXPECT_TRUE(FindID("P32768", index, subIndex));
    EXPECT_EQ(index, 32768);
    // The index still holds 32768 from the first search, so this also shows that a new hit
    // overwrites an old result.
    EXPECT_TRUE(FindID("P40000", index, subIndex));
    EXPECT_EQ(index, 40000);
    EXPECT_EQ(subIndex, kUntouched);
}
