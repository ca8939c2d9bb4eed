// The Intersection Point command over every pair of figures it knows: the points made (places,
// solutions, hidden ones), the pair chosen from a mixed selection, no point and no snapshot without
// a solution, the prompt, the points following their parents, and points made while a player stands
// off step 0 where its parents do not meet.
#include "CommandTestSupport.h"

#include "animation/PlayerSeek.h"
#include "animation/PlayerTestSupport.h"
#include "commands/IntersectionCommand.h"
#include "commands/ShowAllCommand.h"
#include "document/DocumentClearing.h"
#include "document/DocumentHistory.h"
#include "document/SelectionByID.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordDifference.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace CommandTest;

class Intersections : public ConstructionTest {
protected:
    // Circles about O (0, 0) through R (2, 0) and about S (3, 0) through T (5, 0); the segment U-V
    // from (-4, 1) to (4, 1); the segment W-X from (1, -3) to (1, 3); an arc about O from R to
    // (0, 2) (Y); the segment from (0, 0.5) (Z) to (4, 0.5) (Z1) that starts inside the circle.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "O");
        AddPoint("PT0002", 2, 0, 0, "R");
        AddCircle("CR0003", "PT0001", "PT0002");
        AddPoint("PT0004", 3, 0, 0, "S");
        AddPoint("PT0005", 5, 0, 0, "T");
        AddCircle("CR0006", "PT0004", "PT0005");
        AddPoint("PT0007", -4, 1, 0, "U");
        AddPoint("PT0008", 4, 1, 0, "V");
        AddLine("LN0009", "PT0007", "PT0008");
        AddPoint("PT0010", 1, -3, 0, "W");
        AddPoint("PT0011", 1, 3, 0, "X");
        AddLine("LN0012", "PT0010", "PT0011");
        AddPoint("PT0013", 0, 2, 0, "Y");
        AddArc("AR0014", "PT0001", "PT0002", "PT0013");
        AddPoint("PT0015", 0, 0.5f, 0, "Z");
        AddPoint("PT0016", 4, 0.5f, 0, "Z1");
        AddLine("LN0017", "PT0015", "PT0016");
        Doc().gLastLabel = "Z";
    }
    // The points the command made, after the document's own.
    static std::vector<std::shared_ptr<Position>> Made() {
        std::vector<std::shared_ptr<Position>> made;
        for (long i = 1; i <= Doc().gPoints.count(); ++i)
            if (Doc().gPoints.Item(i)->ptype == 4) made.push_back(Doc().gPoints.Item(i));
        return made;
    }
};

struct Expected {
    float x, y;
    int16_t pos;
    bool hidden;
};

