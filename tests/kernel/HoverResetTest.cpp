// Taking the hover mark off.
#include "document/HoverReset.h"

#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

using DocumentQueries::ClearHover;
using querytest::Add;

// Puts figures into chosen draw modes, calls ClearHover and reads the modes back. Mode 4 is the
// hover mark: it becomes 2 for a figure in its selection set, otherwise the figure's own mode,
// while other modes stay. Points have two own modes, 1 or 5 depending on their kind; the thirteen
// other figure types have just 1. Both tests work on the document returned by Doc() and address
// figures by one-based position.
TEST(ClearHover, PointsReturnToTheModeOfTheirKindOrToSelected) {
    const struct {
        int32_t ptype;
        int32_t mode;
        bool selected;
        int32_t after;
    } cases[] = {
        {1, 4, false, 1},  {7, 4, false, 1},  {8, 4, false, 1},  {11, 4, false, 1},  // own look
        {9, 4, false, 5},  {4, 4, false, 5},  {21, 4, false, 5}, {10, 4, false, 5},  // derived points
        {9, 4, true, 2},   {1, 4, true, 2},                                          // selected
        {1, 2, false, 2},  {1, 3, false, 3},  {9, 5, false, 5},  {1, 6, false, 6},   // not hovered
    };
    int serial = 0;
    for (const auto& c : cases) {
        const std::string id = DocumentContainer::FormatID("PT", ++serial);
        Add(Doc().gPoints, id, c.ptype)->DrawMode = c.mode;
        // The selection set gets its entry through an Add of its own with the same ID, so the ID
        // is what ties it to the document's point.
        if (c.selected) Add(Doc().gSelPoints, id, c.ptype);
    }
    Doc().gPoints.Item(1)->Hide = true;  // hidden ones too
    ClearHover();
    // Points were added in table order, so restarting the count pairs Item(1) with the first case
    // again.
    serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.ptype << " mode " << c.mode << " selected " << c.selected);
        EXPECT_EQ(Doc().gPoints.Item(++serial)->DrawMode, c.after);
    }
}

TEST(ClearHover, EveryOtherFigureGoesToSelectedOrOwn) {
    auto& d = Doc();
    const auto ids = querytest::AddEveryKind();
    const auto kinds = querytest::KindsInLookupOrder();
    auto setModes = [&](int32_t mode) {
        d.gLines.Item(1)->DrawMode = d.gRegions.Item(1)->DrawMode = d.gCircles.Item(1)->DrawMode = mode;
        d.gArcs.Item(1)->DrawMode = d.gFunCurves.Item(1)->DrawMode = d.gSurfaces.Item(1)->DrawMode = mode;
        d.gRotationSurfaces.Item(1)->DrawMode = d.gExtrudedSurfaces.Item(1)->DrawMode = d.gLoci.Item(1)->DrawMode = mode;
        d.gSectorSurfaces.Item(1)->DrawMode = d.gRibbonSurfaces.Item(1)->DrawMode = d.gIntersectionLines.Item(1)->DrawMode = mode;
        d.gSpheres.Item(1)->DrawMode = mode;
    };
    auto modes = [&] {
        return std::vector<int32_t>{d.gLines.Item(1)->DrawMode,     d.gRegions.Item(1)->DrawMode,
                                    d.gCircles.Item(1)->DrawMode,   d.gArcs.Item(1)->DrawMode,
                                    d.gFunCurves.Item(1)->DrawMode, d.gSurfaces.Item(1)->DrawMode,
                                    d.gRotationSurfaces.Item(1)->DrawMode,   d.gExtrudedSurfaces.Item(1)->DrawMode,
                                    d.gLoci.Item(1)->DrawMode,   d.gSectorSurfaces.Item(1)->DrawMode,
                                    d.gRibbonSurfaces.Item(1)->DrawMode,   d.gIntersectionLines.Item(1)->DrawMode,
                                    d.gSpheres.Item(1)->DrawMode};
    };
    setModes(4);
    ClearHover();
    EXPECT_EQ(modes(), std::vector<int32_t>(13, 1));
    // Index 0 is the points and 16 and 17 are buttons and players. The fifteen kinds between
    // include texts and notes, whose modes aren't read here, which leaves the thirteen compared.
    for (size_t k = 1; k < 16; ++k) kinds[k].select(ids[k]);
    setModes(4);
    ClearHover();
    EXPECT_EQ(modes(), std::vector<int32_t>(13, 2));
    // The figures are still selected here, yet mode 3 stays: selection matters only for a hovered
    // figure.
    setModes(3);
    ClearHover();
    EXPECT_EQ(modes(), std::vector<int32_t>(13, 3));
}
