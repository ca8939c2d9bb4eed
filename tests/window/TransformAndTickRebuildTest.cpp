// What is built on an object follows a transformation of it and a tick of a player as the whole
// rebuild derives it: a circle about a point lying on a line transformed in place, a middle point
// of a crossing whose lines are or whose line a player moves, and a point moved while its player
// ran, then taken back to step 0.
#include "animation/PlayerSeek.h"
#include "animation/PlayerTestSupport.h"
#include "commands/CommandTestSupport.h"
#include "commands/IntersectionCommand.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "tools/ChangeRebuild.h"
#include "tools/SelectTestSupport.h"
#include "transform/TranslateDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SelectTest;

class TransformAndTickRebuild : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    static void TranslateItself(std::vector<std::string> objects, float dx, float dy) {
        TranslateDialog dialog;
        dialog.List1 = std::move(objects);
        dialog.Option1 = true;
        dialog.Option2 = false;
        dialog.Text1 = std::to_string(dx);
        dialog.Text2 = std::to_string(dy);
        dialog.Text3 = "0";
        ASSERT_TRUE(dialog.Command3_Click());
    }
};

// The circle about P, which lies on the x axis, through Q, translated in place by (0, 3): P stays
// on its line and the circle is about P where it stays, through Q moved.
TEST_F(TransformAndTickRebuild, ACircleAboutALyingPointFollowsItBackOntoItsLine) {
    AddPoint("PT0001", -5, 0);
    AddPoint("PT0002", 5, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddOnLine("PT0004", "LN0003", 0.5f);
    AddPoint("PT0005", 2, 0);
    const auto circle = AddCircle("CR0006", "PT0004", "PT0005");
    DocumentIO::ResetUndo();

    TranslateItself({"CR0006"}, 0, 3);

    const auto centre = PointWithID("PT0004");
    EXPECT_NEAR(centre->y, 0, 1e-4f) << "on its line";
    ExpectAt(*circle->PCenter(), centre->x, centre->y, centre->z, 1e-4f);
    ExpectAt(*circle->PCircleR, 2, 3, 0, 1e-4f);
    const float radius = circle->R();
    ChangeRebuild::Run();
    EXPECT_NEAR(circle->R(), radius, 1e-4f) << "a second rebuild moves nothing";
}

// A(0, 0), B(4, 0), C(0, 4), D(4, 4), the crossing of AD and BC and the middle point of (-2, 0) and
// the crossing, made by their commands: the crossing is placed by a later pass than the middle point.
struct MiddleOfCrossing {
    std::shared_ptr<Position> crossing, middle;
};

MiddleOfCrossing AddMiddleOfCrossing() {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 4);
    AddPoint("PT0004", 4, 4);
    AddLine("LN0005", "PT0001", "PT0004");
    AddLine("LN0006", "PT0002", "PT0003");
    DocumentIO::ResetUndo();
    CommandTest::SelectLine("LN0005");
    CommandTest::SelectLine("LN0006");
    IntersectionCommand::IntersectionPoint();
    MiddleOfCrossing made;
    made.crossing = PointAt(Doc().gPoints.count());
    CommandTest::SelectNothing();
    AddPoint("PT0009", -2, 0);
    CommandTest::SelectPoints({"PT0009", made.crossing->ID.c_str()});
    PointConstructions::MiddlePoint();
    made.middle = PointAt(Doc().gPoints.count());
    CommandTest::SelectNothing();
    ExpectAt(*made.middle, 0, 1, 0, 1e-4f);
    return made;
}

TEST_F(TransformAndTickRebuild, AMiddlePointFollowsACrossingPlacedAfterIt) {
    const MiddleOfCrossing made = AddMiddleOfCrossing();

    TranslateItself({"LN0005", "LN0006"}, 2, 2);

    ExpectAt(*made.crossing, 4, 4, 0, 1e-4f);
    ExpectAt(*made.middle, 1, 2, 0, 1e-4f);
}

// D goes up by 4 over 4 steps: at step 2 the lines cross at (1.6, 2.4). The text written there
// stands at step 0, the middle point where it started.
TEST_F(TransformAndTickRebuild, AMiddlePointFollowsACrossingThatAPlayerMoves) {
    const MiddleOfCrossing made = AddMiddleOfCrossing();
    const auto player = PlayerTest::AddPlayer("AC0020", RunMode::NormalRepeat, 4);
    PlayerTest::AddTranslation(*player, "AN0021", {"PT0004"}, 0, 4);
    Doc().gIDNum = 21;
    DocumentIO::ResetUndo();

    for (int tick = 0; tick < 2; ++tick) player->Step1();

    ExpectAt(*made.crossing, 1.6f, 2.4f, 0, 1e-4f);
    ExpectAt(*made.middle, -0.2f, 1.2f, 0, 1e-4f);
    const std::string middleID = made.middle->ID;
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar()));
    ExpectAt(*PointWithID(middleID), 0, 1, 0, 1e-4f);
}

// P, translated by (6, 0) over 6 steps, is moved by hand at step 2: the knob taken back to step 0
// puts P where the run started, as a run going back and the document's text do.
TEST_F(TransformAndTickRebuild, AKnobTakenBackToStepZeroPutsAPointMovedMidRunAtTheStart) {
    AddPoint("PT0001", 1, 2);
    const auto player = PlayerTest::AddPlayer("AC0002", RunMode::NormalRepeat, 6);
    PlayerTest::AddTranslation(*player, "AN0003", {"PT0001"}, 6, 0);
    DocumentIO::ResetUndo();
    PlayerSeek::Seek(*player, 2);
    const auto p = PointWithID("PT0001");
    ExpectAt(*p, 3, 2, 0, 1e-4f);
    p->SetCoordinates(4, 5, 0);
    p->UpdateLinked(1, 3, 0, 0);
    DocumentIO::PushUndo();

    PlayerSeek::Seek(*player, 0);

    ExpectAt(*p, 1, 2, 0, 1e-4f);
}

}  // namespace
