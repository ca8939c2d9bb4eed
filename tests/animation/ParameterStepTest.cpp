// Parameters stepped: their value and caption per step and per number of decimals, the step window
// (also an empty one), a curve with its range, a 3D graph and a computed note following a parameter
// across the player's ticks, and a point on such a curve written where step 0 puts it and standing
// there again when the run comes back to step 0, or where the user places it after.
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/PlayerSeek.h"
#include "animation/PlayerTestSupport.h"
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "document/DocumentContainer.h"
#include "document/DocumentWriter.h"
#include "figures/PointKind.h"
#include "graphs/CSurface.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// A parameter named a from min to max over the window from..to of a run of steps steps.
CAnimation Parameter(float min, float max, float decimals, int16_t steps, float from = 0, float to = 1) {
    CAnimation a;
    a.AniType = static_cast<int32_t>(AnimationKind::Parameter);
    a.Para1 = "a";
    a.RangeFrom1 = min;
    a.RangeTo1 = max;
    a.RangeFrom2 = decimals;
    a.Steps = steps;
    a.TimeFrom = from;
    a.TimeTo = to;
    return a;
}

TEST(ParameterStep, ValueAndCaptionPerStep) {
    struct Case {
        const char* name;
        float from, to;
        int16_t step;
        float value;
        const char* caption;
    };
    // From 0 to 10 over 4 steps with 1 decimal; the window 0.5..1 of the same run is steps 2 to 4,
    // and 0.5..0.5 is empty: the minimum up to step 2, the maximum after it.
    const Case cases[] = {
        {"before the run", 0, 1, -1, 0, "a = 0.0"},
        {"at its start", 0, 1, 0, 0, "a = 0.0"},
        {"one step in", 0, 1, 1, 2.5f, "a = 2.5"},
        {"half way", 0, 1, 2, 5, "a = 5.0"},
        {"at its end", 0, 1, 4, 10, "a = 10.0"},
        {"past its end", 0, 1, 7, 10, "a = 10.0"},
        {"before a later window", 0.5f, 1, 1, 0, "a = 0.0"},
        {"in a later window", 0.5f, 1, 3, 5, "a = 5.0"},
        {"at an empty window", 0.5f, 0.5f, 2, 0, "a = 0.0"},
        {"past an empty window", 0.5f, 0.5f, 3, 10, "a = 10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnimation a = Parameter(0, 10, 1, 4, c.from, c.to);
        a.Step = c.step;
        a.Update(1);
        EXPECT_EQ(a.RangeTo2, c.value);
        EXPECT_EQ(a.Note, c.caption);
        EXPECT_EQ(a.RangeFrom1, 0) << "the minimum stays";
    }
}

TEST(ParameterStep, CaptionShowsTheValueWithItsDecimals) {
    struct Case {
        float value, decimals;
        const char* caption;
    };
    const Case cases[] = {
        {2.5f, 0, "a = 3."},         // no decimals: rounded, then a point
        {-2.5f, 0, "a = -3."},       // halves away from zero, as a number pattern rounds
        {0.125f, 2, "a = 0.13"},     //
        {2.5f, 2, "a = 2.50"},       //
        {-0.004f, 2, "a = 0.00"},    // no minus sign on a value shown as zero
        {7, -3, "a = 7."},           // fewer than none is none
        {1.25f, 2.5f, "a = 1.25"},   // the count rounded, halves to the even one: 2
        {1.25f, 3.5f, "a = 1.2500"}, // and 4
        {0.1f, 8, "a = 0.10000000"}, // the float's nearest value, not its noise
        {0.1f, 12, "a = 0.100000001490"},
        {123456.7f, 1, "a = 123456.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CAnimation a = Parameter(0, 1, c.decimals, 4);
        EXPECT_EQ(a.ParameterCaption(c.value), c.caption);
    }
}

TEST(ParameterStep, TheRecordWritesTheMinimumAndItsCaptionLeavingTheAnimation) {
    CAnimation a = Parameter(-1, 1, 1, 4);
    a.ID = "AN0002";
    a.ACID = "AC0001";
    a.Step = 3;
    a.Update(1);
    ASSERT_EQ(a.Note, "a = 0.5");
    const std::string record = a.Save();
    EXPECT_NE(record.find(" @a = -1.0@ "), std::string::npos) << record;
    EXPECT_EQ(a.Note, "a = 0.5");
    EXPECT_EQ(a.RangeTo2, 0.5f);
    EXPECT_EQ(a.Step, 3);
}

class ParameterFollowers : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }

    struct CurveRun {
        std::shared_ptr<CPlayer> player;
        std::shared_ptr<Position> point;
    };

    // y = sin(x) on k..cos(k) in 100 steps, k from 0 to 2 over 40 steps, and a point on the curve.
    static CurveRun PointOnAMovingCurve(RunMode mode) {
        DocumentContainer& doc = Doc();
        const auto player = PlayerTest::AddPlayer("AC0001", mode, 40);
        PlayerTest::AddParameter(*player, "AN0002", "k", 0, 2);
        doc.gIDNum = 2;
        const auto curve =
            CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "k", "cos(k)", 100));
        const std::string id = doc.TakeNextID("PT");
        const auto point = doc.gPoints.Add(id, 0.7111589f, 0.65268004f, 0, PointKind::OnObject, "", "", 0, id);
        point->AddParent(curve->ID);
        curve->StruP.push_back(point);
        return {player, point};
    }

    RecordingUserInterface ui_;
};

