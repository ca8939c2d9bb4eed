// The points an animation moves itself (free points and points on one object; a circle's centre,
// circle point and lying points; never a constructed point), a point the circle tool's first press
// makes on an animated circle, points on objects written at step 0 mid-run as they started, and a
// moved point on a curve put back onto it.
#include "commands/CommandTestSupport.h"
#include "animation/PlayerTestSupport.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "graphs/CurveTestSupport.h"
#include "tools/CCreateCircle.h"

#include <QTemporaryDir>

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

// The circle about A (3, 2) through B (9.49, -4), three points on it, and a point on the segment AB are
// moved by an animation of each kind that moves points; mid-run the text (written at step 0) is the
// text at the start: each point on an object stands where its host recorded it, not worked back from
// its place, which would move it a little at every save.
TEST_F(AnimatedPoints, PointsOnObjectsAreWrittenMidRunAsTheyStarted) {
    const struct {
        const char* name;
        AnimationKind kind;
        std::vector<std::string> objects;
        float to;
        const char* moved;  // the point on an object the run moves
    } rows[] = {
        {"a scaled circle's point", AnimationKind::Scaling, {"CR0003"}, 2, "PT0004"},
        {"a turned circle's point", AnimationKind::Rotation, {"CR0003"}, 90, "PT0004"},
        {"a translated point on a segment", AnimationKind::Translation, {"PT0006"}, 3, "PT0006"},
        {"points on one circle collected out of its order, with a point on a segment", AnimationKind::Translation,
         {"PT0011", "PT0006", "CR0003"}, 3, "PT0004"},
    };
    for (const auto& row : rows) {
        Doc().Reset();
        AddPoint("PT0001", 3, 2);
        AddPoint("PT0002", 9.485125f, -4.002288f);
        AddCircle("CR0003", "PT0001", "PT0002");
        AddOnCircle("PT0004", "CR0003", 2.8f);
        AddLine("LN0005", "PT0001", "PT0002");
        AddOnLine("PT0006", "LN0005", 0.3f);
        AddPoint("PT0007", 0, 0);
        AddOnCircle("PT0010", "CR0003", 0.9f);
        AddOnCircle("PT0011", "CR0003", -1.7f);
        const auto player = PlayerTest::AddPlayer("AC0008", RunMode::Normal, 20);
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0009";
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(row.kind);
        a->TimeTo = 1;
        a->RangeFrom1 = row.kind == AnimationKind::Scaling ? 1.0f : 0.0f;
        a->RangeTo1 = row.to;
        a->Para1 = row.kind == AnimationKind::Rotation ? "PT0007" : "";
        a->Steps = player->Steps;
        a->Para2 = row.objects;
        a->Init();
        player->AppendAnimation(a);
        Doc().gIDNum = 11;
        DocumentIO::PushUndo();
        const std::string start = DocumentIO::GetUndoVar();
        const float x = PointWithID(row.moved)->x;
        for (int tick = 0; tick < 3; ++tick) player->Step1();
        ASSERT_NE(PointWithID(row.moved)->x, x) << row.name;
        EXPECT_EQ(DocumentIO::GetUndoVar(), start) << row.name;
    }
}

// A point on a circle of radius 100 standing a little off the place its angle gives, as a drag may
// leave it, collected by a scaling of the circle. Opened or merged into an empty document, the file
// places the point from its angle again; the scaling starts from there, and the text read reads back
// to itself.
TEST_F(AnimatedPoints, AScalingReadStartsWherePointsOnItsCircleAreReadPlaced) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("scaled.qzl").toStdString();
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 100, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddOnCircle("PT0004", "CR0003", 0.7f);
    PointWithID("PT0004")->x += 0.01f;
    const auto player = PlayerTest::AddPlayer("AC0005", RunMode::Normal, 20);
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0006";
    a->ACID = player->ID;
    a->AniType = static_cast<int32_t>(AnimationKind::Scaling);
    a->TimeTo = 1;
    a->RangeFrom1 = 1;
    a->RangeTo1 = 2;
    a->Steps = player->Steps;
    a->Para2 = {"CR0003"};
    a->Init();
    player->AppendAnimation(a);
    Doc().gIDNum = 6;
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    const struct {
        const char* name;
        bool merged;
    } rows[] = {{"opened", false}, {"merged", true}};
    for (const auto& row : rows) {
        if (row.merged) {
            Doc().Reset();
            ASSERT_EQ(DocumentIO::OpenModel(path, false), DocumentIO::OpenResult::Opened);
        } else {
            ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        }
        ASSERT_EQ(Doc().gPlayers.count(), 1) << row.name;
        ASSERT_EQ(Doc().gPoints.count(), 3) << row.name;
        const auto read = Doc().gPlayers.Item(1)->anis(1);
        ASSERT_EQ(read->Points.size(), 3u) << row.name;
        const auto lying = PointAt(3);
        EXPECT_EQ(read->Points[2].ID, lying->ID) << row.name;
        EXPECT_EQ(read->Points[2].InitX, lying->x) << row.name;
        EXPECT_EQ(read->Points[2].InitY, lying->y) << row.name;
        const std::string text = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::OpenUnRe(text)) << row.name;
        EXPECT_EQ(DocumentIO::GetUndoVar(), text) << row.name;
    }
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
