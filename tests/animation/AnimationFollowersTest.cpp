// What follows an animation tick besides the moved points: intersection points hidden and shown
// again as circles part and meet (and those hidden by hand kept hidden), generated polygon images, points on a moving host or moved off
// their host, and a point translated and turned about a translated centre. Every tick is followed
// by an undo push, as a click during a run makes one.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "commands/IntersectionCommand.h"
#include "derived/CIntersectionLine.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "figures/PointKind.h"
#include "transform/TranslateDialog.h"
#include "window/VisibilityCommands.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;

class AnimationFollowers : public ConstructionTest {
protected:
    std::shared_ptr<CPlayer> AddPlayer(RunMode mode, int16_t steps) {
        player = Doc().gPlayers.Add("AC0100", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(mode), 0, {},
                                     "AC0100");
        player->Steps = steps;
        player->RunTimes = 4000;
        // Where Start puts a run; no timer runs here.
        player->Step = mode == RunMode::Normal ? -1 : 0;
        return player;
    }
    std::shared_ptr<CAnimation> Attach(AnimationKind kind, std::vector<std::string> objects, float to1,
                                       float to2 = 0, const std::string& centre = {}) {
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0" + std::to_string(101 + player->AniNum);
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(kind);
        a->TimeTo = 1;
        a->RangeFrom1 = kind == AnimationKind::Scaling ? 1.0f : 0.0f;
        a->RangeTo1 = to1;
        a->RangeTo2 = to2;
        a->Para1 = centre;
        a->Steps = player->Steps;
        a->Para2 = std::move(objects);
        a->Init();
        player->AppendAnimation(a);
        return a;
    }
    // One tick, then an undo push (the Debug build checks every record it writes).
    void Tick() {
        player->Step1();
        DocumentIO::PushUndo();
    }

    // An undo push, then Show/Hide All Points hides every point by hand; with a path, the document is
    // then saved there and opened, and the player is the one read.
    void HideAllPoints(const std::string& path) {
        DocumentIO::PushUndo();
        VisibilityCommands::ToggleAllPoints();
        if (path.empty()) return;
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        for (const auto& read : Doc().gPlayers) player = read;
    }

    // From an empty document: the circle CR0003 of radius 2 about PT0001 (0, 0) and a second figure
    // through PT0004 and PT0005, the segment LN0006 or the circle CR0006 about PT0004, crossed by the
    // Intersection command; the moved object is translated 3 over a reversing run of 2 steps, and every
    // point is hidden by hand (saved and opened too with a path, as HideAllPoints does).
    enum class Second { Segment, Circle };
    void HideCrossingsWithTheCircle(Second second, std::array<float, 4> ends, const std::string& moved,
                                    const std::string& path) {
        Doc().Reset();
        SetUp();
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 2, 0);
        AddCircle("CR0003", "PT0001", "PT0002");
        AddPoint("PT0004", ends[0], ends[1]);
        AddPoint("PT0005", ends[2], ends[3]);
        if (second == Second::Segment) {
            AddLine("LN0006", "PT0004", "PT0005");
            SelectLine("LN0006");
            SelectCircle("CR0003");
        } else {
            AddCircle("CR0006", "PT0004", "PT0005");
            SelectCircle("CR0003");
            SelectCircle("CR0006");
        }
        IntersectionCommand::IntersectionPoint();
        SelectNothing();
        AddPlayer(RunMode::ReverseRepeat, 2);
        Attach(AnimationKind::Translation, {moved}, 3);
        HideAllPoints(path);
    }

    std::shared_ptr<CPlayer> player;
};

// A flat triangle and an upright one through it cross in one segment, x from -0.5 to 0.5; the upright
// one moves 0.5 to the right, and the segment, x from 0 to 1 then, follows the steps.
TEST_F(AnimationFollowers, IntersectingLinesFollowTheSteps) {
    AddPoint("PT0001", -2, -2, 0);
    AddPoint("PT0002", 2, -2, 0);
    AddPoint("PT0003", 0, 2, 0);
    AddPoint("PT0004", -1, 0, -1);
    AddPoint("PT0005", 1, 0, -1);
    AddPoint("PT0006", 0, 0, 1);
    AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
    AddRegion("RG0008", {"PT0004", "PT0005", "PT0006"});
    const auto line = Doc().gIntersectionLines.Add("IL0009", 0xFF0000, "RG0007", "RG0008", "IL0009");
    line->InitLines();
    ASSERT_EQ(line->LineNum(), 1);
    AddPlayer(RunMode::Normal, 2);
    Attach(AnimationKind::Translation, {"RG0008"}, 0.5f);
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_NEAR(PointWithID("PT0006")->x, 0.5, 1e-5) << "the run reached its end";
    ASSERT_EQ(line->LineNum(), 1);
    const CLine& s = line->Lines(1);
    EXPECT_NEAR(std::min(s.pBegin->x, s.pEnd->x), 0, 1e-5);
    EXPECT_NEAR(std::max(s.pBegin->x, s.pEnd->x), 1, 1e-5);
}

