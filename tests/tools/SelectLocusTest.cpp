// The selection tool on loci: a press takes the first locus under the cursor not yet selected, after
// circles and before polygons, into a selection copy sharing the trace; the hover look comes and goes.
#include "SelectTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CLocus.h"
#include "figures/DrawMode.h"

namespace {

using namespace SelectTest;

class SelectLocus : public SelectFixture {
protected:
    // Player AC0001 of 3 steps; a locus of it whose slots 1 to 3 are the given points.
    std::shared_ptr<CLocus> AddLocus(const std::string& id, std::initializer_list<std::array<float, 2>> trace) {
        if (!Doc().gPlayers.Contains("AC0001")) {
            auto player = Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, 1, 0, {}, "AC0001");
            player->Steps = 3;
        }
        auto locus = Doc().gLoci.Add(id, 0, 0, {}, "PT0099", "AC0001", 0, 0, "", id);
        locus->ACID = "AC0001";
        locus->DrawMode = DrawMode::Own;
        int32_t k = 0;
        for (const auto& [x, y] : trace) locus->Record(++k, x, y, 0);
        locus->PTNum = k;
        Bump(id);
        return locus;
    }
};

TEST_F(SelectLocus, APressTakesTheFirstLocusNotYetSelectedIntoACopySharingItsTrace) {
    const auto first = AddLocus("LO0001", {{0, 0}, {4, 0}, {4, 4}});
    const auto second = AddLocus("LO0002", {{2, -2}, {2, 2}, {6, 2}});

    Press(2, 0);  // on both
    ASSERT_TRUE(Doc().gSelLoci.Contains("LO0001"));
    EXPECT_FALSE(Doc().gSelLoci.Contains("LO0002"));
    EXPECT_EQ(first->DrawMode, DrawMode::Selected);
    EXPECT_TRUE(state.gMoved);
    const auto copy = Doc().gSelLoci.Item("LO0001");
    EXPECT_EQ(copy->PTNum, 3);
    for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(copy->Points[k], first->Points[k]) << k;
    Release();

    Press(2, 0);
    EXPECT_TRUE(Doc().gSelLoci.Contains("LO0002"));
    EXPECT_EQ(second->DrawMode, DrawMode::Selected);
    Release();

    Press(2, 0);  // both selected: kept, and the press still grabs
    EXPECT_EQ(Doc().gSelLoci.count(), 2);
    EXPECT_EQ(first->DrawMode, DrawMode::Selected);
    EXPECT_TRUE(state.gMoved);
    Release();

    Press(30, 30);
    EXPECT_EQ(Doc().gSelLoci.count(), 0);
}

// Over a circle's outline the circle is taken; a locus is taken before a polygon under it; a hidden
// locus or one whose player is gone is passed over.
TEST_F(SelectLocus, LociComeAfterCirclesAndBeforePolygons) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 8, 0);
    AddPoint("PT0003", 0, 8);
    AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    AddPoint("PT0005", 2, 2);
    AddPoint("PT0006", 3, 2);
    AddCircle("CR0007", "PT0005", "PT0006");
    const auto locus = AddLocus("LO0008", {{1, 3}, {5, 3}, {5, 1}});

    Press(2, 3);  // the circle's top and the trace
    EXPECT_TRUE(Doc().gSelCircles.Contains("CR0007"));
    EXPECT_EQ(Doc().gSelLoci.count(), 0);
    Release();

    Press(4.5f, 3);  // the trace over the polygon
    EXPECT_TRUE(Doc().gSelLoci.Contains("LO0008"));
    EXPECT_EQ(Doc().gSelRegions.count(), 0);
    Release();

    for (const bool hidden : {true, false}) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        locus->Hide = hidden;
        locus->ACID = hidden ? "AC0001" : "AC0404";
        Press(4.5f, 3);
        EXPECT_FALSE(Doc().gSelLoci.Contains("LO0008")) << hidden;
        EXPECT_TRUE(Doc().gSelRegions.Contains("RG0004")) << hidden;
        Release();
    }
}

TEST_F(SelectLocus, HoverGivesTheTraceItsLookAndTakesItBack) {
    const auto locus = AddLocus("LO0001", {{0, 0}, {4, 0}, {4, 4}});
    AddPoint("PT0002", 4, 4);

    MoveTo(2, 0);
    EXPECT_EQ(locus->DrawMode, DrawMode::Hover);
    MoveTo(4, 4);  // the point is before the locus
    EXPECT_EQ(PointWithID("PT0002")->DrawMode, DrawMode::Hover);
    EXPECT_EQ(locus->DrawMode, DrawMode::Own);

    Press(2, 0);
    Release();
    MoveTo(2, 0);
    EXPECT_EQ(locus->DrawMode, DrawMode::Hover);
    MoveTo(4, 4);
    EXPECT_EQ(locus->DrawMode, DrawMode::Selected);
    MoveTo(2, 0);
    MoveTo(20, 20);
    EXPECT_EQ(locus->DrawMode, DrawMode::Selected);
}

}  // namespace