TEST_F(ParameterFollowers, GraphsAndComputedNotesFollowTheParameterAcrossTicks) {
    DocumentContainer& doc = Doc();
    auto player = doc.gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(RunMode::Normal), 0,
                                    {}, "AC0001");
    player->Steps = 4;
    player->RunTimes = 400;
    auto k = std::make_shared<CAnimation>(Parameter(1, 3, 2, 4));
    k->ID = "AN0002";
    k->Para1 = "k";
    k->ACID = player->ID;
    k->Steps = 4;
    k->RangeTo2 = 1;
    player->AppendAnimation(k);
    doc.gIDNum = 2;
    // y = k·x on 0..k in 2 steps, and the note k * 10.
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "k*x", "0", "k", 2));
    doc.gNotes.Add("NT0004", 5, 70, 2, "VAR01", kComputedNote, "k * 10", "", "", "NT0004");
    const auto note = doc.gNotes.Item("NT0004");
    // The space curve (u, 0, k) for u over 0..1 in one step.
    CSurface space = CSurface::Init({"SF0005", "", 1, 3, "u", "0", "k", 1, 1, "0", "1", "0", "1"});
    space.FunForm = 3;
    const auto surface = doc.gSurfaces.Add(space, "SF0005");
    surface->GetPoints();

    const float expected[] = {1.5f, 2, 2.5f, 3};
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        player->Step1();
        const float value = expected[tick - 1];
        EXPECT_EQ(k->RangeTo2, value);
        const CurveSamples& samples = curve->Samples();
        ASSERT_EQ(samples.curve.size(), 3u);
        EXPECT_FLOAT_EQ(samples.curve[2].x, value) << "the range's end is k";
        EXPECT_FLOAT_EQ(samples.curve[2].y, value * value);
        ASSERT_EQ(surface->Samples().curve.size(), 2u);
        EXPECT_FLOAT_EQ(surface->Samples().curve[1].z, value);
        NoteValues::UpdateAll();
        EXPECT_FLOAT_EQ(note->Value, value * 10);
    }
    EXPECT_EQ(k->Note, "k = 3.00");
    EXPECT_TRUE(ui_.messages.empty());
}

