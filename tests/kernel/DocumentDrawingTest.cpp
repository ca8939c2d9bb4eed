// The order in which the scene's objects are drawn and the curve-like objects picked.
#include "document/DocumentDrawing.h"

#include "document/ToolMode.h"
#include "figures/DrawMode.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

using namespace DocumentQueries;

namespace {

// The order in which WalkScene and FirstHit go through the document is recorded by handing them
// generic visitors that note the ID of each element. WalkScene visits everything that is drawn and
// may end with the snap marker, whose draw mode it sets on the way. FirstHit goes through the
// pickable curves in a different order and stops as soon as the visitor returns true. The last
// test replaces the recording visitor by real hit testing with a cursor and the two ends of a line
// of sight.
const std::string kSnapMarker = "(snap marker)";

// The IDs WalkScene visits, the snap marker named as such.
std::vector<std::string> DrawingOrder() {
    std::vector<std::string> order;
    WalkScene([&](const auto& element) {
        // The visitor is instantiated for each figure type, and the address of an unrelated type
        // could not be compared with the snap point. The branch is therefore compiled for Position
        // alone.
        if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Position>) {
            // The marker is a Position like any document point, so its address tells it apart, not
            // its ID.
            if (&element == Doc().gSnapPoint.get()) {
                order.push_back(kSnapMarker);
                return;
            }
        }
        order.push_back(element.ID);
    });
    return order;
}

}  // namespace

TEST(DocumentDrawing, DrawsRegionsFirstPointsLastAndNoOverlayObject) {
    querytest::AddEveryKind();
    querytest::Add(Doc().gPoints, "PT0100");
    querytest::Add(Doc().gRegions, "RG0101");
    // Within a kind the order of the collection holds, so RG0101 follows RG0003 although it was
    // added last. The numbers 6, 7 and 17 to 20 are absent: they belong to the text, the note, the
    // button and the player with its two animations.
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"RG0003", "RG0101", "LN0002", "CR0004", "AR0005", "C20008",
                                                        "SF0009", "SR0010", "SS0011", "LO0012", "FA0013", "RB0014",
                                                        "IL0015", "SP0016", "PT0001", "PT0100"}));
}

TEST(DocumentDrawing, TheSnapMarkerComesLastWithADrawingToolAndSnapping) {
    // The marker needs both conditions: a tool that places points, lines or circles, and snapping
    // switched on. Either one alone gives no marker.
    const struct {
        int32_t tool;
        bool snap;
        bool marker;
    } cases[] = {
        {ToolMode::Point, true, true},      {ToolMode::Line, true, true},   {ToolMode::Circle, true, true},
        {ToolMode::Text, true, false},      {ToolMode::Selection, true, false}, {ToolMode::Point, false, false},
        {ToolMode::Line, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " snap " << c.snap);
        // The document is shared between the rounds, so without the reset PT0001 would be added
        // again each time.
        Doc().Reset();
        querytest::Add(Doc().gPoints, "PT0001");
        Doc().gCommandType = c.tool;
        Doc().view.gSnap = c.snap;
        // A known look before the walk makes the change visible that the walk itself brings about.
        Doc().gSnapPoint->DrawMode = DrawMode::Own;
        std::vector<std::string> expected{"PT0001"};
        if (c.marker) expected.push_back(kSnapMarker);
        EXPECT_EQ(DrawingOrder(), expected);
        // This must follow the call to DrawingOrder, since visiting the marker is what switches
        // its look; when the marker is left out, its look stays as it was.
        EXPECT_EQ(Doc().gSnapPoint->DrawMode, c.marker ? DrawMode::SnapMarker : DrawMode::Own);
    }
}

TEST(DocumentDrawing, PicksLinesCirclesArcsRegionsAndCurvesInThisOrderUpToTheFirstHit) {
    querytest::AddEveryKind();
    querytest::Add(Doc().gLines, "LN0100");
    const std::vector<std::string> all{"LN0002", "LN0100", "CR0004", "AR0005", "RG0003", "C20008"};
    // The last round goes one past the end: the empty ID matches no element, so all six are asked
    // and no hit is reported.
    for (size_t hitAt = 0; hitAt <= all.size(); ++hitAt) {
        const std::string hitID = hitAt < all.size() ? all[hitAt] : "";
        SCOPED_TRACE(hitID);
        std::vector<std::string> asked;
        const bool hit = FirstHit([&](const auto& element) {
            asked.push_back(element.ID);
            return element.ID == hitID;
        });
        EXPECT_EQ(hit, hitAt < all.size());
        // A hit at index 2 means three elements were asked: LN0002, LN0100 and CR0004. The minimum
        // keeps the round without a hit from reaching past the end of the list.
        EXPECT_EQ(asked, std::vector<std::string>(all.begin(), all.begin() + std::min(hitAt + 1, all.size())));
    }
}

TEST(DocumentDrawing, PickAnyCurveAsksTheFiguresThemselves) {
    // The two ends span a line of sight parallel to the z axis, at x = 5 and y = 0.05. It passes
    // the line added below, which runs along the x axis from 0 to 10, at a distance of 0.05.
    const Position cursor = *querytest::NewPoint(5, 0, 0);
    const Position nearEnd = *querytest::NewPoint(5, 0.05f, 10);
    const Position farEnd = *querytest::NewPoint(5, 0.05f, -10);
    querytest::Add(Doc().gPoints, "PT0001")->x = 5;
    EXPECT_FALSE(PickAnyCurve(cursor, nearEnd, farEnd));  // points are not asked
    Doc().gLines.Add("LN0002", 1, 2, 1, 0, querytest::NewPoint(0, 0), querytest::NewPoint(10, 0), 0, "", "", "LN0002");
    EXPECT_TRUE(PickAnyCurve(cursor, nearEnd, farEnd));
    const Position elsewhereNear = *querytest::NewPoint(5, 3, 10);
    const Position elsewhereFar = *querytest::NewPoint(5, 3, -10);
    // The cursor still lies on the line, but this line of sight passes it at a distance of 3. The
    // miss therefore shows that the two ends decide, not the cursor alone.
    EXPECT_FALSE(PickAnyCurve(cursor, elsewhereNear, elsewhereFar));
}
