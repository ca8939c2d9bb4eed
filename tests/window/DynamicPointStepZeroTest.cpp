// A dynamic point made in its dialog, played and sought back to step 0 stands where the text written
// then puts it, and where opening that text puts it: a point on a circle, a point lying on a segment
// made dynamic while its player stands at step 1, a point driving the circle it runs round (which
// also goes round once).
#include "commands/CommandTestSupport.h"

#include "animation/CAnimation.h"
#include "animation/CPlayer.h"
#include "animation/PlayerSeek.h"
#include "animation/StepZeroWriting.h"
#include "document/DocumentHistory.h"
#include "window/AnimationCommands.h"
#include "window/DynamicPointDialog.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace CommandTest;
using namespace SelectTest;

struct Case {
    const char* name;
    std::function<void()> build;  // the document; the last point it adds is the one made dynamic
    const char* point;
    const char* path;
    int stepAtOk;  // where the player stands when OK is pressed
    float x, y;    // where the point starts
};

const Case kCases[] = {
    // O, R, the circle about O through R, B on it at the far side.
    {"a point on a circle", [] {
         AddPoint("PT0001", 0, -4);
         AddPoint("PT0002", 2, -4);
         AddCircle("CR0003", "PT0001", "PT0002");
         AddOnCircle("PT0004", "CR0003", 3.14159265f);
     }, "PT0004", "CR0003", 0, -2, -4},
    // A, B, the segment AB with P halfway, and the circle about C through D, which AB does not meet.
    {"a point lying on a segment, made at step 1", [] {
         AddPoint("PT0001", 0, 0);
         AddPoint("PT0002", 3, 0);
         AddLine("LN0003", "PT0001", "PT0002");
         AddPoint("PT0004", 1, 3);
         AddPoint("PT0005", 2, 3);
         AddCircle("CR0006", "PT0004", "PT0005");
         AddOnLine("PT0007", "LN0003", 0.5f);
     }, "PT0007", "CR0006", 1, 1.5f, 0},
    // O and P, the circle about O through P, and P driven round it.
    {"a point driving its own circle", [] {
         AddPoint("PT0001", 0, 0);
         AddPoint("PT0002", 2, 0);
         AddCircle("CR0003", "PT0001", "PT0002");
     }, "PT0002", "CR0003", 0, 2, 0},
};

class DynamicPointStepZero : public ConstructionTest {
protected:
    std::shared_ptr<CPlayer> MakeDynamic(const Case& c) {
        c.build();
        const std::string id = AnimationCommands::NewPlayer();
        const auto player = Doc().gPlayers.Item(id);
        if (c.stepAtOk > 0) PlayerSeek::Seek(*player, c.stepAtOk);
        DynamicPointDialog dialog;
        dialog.Form_Load();
        dialog.player = id;
        dialog.dynamicPoint = c.point;
        dialog.path = c.path;
        EXPECT_TRUE(dialog.Ok());
        return player;
    }
};

TEST_F(DynamicPointStepZero, SoughtBackToStepZeroThePointStandsWhereTheTextPutsIt) {
    for (const Case& c : kCases) {
        for (int played = 1; played <= 3; ++played) {
            SCOPED_TRACE(std::string(c.name) + ", played " + std::to_string(played));
            Doc().Reset();
            const auto player = MakeDynamic(c);
            const auto point = Doc().gPoints.Item(c.point);
            for (int tick = 0; tick < played; ++tick) player->Step1();
            ASSERT_NE(player->Step, 0);
            PlayerSeek::Seek(*player, 0);
            EXPECT_EQ(player->Step, 0);
            EXPECT_NEAR(point->x, c.x, 1e-5);
            EXPECT_NEAR(point->y, c.y, 1e-5);
            EXPECT_FALSE(StepZeroWriting::Needed()) << "the document stands as its text holds it";
            const float x = point->x, y = point->y;
            const std::string text = DocumentIO::GetUndoVar();
            ASSERT_TRUE(DocumentIO::OpenUnRe(text));
            const auto read = Doc().gPoints.Item(c.point);
            EXPECT_EQ(read->x, x) << "read where it stood";
            EXPECT_EQ(read->y, y);
            EXPECT_EQ(DocumentIO::GetUndoVar(), text);
        }
    }
}

}  // namespace

// The point that defines the circle it runs round goes once round the circle as it stood at step 0,
// a step's angle at a time from its start, and is back there one step before the end.
TEST_F(DynamicPointStepZero, APointDrivingItsOwnCircleGoesRoundItOnce) {
    const Case& own = kCases[2];
    const auto player = MakeDynamic(own);
    const auto point = Doc().gPoints.Item(own.point);
    const int16_t steps = player->Steps;
    const double angleStep = 6.2832 / (steps - 1);
    for (int step = 1; step < steps; ++step) {
        SCOPED_TRACE(step);
        player->Step1();
        EXPECT_NEAR(point->x, 2 * std::cos(step * angleStep), 1e-4);
        EXPECT_NEAR(point->y, 2 * std::sin(step * angleStep), 1e-4);
    }
    EXPECT_NEAR(point->x, 2, 1e-4);
    EXPECT_NEAR(point->y, 0, 1e-4);
}