TEST_F(AnimationFollowers, IntersectionPointsHideAsCirclesPartAndComeBackAsTheyMeet) {
    // Radius 2 about A (0, 0) and about B (3, 0); the second circle moves 3 to the right and back.
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", 3, 0);
    AddPoint("PT0005", 5, 0);
    AddCircle("CR0006", "PT0004", "PT0005");
    SelectCircle("CR0003");
    SelectCircle("CR0006");
    IntersectionCommand::IntersectionPoint();
    SelectNothing();
    std::vector<std::shared_ptr<Position>> meets;
    for (const auto& p : Doc().gPoints)
        if (p->ptype == PointKind::Intersection) meets.push_back(p);
    ASSERT_EQ(meets.size(), 2u);
    AddPlayer(RunMode::ReverseRepeat, 2);
    const auto a = Attach(AnimationKind::Translation, {"CR0006"}, 3);
    const auto b = PointWithID("PT0004");
    bool hidden = false, shownAgain = false;
    for (int tick = 0; tick < 8; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        // Forward, step k stands at k increments; back, step k moves to k - 1.
        const int k = std::clamp<int>(a->Step - (player->RunDirect < 0 ? 1 : 0), 0, 2);
        const float d = 3 + 1.5f * static_cast<float>(k);
        ASSERT_NEAR(b->x, d, 1e-5);
        if (d < 4) {
            const float h = std::sqrt(4 - d * d / 4);
            for (const auto& p : meets) {
                EXPECT_FALSE(p->Hide);
                EXPECT_NEAR(p->x, d / 2, 1e-4);
                EXPECT_NEAR(std::fabs(p->y), h, 1e-4);
            }
            EXPECT_NEAR(meets[0]->y, -meets[1]->y, 1e-4);
            shownAgain = hidden;
        } else {
            for (const auto& p : meets) EXPECT_TRUE(p->Hide);
            hidden = true;
        }
    }
    EXPECT_TRUE(shownAgain) << "the run went apart and back";
}

// The segment from (0, 1) to (5, 1) leaves the circle of radius 2 about the origin once: its crossing
// stands at (1.73, 1) and the other is a hidden placeholder. Show/Hide All Points hides the crossing by
// hand. Live, and saved and opened, the circle moves 1.5 to the right, the crossing staying on the
// segment: it stays hidden as the user left it, so that the text written at step 0 stays as it was.
// The next step, 3 to the right, brings the placeholder's solution back and shows it.
TEST_F(AnimationFollowers, AnIntersectionHiddenByHandStaysHiddenThroughTheSteps) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("hidden.qzl").toStdString();
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved and opened" : "live");
        HideCrossingsWithTheCircle(Second::Segment, {0, 1, 5, 1}, "CR0003", reopened ? path : std::string());
        if (HasFatalFailure()) return;
        const std::string before = DocumentIO::GetUndoVar();
        std::shared_ptr<Position> crossing, placeholder;
        for (const auto& p : Doc().gPoints)
            if (p->ptype == PointKind::Intersection) (p->x > 0 ? crossing : placeholder) = p;
        ASSERT_TRUE(crossing && placeholder);
        ASSERT_TRUE(crossing->Hide);
        ASSERT_TRUE(placeholder->Hide);

        Tick();
        ASSERT_NEAR(PointWithID("PT0001")->x, 1.5, 1e-5);
        EXPECT_TRUE(crossing->Hide) << "hidden by hand";
        EXPECT_NEAR(crossing->x, 1.5f + std::sqrt(3.0f), 1e-4);
        EXPECT_TRUE(placeholder->Hide);
        EXPECT_EQ(DocumentIO::GetUndoVar(), before) << "written at step 0";

        Tick();
        ASSERT_NEAR(PointWithID("PT0001")->x, 3, 1e-5);
        EXPECT_TRUE(crossing->Hide) << "hidden by hand";
        EXPECT_FALSE(placeholder->Hide) << "its solution returned";
        EXPECT_NEAR(placeholder->x, 3 - std::sqrt(3.0f), 1e-4);
    }
}

// Circles of radius 2 about A (0, 0) and B (3, 0) cross; Show/Hide All Points hides both crossings by
// hand. B moves 1.5 a step, so the circles part at step 1 and meet again at step 0: the crossings lose
// their solutions and get them back, and stay hidden throughout, live and saved and opened, so that
// the text written at step 0 stays as it was.
TEST_F(AnimationFollowers, CrossingsHiddenByHandStayHiddenWhenTheirSolutionsGoAndReturn) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("parted.qzl").toStdString();
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved and opened" : "live");
        HideCrossingsWithTheCircle(Second::Circle, {3, 0, 5, 0}, "CR0006", reopened ? path : std::string());
        if (HasFatalFailure()) return;
        const std::string before = DocumentIO::GetUndoVar();
        std::vector<std::shared_ptr<Position>> meets;
        for (const auto& p : Doc().gPoints)
            if (p->ptype == PointKind::Intersection) meets.push_back(p);
        ASSERT_EQ(meets.size(), 2u);
        bool parted = false, metAgain = false;
        for (int tick = 0; tick < 6; ++tick) {
            SCOPED_TRACE(tick);
            Tick();
            const float d = PointWithID("PT0004")->x;
            parted = parted || d > 4;
            metAgain = metAgain || (parted && d < 4);
            for (const auto& p : meets) EXPECT_TRUE(p->Hide) << "hidden by hand";
            EXPECT_EQ(DocumentIO::GetUndoVar(), before) << "written at step 0";
        }
        EXPECT_TRUE(metAgain) << "the run went apart and back";
    }
}

