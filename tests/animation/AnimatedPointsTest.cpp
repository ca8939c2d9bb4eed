// The points an animation moves itself (free points and points on one object; a circle's centre,
// circle point and lying points; never a constructed point), a point the circle tool's first press
// makes on an animated circle, and a moved point on a curve put back onto it.
#include "commands/CommandTestSupport.h"
#include "animation/PlayerTestSupport.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "graphs/CurveTestSupport.h"
#include "tools/CCreateCircle.h"

#include <string>
#include <vector>

namespace {

using namespace CommandTest;
using namespace SelectTest;

std::vector<std::string> Collected(std::vector<std::string> objects) {
    CAnimation a;
    a.AniType = static_cast<int32_t>(AnimationKind::Translation);
    a.Para2 = std::move(objects);
    a.Init();
    std::vector<std::string> ids;
    for (const CAnimation::CollectedPoint& p : a.Points) ids.push_back(p.ID);
    return ids;
}

class AnimatedPoints : public ConstructionTest {};

// A (0, 0), B (4, 0), C (0, 3), the middle M of B and C, the segment AM, the circle about A through
// B with two points on it, the circle through A, B and C, the segment BC with a point on it.
TEST_F(AnimatedPoints, OnlyPointsThatMoveThemselvesAreCollected) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 3);
    SelectPoints({"PT0002", "PT0003"});
    PointConstructions::MiddlePoint();
    SelectNothing();
    const std::string middle = PointAt(Doc().gPoints.count())->ID;
    Bump(middle);
    AddLine("LN0010", "PT0001", middle);
    AddCircle("CR0011", "PT0001", "PT0002");
    AddOnCircle("PT0012", "CR0011", 1.0f);
    AddOnCircle("PT0013", "CR0011", 2.0f);
    AddCircleThrough("CR0014", "PT0001", "PT0002", "PT0003");
    AddLine("LN0015", "PT0002", "PT0003");
    AddOnLine("PT0016", "LN0015", 0.5f);
    const struct {
        const char* name;
        std::vector<std::string> objects, collected;
    } rows[] = {
        {"a segment whose end is a middle point gives its free end", {"LN0010"}, {"PT0001"}},
        {"a middle point named alone gives nothing", {middle}, {}},
        {"a circle gives its centre, its circle point and its points", {"CR0011"},
         {"PT0001", "PT0002", "PT0012", "PT0013"}},
        {"a circle through three points gives them, not what lies on it", {"CR0014"},
         {"PT0001", "PT0002", "PT0003"}},
        {"a point on one object is its own", {"PT0016"}, {"PT0016"}},
        {"a segment gives its ends, not what lies on it", {"LN0015"}, {"PT0002", "PT0003"}},
        {"each point once", {"LN0015", "CR0011", "PT0002"}, {"PT0002", "PT0003", "PT0001", "PT0012", "PT0013"}},
    };
    for (const auto& row : rows) EXPECT_EQ(Collected(row.objects), row.collected) << row.name;
}

// The document's text read as an undo step reads it, written again; the document is left as it was.
std::string ReadBackAsUndo(const std::string& written) {
    DocumentContainer live = std::move(Doc());
    Doc() = DocumentContainer();
    const std::string again = DocumentIO::OpenUnRe(written) ? DocumentIO::GetUndoVar() : "no reading";
    Doc() = std::move(live);
    return again;
}

// The circle about A (0, 0) through B (3, 0), moved by a translation; the circle tool's first press
// at (0, 3) makes a point on it, the start of a circle in progress, and a right press takes it back.
// Between the presses, and after the right press, the animation holds the points a reading of the
// text collects.
TEST_F(AnimatedPoints, APointMadeOnAnAnimatedCircleBetweenTwoPressesIsCollected) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 3, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    const auto player = PlayerTest::AddPlayer("AC0004", RunMode::Normal, 3);
    const auto a = PlayerTest::AddTranslation(*player, "AN0005", {"CR0003"}, 2, 0);
    Doc().gIDNum = 5;
    DocumentIO::PushUndo();
    ToolSettings settings;
    CCreateCircle tool{settings};
    const auto ids = [&] {
        std::vector<std::string> collected;
        for (const CAnimation::CollectedPoint& p : a->Points) collected.push_back(p.ID);
        return collected;
    };

    ToolTest::Press(tool, 0, 3);
    ASSERT_EQ(tool.ClickNum(), 1);
    ASSERT_EQ(PointWithID("PT0007")->ptype, PointKind::OnObject);
    EXPECT_EQ(ids(), (std::vector<std::string>{"PT0001", "PT0002", "PT0007"})) << "between the presses";
    std::string written = DocumentIO::GetUndoVar();
    EXPECT_EQ(ReadBackAsUndo(written), written) << "between the presses";

    RightPress(tool);
    ASSERT_FALSE(Doc().gPoints.Contains("PT0007"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"PT0001", "PT0002"})) << "after the right press";
    written = DocumentIO::GetUndoVar();
    EXPECT_EQ(ReadBackAsUndo(written), written) << "after the right press";
}

// A point on the curve y = x/2 moved by (1, 1) a step lies on the curve after every step.
TEST_F(AnimatedPoints, APointOnACurveStaysOnItAtEveryStep) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-6", "6", 60));
    const auto point = Doc().gPoints.Add("PT0010", 0, 0, 0, PointKind::OnObject, "", "", 0, "PT0010");
    point->AddParent(curve->ID);
    curve->StruP.push_back(point);
    Bump("PT0010");
    const auto player = PlayerTest::AddPlayer("AC0020", RunMode::Normal, 3);
    PlayerTest::AddTranslation(*player, "AN0021", {"PT0010"}, 3, 3);
    for (int tick = 1; tick <= 3; ++tick) {
        player->Step1();
        EXPECT_NEAR(point->y, point->x / 2, 1e-4f) << "tick " << tick;
    }
    EXPECT_GT(point->x, 1);
}

}  // namespace
