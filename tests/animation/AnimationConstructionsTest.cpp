// What an animation step brings along: constructions recomputed at the new places, and the document
// written as at step 0 while it stands elsewhere, without moving it.
#include "commands/CommandTestSupport.h"

#include "animation/CAniControl.h"
#include "animation/CAnimation.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"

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
        player = Doc().gAniCtrls.Add("AC0100", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(RunMode::Normal), 0,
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

    std::shared_ptr<CAniControl> player;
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
    EXPECT_EQ(DocumentIO::GetUndoVar(), atStart);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(player->anis(1)->Step, step);
    DocumentIO::PushUndo();
    EXPECT_EQ(Records(), before) << "an undo push moves nothing either";
    // The run goes on from where it stood.
    player->Step1();
    EXPECT_NEAR(PointWithID("PT0001")->x, 1.0f, 1e-5);
}

}  // namespace
