// What an animation step brings along: constructions recomputed at the new places, and the document
// written as at step 0 while it stands elsewhere, without moving it.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "commands/LineConstructions.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;

class AnimationConstructions : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3); the segment AB; the middle M of A and C (PT0005) and the
    // barycentre G of ABC (PT0006); a player of 10 steps, one run, translating A by (2, 1).
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 4, 0, 0, "B");
        AddPoint("PT0003", 0, 3, 0, "C");
        AddLine("LN0004", "PT0001", "PT0002");
        SelectPoints({"PT0001", "PT0003"});
        PointConstructions::MiddlePoint();
        SelectNothing();
        SelectPoints({"PT0001", "PT0002", "PT0003"});
        PointConstructions::TriangleCentrePoint(PointConstructions::TriangleCentre::Barycentre);
        SelectNothing();
        ASSERT_TRUE(Doc().gPoints.Contains("PT0005") && Doc().gPoints.Contains("PT0006"));
        player = Doc().gPlayers.Add("AC0100", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(RunMode::Normal), 0,
                                     {}, "AC0100");
        player->Steps = 10;
        player->RunTimes = 4000;
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0101";
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(AnimationKind::Translation);
        a->TimeTo = 1;
        a->RangeTo1 = 2;
        a->RangeTo2 = 1;
        a->Steps = player->Steps;
        a->Para2 = {"PT0001"};
        a->Init();
        player->AppendAnimation(a);
    }

    // Every object's own record, as it stands.
    static std::map<std::string, std::string> Records() {
        std::map<std::string, std::string> records;
        DocumentIO::ForEachWrittenCollection(Doc(), [&](const auto& collection) {
            for (const auto& object : collection) records[object->ID] = object->Save();
        });
        return records;
    }

    std::shared_ptr<CPlayer> player;
};

TEST_F(AnimationConstructions, MiddleAndBarycentreFollowEveryStep) {
    const auto a = PointWithID("PT0001");
    const auto m = PointWithID("PT0005");
    const auto g = PointWithID("PT0006");
    player->Step = -1;  // where Start puts a run forward; no timer runs here
    for (int tick = 0; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        player->Step1();
        EXPECT_NEAR(a->x, 0.2f * tick, 1e-5);
        EXPECT_NEAR(a->y, 0.1f * tick, 1e-5);
        EXPECT_NEAR(m->x, a->x / 2, 1e-5);
        EXPECT_NEAR(m->y, (a->y + 3) / 2, 1e-5);
        EXPECT_NEAR(g->x, (a->x + 4) / 3, 1e-5);
        EXPECT_NEAR(g->y, (a->y + 3) / 3, 1e-5);
        EXPECT_EQ(Doc().gLines.Item("LN0004")->pBegin->x, a->x);
    }
}

TEST_F(AnimationConstructions, WritingMidRunGivesTheStepZeroTextAndMovesNothing) {
    const std::string atStart = DocumentIO::GetUndoVar();
    player->Step = -1;  // where Start puts a run forward; no timer runs here
    for (int tick = 0; tick < 5; ++tick) player->Step1();
    ASSERT_NE(PointWithID("PT0001")->x, 0.0f);
    const auto before = Records();
    const int16_t step = player->anis(1)->Step;
    // The player too is written as a reading leaves it, stopped at step 0.
    const std::string text = DocumentIO::GetUndoVar();
    EXPECT_EQ(text, atStart);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(player->anis(1)->Step, step);
    DocumentIO::PushUndo();
    EXPECT_EQ(Records(), before) << "an undo push moves nothing either";
    // The run goes on from where it stood.
    player->Step1();
    EXPECT_NEAR(PointWithID("PT0001")->x, 1.0f, 1e-5);
}