TEST_F(Intersections, EachPairMakesItsSolutions) {
    const float r3 = std::sqrt(3.0f), r375 = std::sqrt(3.75f);
    const struct {
        const char* name;
        void (*select)();
        std::string first, second;
        std::vector<Expected> points;
    } rows[] = {
        {"TwoLines", [] { SelectLine("LN0009"); SelectLine("LN0012"); }, "LN0009", "LN0012", {{1, 1, 0, false}}},
        {"LineCircleBothOnTheSegment", [] { SelectCircle("CR0003"); SelectLine("LN0009"); }, "LN0009", "CR0003",
         {{r3, 1, 1, false}, {-r3, 1, 2, false}}},
        {"LineCircleOnlyTheFirstOnTheSegment", [] { SelectLine("LN0017"); SelectCircle("CR0003"); }, "LN0017",
         "CR0003", {{r375, 0.5f, 1, false}, {-r375, 0.5f, 2, true}}},
        {"LineArcOnce", [] { SelectArc("AR0014"); SelectLine("LN0012"); }, "LN0012", "AR0014",
         {{1, r3, 1, false}, {0, 0, 2, true}}},
        {"CircleArcBeforeTwoCircles", [] { SelectCircle("CR0006"); SelectCircle("CR0003"); SelectArc("AR0014"); },
         "CR0006", "AR0014", {{1.5f, 1.3229f, 1, false}, {0, 0, 2, true}}},
        {"TwoCircles", [] { SelectCircle("CR0003"); SelectCircle("CR0006"); }, "CR0003", "CR0006",
         {{1.5f, 1.3229f, 1, false}, {1.5f, -1.3229f, 2, false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        SetUp();
        row.select();
        ExpectMade(IntersectionCommand::IntersectionPoint);
        const auto made = Made();
        ASSERT_EQ(made.size(), row.points.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const Position& p = *made[i];
            EXPECT_NEAR(p.x, row.points[i].x, 2e-2);
            EXPECT_NEAR(p.y, row.points[i].y, 2e-2);
            EXPECT_EQ(std::make_tuple(p.LKID, p.LKID2, p.Pos, p.Hide, p.DrawMode, p.LinkNum),
                      std::make_tuple(row.first, row.second, row.points[i].pos, row.points[i].hidden, 5, 0));
        }
        EXPECT_EQ(made[0]->PLabel, "A1");
    }
}

TEST_F(Intersections, TouchingCirclesGiveOnePointThatFollowsThem) {
    AddPoint("PT0018", 4, 0, 0, "A1");
    AddPoint("PT0019", 6, 0, 0, "B1");
    AddCircle("CR0020", "PT0018", "PT0019");  // touches the circle about O at R from outside
    SelectCircle("CR0003");
    SelectCircle("CR0020");
    ExpectMade(IntersectionCommand::IntersectionPoint);
    const auto made = Made();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(std::make_tuple(made[0]->x, made[0]->y, made[0]->Pos), std::make_tuple(2.0f, 0.0f, int16_t(1)));
    Reopen();
    Drag(4, 0, {{3.5f, 0}, {3, 0}});  // the circles now cross
    EXPECT_NEAR(Doc().gPoints.Item(made[0]->ID)->x, 2.0f / 3, 1e-3);
    EXPECT_FALSE(Doc().gPoints.Item(made[0]->ID)->Hide);
}

TEST_F(Intersections, NoSolutionMakesNothingAndRecordsNothing) {
    AddPoint("PT0018", 20, 0, 0);
    AddPoint("PT0019", 21, 0, 0);
    AddCircle("CR0020", "PT0018", "PT0019");
    AddPoint("PT0021", 0, 5, 0);
    AddPoint("PT0022", 1, 5, 0);
    AddLine("LN0023", "PT0021", "PT0022");  // parallel to U-V
    for (auto select : {+[] { SelectCircle("CR0003"); SelectCircle("CR0020"); },
                        +[] { SelectLine("LN0009"); SelectLine("LN0023"); }}) {
        SelectNothing();
        select();
        const int32_t ids = Doc().gIDNum;
        const size_t snapshots = Snapshots();
        IntersectionCommand::IntersectionPoint();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Doc().gIDNum, ids);
        EXPECT_EQ(Snapshots(), snapshots);
    }
    SelectNothing();
    SelectCircle("CR0003");
    SelectPoints({"PT0001"});
    ExpectRefused(IntersectionCommand::IntersectionPoint,
                  "Please select 2 segments, or 1 segment and 1 circle, or 1 segment and 1 polygon, or 1 segment and "
                  "1 curve,    or 1 segment and 1 surface, or 1 segment and 1 arc, or 1 circle and 1 arc, or 2 arcs, "
                  "or 1 circle and 1 curve, or 1 arc and 1 curve. ");
}

TEST_F(Intersections, AHiddenSolutionAppearsWhenADragMakesItAndThePlaceholderStaysHidden) {
    SelectLine("LN0017");
    SelectCircle("CR0003");
    IntersectionCommand::IntersectionPoint();
    SelectNothing();
    Drag(0, 0.5f, {{-2, 0.5f}, {-4, 0.5f}});  // Z to (-4, 0.5): both crossings lie on the segment
    const auto second = Made()[1];
    EXPECT_FALSE(second->Hide);
    EXPECT_NEAR(second->x, -std::sqrt(3.75f), 1e-3);
}

}  // namespace

namespace {

// Show All shows what was hidden, but a placeholder whose solution is missing stays hidden.
TEST_F(Intersections, ShowAllKeepsThePlaceholderHidden) {
    SelectLine("LN0017");
    SelectCircle("CR0003");
    IntersectionCommand::IntersectionPoint();
    const auto placeholder = Made()[1];
    ASSERT_TRUE(placeholder->Hide);
    Doc().gPoints.Item("PT0013")->Hide = true;
    Doc().changed.Mark(Doc().gPoints.Item("PT0013"));
    const size_t snapshots = Snapshots();
    ShowAllCommand::Run();
    EXPECT_TRUE(placeholder->Hide);
    EXPECT_FALSE(Doc().gPoints.Item("PT0013")->Hide);
    EXPECT_FALSE(Made()[0]->Hide);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

}  // namespace

namespace {

void SelectCurve(const std::shared_ptr<CFunCurve>& curve) { DocumentQueries::Select(Doc().gSelFunCurves, *curve); }

// Function curves: y = x with the line y = 1, the circle about O of radius 2 and the quarter arc,
// each point tied to its pair and following a dragged parent.
TEST_F(Intersections, FunctionCurvesMeetLinesCirclesAndArcs) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x", "-4", "4", 50));
    const float r = std::sqrt(2.0f);
    SelectLine("LN0009");
    SelectCurve(curve);
    ExpectMade(IntersectionCommand::IntersectionPoint);
    ASSERT_EQ(Made().size(), 1u);
    const auto onLine = Made()[0];
    EXPECT_EQ(std::make_tuple(onLine->LKID, onLine->LKID2, onLine->Pos, onLine->Hide),
              std::make_tuple(std::string("LN0009"), curve->ID, int16_t(0), false));
    EXPECT_NEAR(onLine->x, 1, 1e-4);
    EXPECT_NEAR(onLine->y, 1, 1e-4);

    SelectNothing();
    SelectCircle("CR0003");
    SelectCurve(curve);
    ExpectMade(IntersectionCommand::IntersectionPoint);
    ASSERT_EQ(Made().size(), 3u);
    for (const auto& p : {Made()[1], Made()[2]}) {
        EXPECT_EQ(std::make_tuple(p->LKID, p->LKID2, p->Hide), std::make_tuple(std::string("CR0003"), curve->ID, false));
        EXPECT_NEAR(std::fabs(p->x), r, 0.02);
        EXPECT_NEAR(p->y, p->x, 1e-4);
    }
    EXPECT_EQ(Made()[1]->Pos + Made()[2]->Pos, 3);

    SelectNothing();
    SelectArc("AR0014");
    SelectCurve(curve);
    ExpectMade(IntersectionCommand::IntersectionPoint);
    ASSERT_EQ(Made().size(), 5u);
    EXPECT_EQ(std::make_tuple(Made()[3]->LKID, Made()[3]->Pos, Made()[3]->Hide),
              std::make_tuple(std::string("AR0014"), int16_t(1), false));
    EXPECT_NEAR(Made()[3]->x, r, 0.02);
    EXPECT_EQ(std::make_tuple(Made()[4]->Pos, Made()[4]->Hide), std::make_tuple(int16_t(2), true));

    // U dragged down to (-4, 0): the line y = (x + 4) / 8 meets y = x at 4 / 7.
    Reopen();
    Drag(-4, 1, {{-4, 0.5f}, {-4, 0}});
    EXPECT_NEAR(Doc().gPoints.Item(onLine->ID)->x, 4.0f / 7, 1e-3);
    EXPECT_NEAR(Doc().gPoints.Item(onLine->ID)->y, 4.0f / 7, 1e-3);
}

// y = sqr(x) is undefined left of the y axis: those samples take no part, so the circle about O
// meets it once, and the second solution is a hidden placeholder.
TEST_F(Intersections, UndefinedCurveSamplesTakeNoPart) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sqr(x)", "-4", "4", 50));
    SelectCircle("CR0003");
    SelectCurve(curve);
    ExpectMade(IntersectionCommand::IntersectionPoint);
    ASSERT_EQ(Made().size(), 2u);
    const float x = (std::sqrt(17.0f) - 1) / 2;  // x^2 + x = 4
    EXPECT_NEAR(Made()[0]->x, x, 0.03);
    EXPECT_FALSE(Made()[0]->Hide);
    EXPECT_TRUE(Made()[1]->Hide);
}

// x = u^2 + 1, y = u^3 - u passes through R (2, 0) at u = -1 and again at u = 1 (both samples) and
// meets the circle about O nowhere else: R once, the second solution a hidden placeholder. The
// crossings are found twice within one run of samples, or once in each of two runs when the sample
// at u = 0 has no value.
TEST_F(Intersections, ACurvePassingTwiceThroughOnePointOfACircleGivesItOnce) {
    for (const char* y : {"u^3-u", "u^3-u+0*log(u^2)"}) {
        SCOPED_TRACE(y);
        const auto curve =
            CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Parametric, "u^2+1", y, "-1.5625", "1.5625", 50));
        const size_t before = Made().size();
        SelectNothing();
        SelectCircle("CR0003");
        SelectCurve(curve);
        ExpectMade(IntersectionCommand::IntersectionPoint);
        const std::vector<std::shared_ptr<Position>> made = Made();
        ASSERT_EQ(made.size(), before + 2);
        EXPECT_NEAR(made[before]->x, 2, 1e-3);
        EXPECT_NEAR(made[before]->y, 0, 1e-3);
        EXPECT_FALSE(made[before]->Hide);
        EXPECT_TRUE(made[before + 1]->Hide);
    }
}

}  // namespace