// y = x² on 0..k, k from 1 to 3 over 4 steps, and a point on the curve. The curve's
// samples move with k and the point with them: written at any step, it stands where a seek to step 0
// puts it (the nearest place of the step-0 curve), and the writing leaves the live step alone.
TEST_F(ParameterFollowers, APointOnACurveIsWrittenWhereStepZeroPutsIt) {
    DocumentContainer& doc = Doc();
    const auto player = PlayerTest::AddPlayer("AC0001", RunMode::Normal, 4);
    const auto k = PlayerTest::AddParameter(*player, "AN0002", "k", 1, 3);
    doc.gIDNum = 2;
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x*x", "0", "k", 2));
    const std::string id = doc.TakeNextID("PT");
    const auto point = doc.gPoints.Add(id, 0.75f, 0.625f, 0, PointKind::OnObject, "", "", 0, id);
    point->AddParent(curve->ID);
    curve->StruP.push_back(point);

    for (const int16_t step : {1, 3}) {
        SCOPED_TRACE(step);
        PlayerSeek::Seek(*player, step);
        const std::pair live(point->x, point->y);
        const std::string caption = k->Note;
        const std::string written = DocumentIO::GetUndoVar();
        EXPECT_EQ(std::pair(point->x, point->y), live) << "the live step stays";
        EXPECT_EQ(k->Note, caption);
        EXPECT_EQ(k->Step, step);
        EXPECT_FLOAT_EQ(curve->Samples().curve[2].x, k->RangeTo2);
        PlayerSeek::Seek(*player, 0);
        EXPECT_NE(std::pair(point->x, point->y), live) << "the curve moved the point";
        EXPECT_EQ(DocumentIO::GetUndoVar(), written);
    }
    EXPECT_TRUE(ui_.messages.empty());
}

// The point on the moving sine curve: a step moves the curve's samples and the point with them,
// nearly across the curve; back at step 0 the point stands where it stood, not where its moved place
// falls on the step-0 curve (a rounding or more away), whether written mid-run, sought back or
// ticked round.
TEST_F(ParameterFollowers, APointOnACurveStandsAtStepZeroWhereItStarted) {
    enum class Back { Written, Sought, TickedRound };
    const std::pair<const char*, Back> cases[] = {
        {"written one step in", Back::Written},
        {"sought back to step 0", Back::Sought},
        {"ticked round the whole run", Back::TickedRound},
    };
    for (const auto& [name, back] : cases) {
        SCOPED_TRACE(name);
        Doc().Reset();
        const auto [player, point] = PointOnAMovingCurve(RunMode::NormalRepeat);
        const std::pair start(point->x, point->y);
        const std::string text = DocumentIO::GetUndoVar();

        player->Step1();
        ASSERT_NE(std::pair(point->x, point->y), start) << "the step moved the point";
        const std::pair moved(point->x, point->y);
        switch (back) {
            case Back::Written:
                EXPECT_EQ(DocumentIO::GetUndoVar(), text);
                EXPECT_EQ(std::pair(point->x, point->y), moved) << "the live step stays";
                continue;
            case Back::Sought: PlayerSeek::Seek(*player, 0); break;
            case Back::TickedRound:
                for (int tick = 0; tick < 50 && player->Step != 0; ++tick) player->Step1();
                ASSERT_EQ(player->Step, 0);
                break;
        }
        EXPECT_EQ(std::pair(point->x, point->y), start);
        EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    }
}

// Back at step 0, the user places the point on the curve elsewhere and drags a point a translation
// moves. The writing between that drag and its push puts the translation at step 0; the point on the
// curve stays where the user placed it, not where it stood when the run left step 0.
TEST_F(ParameterFollowers, APointPlacedOnACurveAfterARunIsWrittenWhereItWasPlaced) {
    const auto [player, point] = PointOnAMovingCurve(RunMode::Normal);
    DocumentContainer& doc = Doc();
    const std::string freeID = doc.TakeNextID("PT");
    const auto free = doc.gPoints.Add(freeID, 3, 3, 0, PointKind::Free, "", "", 0, freeID);
    PlayerTest::AddTranslation(*player, doc.TakeNextID("AN"), {freeID}, 1, 0);

    player->Step1();
    PlayerSeek::Seek(*player, 0);
    point->SetCoordinates(0.3f, 0.29552022f, 0);
    const std::string placed = DocumentIO::GetUndoVar();
    free->SetCoordinates(4, 4, 0);
    EXPECT_EQ(DocumentIO::GetUndoVar(), placed);
    EXPECT_EQ(std::pair(point->x, point->y), std::pair(0.3f, 0.29552022f));
}

}  // namespace