// A perpendicular from C to AB, a parallel to AB through C, the bisector of the angle BAC, the image
// of AB scaled by 2 and the points where the tangents from A touch the circle about D (8, 0) of
// radius 1: each holds its definition after every tick that moves A.
TEST_F(AnimationConstructions, ConstructedLinesAndTangentPointsFollowEveryStep) {
    AddPoint("PT0020", 8, 0, 0, "D");
    AddPoint("PT0021", 8, 1, 0, "E");
    AddCircle("CR0022", "PT0020", "PT0021");
    const auto construct = [](std::initializer_list<const char*> points, const char* line, const char* circle,
                              void (*command)()) {
        SelectNothing();
        SelectPoints(points);
        if (line) SelectLine(line);
        if (circle) SelectCircle(circle);
        command();
        SelectNothing();
    };
    construct({"PT0003"}, "LN0004", nullptr, LineConstructions::PerpendicularToLine);
    construct({"PT0003"}, "LN0004", nullptr, LineConstructions::ParallelLine);
    construct({"PT0002", "PT0001", "PT0003"}, nullptr, nullptr, LineConstructions::AngleBisector);
    construct({"PT0001"}, nullptr, "CR0022", LineConstructions::TangentLines);
    // The image of AB scaled by 2 about the origin, as a document records one.
    AddPoint("PT0040", 0, 0, 0, "A'");
    AddPoint("PT0041", 8, 0, 0, "B'");
    const auto scaled = AddLine("LN0042", "PT0040", "PT0041");
    scaled->LType = LineKind::Image;
    scaled->TransType = 3;
    scaled->Para1 = 2;
    scaled->LKID = "LN0004";
    ASSERT_TRUE(ui.messages.empty());

    std::map<int32_t, std::shared_ptr<CLine>> lines;  // by construction
    for (const auto& line : Doc().gLines) lines[line->LType] = line;
    std::vector<std::shared_ptr<Position>> touching;
    for (const auto& p : Doc().gPoints)
        if (p->ptype == PointKind::Tangent) touching.push_back(p);
    ASSERT_EQ(touching.size(), 2u);
    for (const int32_t kind : {LineKind::Perpendicular, LineKind::Parallel, LineKind::AngleBisector, LineKind::Image})
        ASSERT_TRUE(lines.count(kind)) << kind;
    const auto end = [&](int32_t kind) { return PointWithID(lines[kind]->pEnd->ID); };

    const auto a = PointWithID("PT0001"), b = PointWithID("PT0002"), c = PointWithID("PT0003");
    const auto d = PointWithID("PT0020");
    player->Step = -1;
    for (int tick = 0; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        player->Step1();
        ASSERT_NEAR(a->x, 0.2f * tick, 1e-5);
        const double abx = b->x - a->x, aby = b->y - a->y;
        // The foot lies on AB, and C above it square to AB.
        const auto foot = end(LineKind::Perpendicular);
        EXPECT_NEAR(abx * (foot->y - a->y) - aby * (foot->x - a->x), 0, 1e-3) << "perpendicular";
        EXPECT_NEAR(abx * (c->x - foot->x) + aby * (c->y - foot->y), 0, 1e-3) << "perpendicular";
        // The parallel is AB moved to start at C.
        EXPECT_NEAR(end(LineKind::Parallel)->x, c->x + abx, 1e-4) << "parallel";
        EXPECT_NEAR(end(LineKind::Parallel)->y, c->y + aby, 1e-4) << "parallel";
        // The bisector leaves A halfway between the directions to B and to C.
        const double a1 = std::atan2(aby, abx), a2 = std::atan2(c->y - a->y, c->x - a->x);
        const auto tip = end(LineKind::AngleBisector);
        EXPECT_NEAR(std::atan2(tip->y - a->y, tip->x - a->x), (a1 + a2) / 2, 1e-4) << "bisector";
        // The image is AB scaled by 2.
        EXPECT_NEAR(scaled->pBegin->x, 2 * a->x, 1e-5) << "image";
        EXPECT_NEAR(scaled->pBegin->y, 2 * a->y, 1e-5) << "image";
        EXPECT_NEAR(PointWithID("PT0040")->x, 2 * a->x, 1e-5) << "image";
        EXPECT_NEAR(PointWithID("PT0040")->y, 2 * a->y, 1e-5) << "image";
        // Each touching point on the circle with the radius to it square to the tangent from A.
        for (const auto& t : touching) {
            EXPECT_NEAR(std::hypot(t->x - d->x, t->y - d->y), 1, 1e-4) << "tangent " << t->ID;
            EXPECT_NEAR((t->x - d->x) * (t->x - a->x) + (t->y - d->y) * (t->y - a->y), 0, 1e-3) << "tangent " << t->ID;
        }
        EXPECT_GT(std::hypot(touching[0]->x - touching[1]->x, touching[0]->y - touching[1]->y), 0.1);
    }
}

}  // namespace