namespace {

// Parents that meet only off step 0, moved by a player's translation, and the points where they meet
// made at a later step.
struct MeetingOffStepZero {
    const char* name;
    std::function<void(CPlayer&)> build;  // more figures and the translation
    std::function<void()> select;
    int step;  // where the player stands when the points are made
};

const MeetingOffStepZero kMeetings[] = {
    // Z1 raised: Z-Z1 is parallel to U-V at step 0 only.
    {"two lines", [](CPlayer& player) { PlayerTest::AddTranslation(player, "AN0021", {"PT0016"}, 0, 4); },
     [] {
         SelectLine("LN0017");
         SelectLine("LN0009");
     },
     30},
    // A circle about (10, 0) through (12, 0) brought towards O's: apart at step 0, crossing at step 35.
    {"two circles",
     [](CPlayer& player) {
         AddPoint("PT0018", 10, 0);
         AddPoint("PT0019", 12, 0);
         AddCircle("CR0020", "PT0018", "PT0019");
         PlayerTest::AddTranslation(player, "AN0021", {"CR0020"}, -8, 0);
     },
     [] {
         SelectCircle("CR0003");
         SelectCircle("CR0020");
     },
     35},
};

class MeetingsOffStepZero : public Intersections {
protected:
    // A fresh document with the meeting's figures, its player at the meeting's step and the points
    // made there.
    std::shared_ptr<CPlayer> MadeAtItsStep(const MeetingOffStepZero& m) {
        Doc().Reset();
        SetUp();
        const auto player = PlayerTest::AddPlayer("AC0022", RunMode::NormalRepeat, 40);
        m.build(*player);
        PlayerSeek::Seek(*player, m.step);
        m.select();
        ExpectMade(IntersectionCommand::IntersectionPoint);
        return player;
    }
};

// Sought back to step 0 over steps where the parents still meet, the points stand where the text
// written before the seek puts them: where they stood when made, as no solution places them there.
// So does the text read back and played one step, written at step 0 again.
TEST_F(MeetingsOffStepZero, MadeOffStepZeroAndSoughtBackThePointsStandWhereTheTextPutsThem) {
    for (const MeetingOffStepZero& m : kMeetings) {
        SCOPED_TRACE(m.name);
        const auto player = MadeAtItsStep(m);
        ASSERT_FALSE(Made().empty());
        const std::string written = DocumentIO::GetUndoVar();
        PlayerSeek::Seek(*player, 0);
        const std::string sought = DocumentIO::GetUndoVar();
        EXPECT_EQ(sought, written) << FirstDifference(written, sought);
        Reopen();
        const std::string reopened = DocumentIO::GetUndoVar();
        EXPECT_EQ(reopened, written) << FirstDifference(written, reopened);
        Doc().gPlayers.Item("AC0022")->Step1();
        const std::string played = DocumentIO::GetUndoVar();
        EXPECT_EQ(played, written) << FirstDifference(written, played);
    }
}

// A point made off step 0 and hidden by hand there is written hidden: the kept place at step 0 does
// not take back what the user did; sought to step 0 and reopened it stays hidden.
TEST_F(MeetingsOffStepZero, ACrossingHiddenByHandOffStepZeroIsWrittenHidden) {
    for (const MeetingOffStepZero& m : kMeetings) {
        SCOPED_TRACE(m.name);
        const auto player = MadeAtItsStep(m);
        ASSERT_FALSE(Made().empty());
        const std::string id = Made().front()->ID;
        SelectNothing();
        DocumentQueries::Select(Doc().gSelPoints, *PointWithID(id));
        DocumentQueries::HideSelected();
        DocumentIO::PushUndo();
        const auto hidden = [&id] { return PointWithID(id)->Hide; };
        EXPECT_TRUE(hidden());
        EXPECT_NE(DocumentIO::GetUndoVar().find(id), std::string::npos);
        PlayerSeek::Seek(*player, 0);
        EXPECT_TRUE(hidden()) << "sought to step 0";
        Reopen();
        EXPECT_TRUE(hidden()) << "reopened";
    }
}

}  // namespace