TEST_F(AnimationFollowers, GeneratedPolygonImagesFollowTheirSource) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddPoint("PT0003", 0, 2);
    AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    TranslateDialog translate;
    translate.ChooseType(MoveType::Cartesian);
    translate.firstValue = "0";
    translate.secondValue = "5";
    translate.dz = "0";
    translate.objects = {"RG0004"};
    translate.transformItself = false;
    translate.generateNew = true;
    ASSERT_TRUE(translate.Ok());
    ASSERT_EQ(Doc().gRegions.count(), 2);
    const auto source = Doc().gRegions.Item(1);
    const auto image = Doc().gRegions.Item(2);
    AddPlayer(RunMode::Normal, 4);
    Attach(AnimationKind::Scaling, {"RG0004"}, 3);
    for (int tick = 0; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        const float f = 1 + 0.5f * static_cast<float>(tick);
        EXPECT_NEAR(PointWithID("PT0002")->x, 2 * f, 1e-5);
        for (int32_t j = 1; j <= 3; ++j) {
            const auto vertex = PointWithID(source->Points(j)->ID);
            const auto imageVertex = PointWithID(image->Points(j)->ID);
            EXPECT_NEAR(imageVertex->x, vertex->x, 1e-5);
            EXPECT_NEAR(imageVertex->y, vertex->y + 5, 1e-5);
            EXPECT_EQ(image->Points(j)->x, imageVertex->x) << "the polygon's own vertex";
            EXPECT_EQ(image->Points(j)->y, imageVertex->y);
        }
    }
}

TEST_F(AnimationFollowers, PointsStayOnTheirHosts) {
    // P on the segment AB at a quarter; Q on the segment CD at a quarter, moved off it by the run.
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    const auto p = SelectTest::AddOnLine("PT0004", "LN0003", 0.25f);
    AddPoint("PT0005", 0, -3);
    AddPoint("PT0006", 8, -3);
    AddLine("LN0007", "PT0005", "PT0006");
    const auto q = SelectTest::AddOnLine("PT0008", "LN0007", 0.25f);
    AddPlayer(RunMode::Normal, 4);
    Attach(AnimationKind::Rotation, {"PT0002"}, 1.5708f, 0, "PT0001");  // B turns a right angle about A
    Attach(AnimationKind::Translation, {"PT0008"}, 4, 2);               // Q pulled up and along
    for (int tick = 0; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        const float angle = 1.5708f * static_cast<float>(tick) / 4;
        EXPECT_NEAR(p->x, std::cos(angle), 1e-4);
        EXPECT_NEAR(p->y, std::sin(angle), 1e-4);
        EXPECT_NEAR(q->x, 2 + static_cast<float>(tick), 1e-4) << "the foot of the pulled point";
        EXPECT_NEAR(q->y, -3, 1e-5);
        const auto lying = Doc().gLines.Item("LN0007")->StruP(1);
        EXPECT_EQ(lying->x, q->x);
        EXPECT_EQ(lying->y, q->y);
    }
}

TEST_F(AnimationFollowers, APointTranslatedAndTurnedAboutATranslatedCentreFollowsBoth) {
    AddPoint("PT0001", 0, 0);  // O
    AddPoint("PT0002", 2, 0);  // P
    AddLine("LN0003", "PT0001", "PT0002");
    const std::string atStart = DocumentIO::GetUndoVar();
    AddPlayer(RunMode::Normal, 4);
    Attach(AnimationKind::Translation, {"PT0001", "PT0002"}, 4);
    Attach(AnimationKind::Rotation, {"PT0002"}, 1.5708f, 0, "PT0001");
    const std::string withPlayer = DocumentIO::GetUndoVar();
    const auto o = PointWithID("PT0001");
    const auto p = PointWithID("PT0002");
    for (int tick = 0; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        const float angle = 1.5708f * static_cast<float>(tick) / 4;
        EXPECT_NEAR(o->x, static_cast<float>(tick), 1e-5);
        EXPECT_NEAR(p->x, o->x + 2 * std::cos(angle), 1e-4);
        EXPECT_NEAR(p->y, 2 * std::sin(angle), 1e-4);
        EXPECT_EQ(Doc().gLines.Item("LN0003")->pEnd->x, p->x);
        EXPECT_EQ(DocumentIO::GetUndoVar(), withPlayer)
            << "written as at step 0";
    }
    EXPECT_NE(withPlayer, atStart);
}

}  // namespace
