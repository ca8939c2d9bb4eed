// A point running along a line, around a circle or along a function curve, and colours blending: the
// places and colours per step in closed form, what follows the point, steps that have nothing to do,
// the document written as at step 0 mid-run, and the AN records read back.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/StepZeroWriting.h"
#include "animation/PlayerSeek.h"
#include "animation/CAnimation.h"
#include "animation/CLocus.h"
#include "animation/ColourBlend.h"
#include "animation/PathSteps.h"
#include "annotations/NoteKind.h"
#include "commands/PointConstructions.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CRibbonSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentLookup.h"
#include "document/DocumentWriter.h"
#include "graphs/CSurface.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordDifference.h"
#include "window/VisibilityCommands.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;
using namespace SelectTest;

Position At(float x, float y, float z) {
    Position p;
    p.SetCoordinates(x, y, z);
    return p;
}

TEST(PathSteps, LineLeavesItsBeginAtOnceAndReachesItsEndOneStepBeforeTheWindowCloses) {
    const Position begin = At(0, 0, 0), end = At(9, 0, 0);
    const struct {
        int16_t start, end, step;
        std::optional<float> x;
    } rows[] = {
        {0, 10, 0, std::nullopt}, {0, 10, 1, 1.0f},  {0, 10, 5, 5.0f},          {0, 10, 9, 9.0f},
        {0, 10, 10, std::nullopt}, {0, 10, -3, std::nullopt}, {4, 7, 5, 4.5f}, {4, 7, 6, 9.0f},
        // A window of one step, or none, has no step strictly inside: nothing is placed.
        {5, 6, 5, std::nullopt}, {5, 6, 6, std::nullopt}, {5, 5, 5, std::nullopt}, {6, 5, 5, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + ".." + std::to_string(row.end) + " at " + std::to_string(row.step));
        const auto p = PathSteps::OnLine(begin, end, row.start, row.end, row.step);
        ASSERT_EQ(p.has_value(), row.x.has_value());
        if (p) {
            EXPECT_EQ(p->x, *row.x);
            EXPECT_EQ(p->y, 0.0f);
        }
    }
    // In space, every coordinate by the same fraction.
    const auto p = PathSteps::OnLine(At(1, 2, 3), At(5, -2, 7), 0, 5, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 3.0f);
    EXPECT_EQ(p->y, 0.0f);
    EXPECT_EQ(p->z, 5.0f);
}

TEST(PathSteps, CircleTurnsOnceFromItsFirstPointInTheFlat) {
    // Centre (1, 2), first point to the upper right at (4, 5) with z 4; eight angle steps in the window
    // 0..9.
    const Position centre = At(1, 2, 0), first = At(4, 5, 4);
    const double a0 = std::atan(1.0);
    for (int16_t step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        const auto p = PathSteps::OnCircle(centre, first, 3, 0, 9, step);
        ASSERT_TRUE(p);
        const double theta = a0 + step * (6.2832 / 8);
        EXPECT_NEAR(p->x, 1 + 3 * std::cos(theta), 1e-4);
        EXPECT_NEAR(p->y, 2 + 3 * std::sin(theta), 1e-4);
        EXPECT_EQ(p->z, 0.0f);
    }
    const auto last = PathSteps::OnCircle(centre, first, 3, 0, 9, 8);
    EXPECT_NEAR(last->x, 1 + 3 / std::sqrt(2.0), 1e-4) << "back on the first point's direction";
    EXPECT_NEAR(last->y, 2 + 3 / std::sqrt(2.0), 1e-4);
    for (const auto [start, end, step] : {std::array<int16_t, 3>{0, 9, 0}, {0, 9, 9}, {3, 4, 3}, {3, 4, 4}, {3, 3, 3}})
        EXPECT_FALSE(PathSteps::OnCircle(centre, first, 3, start, end, step)) << start << ".." << end << " at " << step;
}

TEST(PathSteps, CurveTakesTheSampleOfTheStepInsideTheWindowBothEndsIncluded) {
    const std::vector<std::array<float, 3>> samples = {{0, 0, 5}, {1, 1, 5}, {2, 0.12345f, 5}, {3, 9, 5}};
    const struct {
        int16_t step;
        std::optional<float> x;
    } rows[] = {{1, std::nullopt}, {2, 0.0f}, {3, 1.0f}, {4, std::nullopt} /* undefined */, {5, 3.0f},
                {6, std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        const auto p = PathSteps::OnCurve(samples, 2, 5, row.step);
        ASSERT_EQ(p.has_value(), row.x.has_value());
        if (p) {
            EXPECT_EQ(p->x, *row.x);
            EXPECT_EQ(p->z, 0.0f);
        }
    }
    EXPECT_FALSE(PathSteps::OnCurve(samples, 0, 10, 7)) << "past the samples";
}

TEST(ColourBlend, StartAndEndColoursOutsideTheWindowAndComponentsRoundedHalfToEvenInside) {
    constexpr int32_t red = 0x0000FF, blue = 0xFF0000;
    const struct {
        int32_t from, to;
        int16_t start, end, step;
        int32_t colour;
    } rows[] = {
        {red, blue, 0, 10, -1, red},
        {red, blue, 0, 10, 0, red},
        {red, blue, 0, 10, 1, 0x1A00E6},  // 229.5 → 230 and 25.5 → 26: away from the odd neighbour
        {red, blue, 0, 10, 5, 0x800080},  // 127.5 → 128 both
        {red, blue, 0, 10, 10, blue},
        {red, blue, 0, 10, 11, blue},
        {red, blue, 4, 4, 4, red},  // an empty window divides by nothing
        {0x000000, 0x000001, 0, 2, 1, 0x000000},  // red 0.5 → 0
        {0x000000, 0x000300, 0, 6, 5, 0x000200},  // green 2.5 → 2
        {0x000000, 0x030000, 0, 6, 5, 0x020000},  // blue 2.5 → 2
        {0x808080, 0x808080, 0, 7, 3, 0x808080},
        {0xFFFFFF, 0x000000, 0, 255, 1, 0xFEFEFE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to) + " at " + std::to_string(row.step));
        EXPECT_EQ(ColourBlend::At(row.from, row.to, row.start, row.end, row.step), row.colour);
    }
    EXPECT_EQ(ColourBlend::FromSingle(16777215.0f), 16777215);
    EXPECT_EQ(ColourBlend::FromSingle(2.5f), 2);
    EXPECT_EQ(ColourBlend::FromSingle(NAN), 0);
    EXPECT_EQ(ColourBlend::FromSingle(1e30f), 0);
}

// A player of 10 steps, one run; the animations are attached by the tests.
class PathAndColourSteps : public ConstructionTest {
protected:
    void SetUp() override {
        player = Doc().gPlayers.Add("AC0100", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(RunMode::Normal), 0,
                                     {}, "AC0100");
        player->Steps = 10;
        player->RunTimes = 4000;
        player->Step = -1;  // where Start puts a run forward; no timer runs here
    }

    std::shared_ptr<CAnimation> Attach(AnimationKind kind, const std::string& para1, std::vector<std::string> objects,
                                       float from = 0, float to = 1) {
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0" + std::to_string(101 + player->AniNum);
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(kind);
        a->TimeFrom = from;
        a->TimeTo = to;
        a->Para1 = para1;
        a->Para2 = std::move(objects);
        a->Steps = player->Steps;
        player->AppendAnimation(a);
        a->Init();
        return a;
    }
    // A (0, 0), B (radius, 0), the circle CR0003 about A through B, and PT0004 lying on it at (0, radius).
    static void PointOnACircle(float radius) {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", radius, 0, 0, "B");
        AddCircle("CR0003", "PT0001", "PT0002");
        AddOnCircle("PT0004", "CR0003", static_cast<float>(M_PI / 2));
    }
    // One tick, then an undo push (the Debug build checks every record it writes).
    void Tick() {
        player->Step1();
        DocumentIO::PushUndo();
    }
    // The records of the points, lines, circles and polygons, as they stand.
    static std::string Figures() {
        const DocumentContainer& doc = Doc();
        std::string records;
        for (const auto& p : doc.gPoints) records += p->Save();
        for (const auto& line : doc.gLines) records += line->Save();
        for (const auto& circle : doc.gCircles) records += circle->Save();
        for (const auto& region : doc.gRegions) records += region->Save();
        return records;
    }
    // Every object's own record, as it stands.
    static std::string Records() {
        std::string records;
        DocumentIO::ForEachWrittenCollection(Doc(), [&](const auto& collection) {
            for (const auto& object : collection) records += object->Save();
        });
        return records;
    }

    std::shared_ptr<CPlayer> player;
};

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// P runs along the segment AB from (0, 0) to (9, 0); the middle M of P and C (0, 4) and the segment
// PC built on P follow it at every step.
TEST_F(PathAndColourSteps, APointOnASegmentCarriesTheMiddleAndTheSegmentBuiltOnIt) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 9, 0, 0, "B");
    AddLine("LN0003", "PT0001", "PT0002");
    const auto p = AddPoint("PT0004", -3, 2, 0, "P");
    AddPoint("PT0005", 0, 4, 0, "C");
    const auto pc = AddLine("LN0006", "PT0004", "PT0005");
    SelectPoints({"PT0004", "PT0005"});
    PointConstructions::MiddlePoint();
    SelectNothing();
    const auto m = PointWithID("PT0007");
    ASSERT_TRUE(m);
    const auto a = Attach(AnimationKind::PointOnPath, "PT0004", {"LN0003"});
    EXPECT_EQ(a->Start.ID, "PT0004");
    EXPECT_EQ(a->Start.InitX, -3.0f);
    EXPECT_TRUE(a->Points.empty()) << "a point on a path collects nothing";
    for (int tick = 0; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        const float x = tick == 0 ? -3.0f : tick == 10 ? 9.0f : static_cast<float>(tick);
        EXPECT_EQ(p->x, x);
        EXPECT_EQ(p->y, tick == 0 ? 2.0f : 0.0f);
        EXPECT_EQ(pc->pBegin->x, p->x);
        EXPECT_EQ(pc->pBegin->y, p->y);
        EXPECT_NEAR(m->x, p->x / 2, 1e-5);
        EXPECT_NEAR(m->y, (p->y + 4) / 2, 1e-5);
    }
}

TEST_F(PathAndColourSteps, APointAroundACircleStandsOnItEveryStepAndEndsWhereItBegan) {
    AddPoint("PT0001", 1, 1, 0);
    AddPoint("PT0002", 3, 1, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    const auto p = AddPoint("PT0004", 0, 0, 2);
    player->Steps = 9;
    Attach(AnimationKind::PointOnPath, "PT0004", {"CR0003"});
    for (int tick = 0; tick <= 8; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        if (tick == 0) continue;
        EXPECT_NEAR(std::hypot(p->x - 1, p->y - 1), 2, 1e-5);
        EXPECT_NEAR(std::atan2(p->y - 1, p->x - 1), std::remainder(tick * 6.2832 / 8, 2 * M_PI), 1e-4);
        EXPECT_EQ(p->z, 0.0f);
    }
    EXPECT_NEAR(p->x, 3, 1e-4);
}

// P lies on the segment AB from (0, 0) to (4, 0), at (1, 0), and is driven around the circle about
// C (1, 3) through D (3, 3), or along the segment CD: every step puts it on its path, off AB (neither
// AB nor the push after the tick takes it back), the middle M of P and W (5, 5) following it. The
// same after the document written mid-run is read back. Sought back to step 0, P stands on AB where
// it began.
TEST_F(PathAndColourSteps, APointLyingOnASegmentDrivenAlongAnotherPathLeavesTheSegment) {
    for (const char* path : {"CR0006", "LN0007"}) {
        SCOPED_TRACE(path);
        Doc().Reset();
        SetUp();
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 4, 0, 0, "B");
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 1, 3, 0, "C");
        AddPoint("PT0005", 3, 3, 0, "D");
        AddCircle("CR0006", "PT0004", "PT0005");
        AddLine("LN0007", "PT0004", "PT0005");
        AddOnLine("PT0008", "LN0003", 0.25f);
        AddPoint("PT0009", 5, 5, 0, "W");
        SelectPoints({"PT0008", "PT0009"});
        PointConstructions::MiddlePoint();
        SelectNothing();
        ASSERT_TRUE(PointWithID("PT0010"));
        player->Steps = 9;
        const auto a = Attach(AnimationKind::PointOnPath, "PT0008", {path});
        DocumentIO::ResetUndo();
        const Position c = At(1, 3, 0), d = At(3, 3, 0);
        const auto expected = [&](int16_t step) {
            return path[0] == 'C' ? PathSteps::OnCircle(c, d, 2, a->StartStep(), a->EndStep(), step)
                                  : PathSteps::OnLine(c, d, a->StartStep(), a->EndStep(), step);
        };
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "read back" : "as made");
            if (reopened) {
                Reopen();
                player = Doc().gPlayers.Item("AC0100");
                player->Step = -1;
            }
            const auto p = PointWithID("PT0008");
            const auto m = PointWithID("PT0010");
            for (int16_t tick = 0; tick <= 8; ++tick) {
                SCOPED_TRACE(tick);
                Tick();
                const std::optional<Position> place = expected(tick);
                ASSERT_EQ(place.has_value(), tick > 0);
                const float x = place ? place->x : 1, y = place ? place->y : 0;
                EXPECT_FLOAT_EQ(p->x, x);
                EXPECT_FLOAT_EQ(p->y, y);
                EXPECT_FLOAT_EQ(m->x, (x + 5) / 2);
                EXPECT_FLOAT_EQ(m->y, (y + 5) / 2);
                if (tick == 4) {
                    DocumentIO::GetUndoVar();
                    EXPECT_FLOAT_EQ(p->y, y) << "writing leaves the point where the run put it";
                }
            }
            PlayerSeek::Seek(*player, 0);
            EXPECT_FLOAT_EQ(p->x, 1) << "back on AB where it began";
            EXPECT_FLOAT_EQ(p->y, 0);
            EXPECT_FLOAT_EQ(m->x, 3);
            EXPECT_FLOAT_EQ(m->y, 2.5f);
        }
    }
}

// P lies on the circle about A (0, 0) through B (2, 0), at (0, 2), and runs around that circle: the
// circle records it where the step puts it, so re-placing the circle keeps it there; the same after
// the document written mid-run is read back, which puts P where it began.
TEST_F(PathAndColourSteps, APointLyingOnTheCircleItRunsAroundMovesWithTheSteps) {
    PointOnACircle(2);
    player->Steps = 9;
    Attach(AnimationKind::PointOnPath, "PT0004", {"CR0003"});
    DocumentIO::ResetUndo();
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "read back" : "as made");
        if (reopened) {
            Reopen();
            player = Doc().gPlayers.Item("AC0100");
            player->Step = -1;
        }
        const auto p = PointWithID("PT0004");
        EXPECT_NEAR(p->x, 0, 1e-4);
        EXPECT_NEAR(p->y, 2, 1e-4);
        for (int tick = 0; tick <= 8; ++tick) {
            SCOPED_TRACE(tick);
            Tick();
            if (tick == 0) continue;
            EXPECT_NEAR(std::atan2(p->y, p->x), std::remainder(tick * 6.2832 / 8, 2 * M_PI), 1e-4);
            EXPECT_NEAR(std::hypot(p->x, p->y), 2, 1e-5);
            const auto lying = Doc().gCircles.Item("CR0003")->StruP(1);
            EXPECT_NEAR(lying->x, p->x, 1e-5) << "the circle records where the point stands";
            EXPECT_NEAR(lying->y, p->y, 1e-5);
            if (tick == 4) {
                DocumentIO::GetUndoVar();
                EXPECT_NEAR(std::atan2(p->y, p->x), std::remainder(4 * 6.2832 / 8, 2 * M_PI), 1e-4)
                    << "writing leaves the point where the run put it";
            }
        }
    }
}

// P lies on the circle about A (0, 0) through B (2, 0), at (0, 2), and runs around it; its player
// stands at step 0. P dragged to (-2, 0) starts the run from there: Undo takes the drag back and
// Redo brings it back; mid-run the text holds P there.
TEST_F(PathAndColourSteps, APointOnAPathMovedAtStepZeroStaysWhereItWasMoved) {
    PointOnACircle(2);
    player->Steps = 9;
    player->AniRunMode = static_cast<int32_t>(RunMode::NormalRepeat);
    player->Step = 0;
    Attach(AnimationKind::PointOnPath, "PT0004", {"CR0003"}, 0, 1);
    DocumentIO::ResetUndo();

    Drag(0, 2, {{-2, 0}});
    DocumentIO::PushUndo();  // as the canvas does at the release

    ExpectAt(*PointWithID("PT0004"), -2, 0, 0, 1e-3f);
    ASSERT_TRUE(DocumentIO::Undo());
    ExpectAt(*PointWithID("PT0004"), 0, 2, 0, 1e-4f);
    ASSERT_TRUE(DocumentIO::Redo());
    ExpectAt(*PointWithID("PT0004"), -2, 0, 0, 1e-3f);
    player = Doc().gPlayers.Item("AC0100");
    player->Step1();
    EXPECT_NEAR(PointWithID("PT0004")->x, std::sqrt(2.0f), 1e-3f) << "the first step puts it an eighth from B";
    Reopen();
    ExpectAt(*PointWithID("PT0004"), -2, 0, 0, 1e-3f);
}

// A window of 300 steps along y = x² over 0..3: no table caps the steps. Step 0 is where the text
// stands: the point stays where it was placed there, as on a line or a circle.
TEST_F(PathAndColourSteps, APointAlongACurveTakesOneSamplePerStepHoweverLongTheWindow) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x^2", "0", "3", 50));
    const auto p = AddPoint("PT0002", 5, 5, 1);
    player->Steps = 300;
    Attach(AnimationKind::PointOnPath, "PT0002", {curve->ID});
    const struct {
        int16_t step;
        float x;
    } rows[] = {{1, 0.01f}, {150, 1.5f}, {299, 2.99f}, {300, 3}};
    player->Step1();
    const std::array<float, 3> atStepZero{p->x, p->y, p->z}, placed{5, 5, 1};
    EXPECT_EQ(atStepZero, placed) << "step 0";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        player->Step = row.step - 1;
        player->Step1();
        EXPECT_NEAR(p->x, row.x, 1e-5);
        EXPECT_NEAR(p->y, row.x * row.x, 1e-4);
        EXPECT_EQ(p->z, 0.0f);
    }
    EXPECT_EQ(curve->StepU, 50) << "the curve keeps its own sampling";
}

TEST_F(PathAndColourSteps, AMissingPointOrPathSkipsTheStep) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 9, 0, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", -3, 2, 0);
    AddArc("AR0005", "PT0001", "PT0002", "PT0004");
    const struct {
        const char* point;
        std::vector<std::string> path;
    } rows[] = {
        {"PT0004", {"LN0099"}}, {"PT0004", {"CR0099"}}, {"PT0004", {"C20099"}}, {"PT0004", {"AR0005"}},
        {"PT0004", {""}},       {"PT0004", {}},         {"PT0099", {"LN0003"}}, {"", {"LN0003"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.point) + " on " + (row.path.empty() ? "nothing" : row.path[0]));
        const auto a = Attach(AnimationKind::PointOnPath, row.point, row.path);
        const std::string before = Figures();
        for (int tick = 0; tick < 3; ++tick) Tick();
        EXPECT_EQ(Figures(), before);
        player->Step = -1;
        player->SetAnis(player->AniNum, nullptr);
        player->AniNum -= 1;
    }
}

// Steps 10 and the window 0.5..0.6: steps 5 to 6, with no step strictly inside. P on the segment and
// Q on the circle stay, and so do the segments built on them.
TEST_F(PathAndColourSteps, AWindowOfOneStepLeavesThePointWhereItIs) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 9, 0, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddCircle("CR0004", "PT0001", "PT0002");
    const auto p = AddPoint("PT0005", -3, 2, 0);
    const auto q = AddPoint("PT0006", 0, 7, 0);
    const auto pq = AddLine("LN0007", "PT0005", "PT0006");
    Attach(AnimationKind::PointOnPath, "PT0005", {"LN0003"}, 0.5f, 0.6f);
    Attach(AnimationKind::PointOnPath, "PT0006", {"CR0004"}, 0.5f, 0.6f);
    for (int tick = 0; tick <= 11; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        EXPECT_EQ(p->x, -3.0f);
        EXPECT_EQ(p->y, 2.0f);
        EXPECT_EQ(q->x, 0.0f);
        EXPECT_EQ(q->y, 7.0f);
        EXPECT_EQ(pq->pBegin->x, -3.0f);
        EXPECT_EQ(pq->pEnd->y, 7.0f);
    }
}

// Red to blue over the window 0..10 on a point, a segment, a circle and a polygon; an arc and a
// curve named with them keep their colour.
TEST_F(PathAndColourSteps, ColouringBlendsEveryNamedPointLineCircleAndPolygon) {
    const auto a = AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 4, 0, 0);
    AddPoint("PT0003", 0, 3, 0);
    const auto line = AddLine("LN0004", "PT0001", "PT0002");
    const auto circle = AddCircle("CR0005", "PT0003", "PT0001");
    const auto region = AddRegion("RG0006", {"PT0001", "PT0002", "PT0003"});
    const auto arc = AddArc("AR0007", "PT0001", "PT0002", "PT0003");
    arc->GEColor = 0x00FF00;
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "1", 10));
    const int32_t curveColour = curve->LineColor;
    auto colouring = Attach(AnimationKind::Colouring, "", {"PT0001", "LN0004", "CR0005", "RG0006", "AR0007", curve->ID});
    colouring->RangeFrom1 = 0x0000FF;
    colouring->RangeTo1 = 0xFF0000;
    for (int tick = 0; tick <= 11; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        const int32_t expected = ColourBlend::At(0x0000FF, 0xFF0000, 0, 10, static_cast<int16_t>(player->Step));
        EXPECT_EQ(a->ForeColor, expected);
        EXPECT_EQ(line->ForeColor, expected);
        EXPECT_EQ(circle->ForeColor, expected);
        EXPECT_EQ(region->ForeColor, expected);
    }
    EXPECT_EQ(a->ForeColor, 0xFF0000);
    EXPECT_EQ(arc->GEColor, 0x00FF00);
    EXPECT_EQ(curve->LineColor, curveColour);
}

// A colour set by hand, at step 0 or mid-run, on what a colouring colours: at step 0 (after the push,
// or sought back there) the object shows the step-0 colour, the one the text holds and reading gives.
TEST_F(PathAndColourSteps, AColourSetByHandGivesWayToTheStepZeroColour) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 4, 0, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    auto colouring = Attach(AnimationKind::Colouring, "", {"LN0003"});
    colouring->RangeFrom1 = 0x0000FF;
    colouring->RangeTo1 = 0xFF0000;
    player->Step = 0;
    PlayerSeek::Seek(*player, 0);
    DocumentIO::PushUndo();
    for (const int stepped : {0, 3}) {
        SCOPED_TRACE(stepped);
        PlayerSeek::Seek(*player, stepped);
        Doc().changed.Set(line, line->ForeColor, 0x00FF00);  // as the line's dialog sets it
        DocumentIO::PushUndo();
        PlayerSeek::Seek(*player, 0);
        EXPECT_EQ(line->ForeColor, 0x0000FF);
        EXPECT_FALSE(StepZeroWriting::Needed());
    }
}

// Mid-run the written text is the text at step 0 (P where it began, the segment on it, the colours
// at their start), and the open document stays where the run left it.
TEST_F(PathAndColourSteps, WritingMidRunGivesTheStepZeroTextAndChangesNothing) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 9, 0, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    const auto p = AddPoint("PT0004", -3, 2, 0);
    AddPoint("PT0005", 0, 4, 0);
    AddLine("LN0006", "PT0004", "PT0005");
    Attach(AnimationKind::PointOnPath, "PT0004", {"LN0003"});
    auto colouring = Attach(AnimationKind::Colouring, "", {"LN0006", "PT0005"});
    colouring->RangeFrom1 = 0x00FF00;
    colouring->RangeTo1 = 0x0000FF;
    colouring->Update(1);
    const std::string atStart = DocumentIO::GetUndoVar();
    EXPECT_NE(atStart.find("PT0004"), std::string::npos);
    for (int tick = 0; tick < 5; ++tick) Tick();
    ASSERT_EQ(p->x, 4.0f);
    const std::string midRun = Records();
    EXPECT_EQ(DocumentIO::GetUndoVar(), atStart);
    EXPECT_EQ(Records(), midRun);
    EXPECT_EQ(player->anis(1)->Step, 4);
    Tick();
    EXPECT_EQ(p->x, 5.0f) << "the run goes on from where it stood";
    EXPECT_EQ(Doc().gLines.Item("LN0006")->ForeColor, ColourBlend::At(0x00FF00, 0x0000FF, 0, 10, 5));
}

// Mid-run, writing the text computes the note measuring P and the curve and graph naming it at step 0;
// the note's value and caption and every sample are those of the current step again afterwards.
TEST_F(PathAndColourSteps, WritingMidRunLeavesTheNotesAndGraphsOnTheMovedPointsAsTheyWere) {
    struct Row {
        const char* name;
        AnimationKind kind;
    };
    for (const Row& row : {Row{"a translation", AnimationKind::Translation},
                           Row{"a point on a path", AnimationKind::PointOnPath}}) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        SetUp();
        AddPoint("PT0001", 0, 0, 0);
        AddPoint("PT0002", 9, 0, 0);
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 0, 2, 0);
        const auto note = Doc().gNotes.Add("NT0005", 5, 85, 3, "VAR01", kDistanceNote, "PT0001", "PT0004", "", "NT0005");
        const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x*VAR01", "-1", "1", 4));
        CSurface graph = CSurface::Init({"SF0007", "", 2, 3, "x", "y", "x*VAR01", 2, 2, "-1", "1", "0", "1"});
        graph.FunForm = 2;
        const auto surface = Doc().gSurfaces.Add(graph, "SF0007");
        const auto extruded = Doc().gExtrudedSurfaces.Add("SS0008", "Untitled", curve->ID, "0", "0", "1", 30, 30, 5,
                                                          255, 0, 3, 3, 3, "SS0008");
        extruded->GetPoints();
        if (row.kind == AnimationKind::Translation) {
            Attach(AnimationKind::Translation, "", {"PT0004"})->RangeTo1 = 10;
        } else {
            Attach(AnimationKind::PointOnPath, "PT0004", {"LN0003"});
        }
        for (int tick = 0; tick < 4; ++tick) player->Step1();
        const float value = note->Value;
        const std::string caption = note->Caption;
        const auto coordinates = [](const auto& samples) {
            std::vector<float> all;
            for (const auto& p : samples) all.insert(all.end(), {p.x, p.y, p.z});
            return all;
        };
        const std::vector<float> curveSamples = coordinates(curve->Samples().curve);
        const std::vector<float> graphSamples = coordinates(surface->Samples().grid);
        const std::vector<float> extrudedGrid = coordinates(extruded->Grid().grid);
        ASSERT_EQ(curveSamples.size(), 15u);
        ASSERT_EQ(graphSamples.size(), 27u);
        EXPECT_NEAR(curveSamples[13], value, 1e-4) << "the curve at x = 1 reads the note";
        EXPECT_NEAR(graphSamples[20], value, 1e-4) << "so does the graph at x = 1, y = 0";
        ASSERT_FALSE(extrudedGrid.empty());
        EXPECT_NEAR(extrudedGrid[extrudedGrid.size() - 2], value, 1e-4) << "and the curve extruded";
        const float x = Doc().gPoints.Item("PT0004")->x, y = Doc().gPoints.Item("PT0004")->y;
        ASSERT_NEAR(value, std::hypot(x, y), 1e-4);
        ASSERT_NE(value, 2.0f) << "the point stands away from its step-0 place";

        DocumentIO::GetUndoVar();
        EXPECT_EQ(note->Value, value);
        EXPECT_EQ(note->Caption, caption);
        EXPECT_EQ(coordinates(curve->Samples().curve), curveSamples);
        EXPECT_EQ(coordinates(surface->Samples().grid), graphSamples);
        EXPECT_EQ(coordinates(extruded->Grid().grid), extrudedGrid);
        DocumentIO::PushUndo();
        EXPECT_EQ(note->Value, value) << "after a push";
        EXPECT_EQ(coordinates(curve->Samples().curve), curveSamples) << "after a push";
    }
}

// M, the middle of the moved point P and C, carries a sector (apex M, base the circle about A through
// B), a ribbon (between the segment MC and the triangle MAB) and a sphere (about M through B). Mid-run,
// writing the text leaves them as the run drew them, also after a push; the text holds them at step 0,
// so read back they are drawn as before the run.
TEST_F(PathAndColourSteps, WritingMidRunLeavesTheSurfacesOnAFollowerOfTheMovedPointAsTheyWere) {
    struct Drawings {
        CSectorSurface::Drawing sector;
        CRibbonSurface::Drawing ribbon;
        CSphere::Drawing sphere;
        float radius;
        bool operator==(const Drawings&) const = default;
    };
    const auto drawings = [] {
        const DocumentContainer& doc = Doc();
        const auto sphere = doc.gSpheres.Item("SP0012");
        return Drawings{doc.gSectorSurfaces.Item("FA0010")->DrawingNow(), doc.gRibbonSurfaces.Item("RB0011")->DrawingNow(),
                        sphere->DrawingNow(), sphere->R};
    };
    for (const AnimationKind kind : {AnimationKind::Translation, AnimationKind::PointOnPath}) {
        SCOPED_TRACE(kind == AnimationKind::Translation ? "a translation" : "a point on a path");
        Doc().Reset();
        SetUp();
        AddPoint("PT0001", 0, 0, 0);
        AddPoint("PT0002", 9, 0, 0);
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 0, 2, 0, "P");
        AddPoint("PT0005", 0, 4, 3, "C");
        SelectPoints({"PT0004", "PT0005"});
        PointConstructions::MiddlePoint();
        SelectNothing();
        ASSERT_TRUE(PointWithID("PT0006"));
        AddLine("LN0007", "PT0006", "PT0005");
        AddCircle("CR0008", "PT0001", "PT0002");
        AddRegion("RG0009", {"PT0006", "PT0001", "PT0002"});
        Doc().gSectorSurfaces.Add("FA0010", 0, 0.3f, "PT0006", "CR0008", "FA0010")->InitPos();
        Doc().gRibbonSurfaces.Add("RB0011", 0, 0.3f, "LN0007", "RG0009", "RB0011")->InitPos();
        ToolTest::AddSphere("SP0012", "PT0006", "PT0002");
        if (kind == AnimationKind::Translation) Attach(kind, "", {"PT0004"})->RangeTo1 = 10;
        else Attach(kind, "PT0004", {"LN0003"});
        DocumentIO::ResetUndo();
        const Drawings atStart = drawings();
        const std::string text = DocumentIO::GetUndoVar();
        for (int tick = 0; tick < 4; ++tick) player->Step1();
        const Drawings played = drawings();
        ASSERT_NE(played.sector, atStart.sector) << "the run moves the apex";
        ASSERT_NE(played.radius, atStart.radius);

        EXPECT_EQ(DocumentIO::GetUndoVar(), text);
        EXPECT_TRUE(drawings() == played) << "after writing";
        DocumentIO::PushUndo();
        EXPECT_TRUE(drawings() == played) << "after a push";
        Reopen();
        EXPECT_TRUE(drawings() == atStart) << "read back";
    }
}

// C on the circle about A (0, 0) through B (3, 0), at (0, 3), runs around it with a new player; E,
// the middle of C and D (6, -2), traces the circle about (3, -1) of radius 1.5. The trace holds only
// places of the run, never E's place before it, (3, 0.5): every segment is one step of the circle,
// as played and after Save and reopen.
TEST_F(PathAndColourSteps, ALocusOfAPointDrivenAroundACircleHoldsOnlyTheRunsPlaces) {
    constexpr float kRadius = 1.5f;
    const float stepChord = 2 * kRadius * static_cast<float>(std::sin(M_PI / 39));
    const auto expectOnTheCircle = [&](const CLocus& locus) {
        const auto segments = locus.DrawingNow().segments;
        float length = 0;
        for (const auto& s : segments) {
            for (const size_t end : {size_t{0}, size_t{3}})
                EXPECT_NEAR(std::hypot(s[end] - 3, s[end + 1] + 1), kRadius, 1e-4) << s[end] << ' ' << s[end + 1];
            const float d = std::hypot(s[3] - s[0], s[4] - s[1]);
            EXPECT_LT(d, stepChord * 1.01f) << "(" << s[0] << ", " << s[1] << ") to (" << s[3] << ", " << s[4] << ")";
            length += d;
        }
        EXPECT_NEAR(length, 39 * stepChord, 1e-3) << "the whole circle, once";
        for (int32_t k = 0; k <= 40; ++k) {
            if (locus.Held(k)) {
                EXPECT_GT(std::hypot(locus.Slot(k).x - 3, locus.Slot(k).y - 0.5f), 0.01f) << "slot " << k;
            }
        }
    };
    QTemporaryDir folder;
    const std::string path = folder.filePath("locus.qzl").toStdString();
    for (const RunMode mode : {RunMode::ReverseRepeat, RunMode::NormalRepeat, RunMode::Normal}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Doc().Reset();
        SetUp();
        player->AniRunMode = static_cast<int32_t>(mode);
        player->Steps = 40;
        player->Step = mode == RunMode::Normal ? -1 : 0;
        PointOnACircle(3);
        AddPoint("PT0005", 6, -2, 0, "D");
        AddLine("LN0006", "PT0004", "PT0005");
        SelectPoints({"PT0004", "PT0005"});
        PointConstructions::MiddlePoint();
        SelectNothing();
        ASSERT_TRUE(PointWithID("PT0007"));
        EXPECT_NEAR(PointWithID("PT0007")->y, 0.5f, 1e-5);
        Attach(AnimationKind::PointOnPath, "PT0004", {"CR0003"});
        const auto locus = Doc().gLoci.Add("LO0008", 0, 0, {}, "PT0007", player->ID, 0, 0, "", "LO0008");
        locus->ACID = player->ID;
        DocumentIO::ResetUndo();
        for (int tick = 0; tick < 60; ++tick) Tick();
        {
            SCOPED_TRACE("played");
            expectOnTheCircle(*locus);
        }
        const auto played = locus->DrawingNow();
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        SCOPED_TRACE("saved and reopened");
        const auto read = Doc().gLoci.Item("LO0008");
        expectOnTheCircle(*read);
        EXPECT_EQ(read->DrawingNow().segments, played.segments);
    }
}

// P runs along the segment from (0, 0) to (9, 0) over 10 steps, a run that passes step 0 again: step 0
// places no point on a segment, so P stands there where the step before left it, (9, 0) after a run
// forward, (1, 0) after one coming back, and so does slot 0 of P's locus. Read back (undo and redo,
// Save and Open), the locus takes slot 0 from that side of step 0 and draws what the run drew.
TEST_F(PathAndColourSteps, ALocusTakesItsStartFromTheStepBeforeStepZero) {
    const struct {
        RunMode mode;
        float start;  // x of slot 0
    } rows[] = {{RunMode::NormalRepeat, 9}, {RunMode::ReverseRepeat, 1}};
    QTemporaryDir folder;
    const std::string path = folder.filePath("locus.qzl").toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Doc().Reset();
        SetUp();
        player->AniRunMode = static_cast<int32_t>(row.mode);
        player->Step = 0;
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 9, 0, 0, "B");
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 4, 3, 0, "P");
        Attach(AnimationKind::PointOnPath, "PT0004", {"LN0003"});
        const auto locus = Doc().gLoci.Add("LO0005", 0, 0, {}, "PT0004", player->ID, 0, 0, "", "LO0005");
        locus->ACID = player->ID;
        DocumentIO::ResetUndo();
        for (int tick = 0; tick < 25; ++tick) Tick();
        ASSERT_TRUE(locus->Held(0));
        EXPECT_EQ(locus->Slot(0).x, row.start);
        EXPECT_EQ(locus->Slot(0).y, 0.0f);
        const auto played = locus->DrawingNow().segments;
        const auto expectPlayed = [&](const char* when) {
            const auto read = Doc().gLoci.Item("LO0005");
            ASSERT_TRUE(read->Held(0)) << when;
            EXPECT_EQ(read->Slot(0).x, row.start) << when;
            EXPECT_EQ(read->DrawingNow().segments, played) << when;
        };
        VisibilityCommands::ToggleAllLabels();
        DocumentIO::PushUndo();
        ASSERT_TRUE(DocumentIO::Undo());
        expectPlayed("undone");
        ASSERT_TRUE(DocumentIO::Redo());
        expectPlayed("redone");
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        expectPlayed("saved and opened");
    }
}

// Both kinds and white as a colour come back from their records, and read back they write the same.
TEST_F(PathAndColourSteps, RecordsOfBothKindsReadBackExactly) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 9, 0, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", -3, 2, 0);
    Attach(AnimationKind::PointOnPath, "PT0004", {"LN0003"}, 0.25f, 0.75f);
    auto colouring = Attach(AnimationKind::Colouring, "", {"LN0003", "PT0004"});
    colouring->RangeFrom1 = 16777215;
    colouring->RangeTo1 = 0;
    colouring->Note = "LN0003 PT0004 color animation";
    for (int tick = 0; tick < 4; ++tick) Tick();
    const std::string text = DocumentIO::GetUndoVar();
    Reopen();
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    const auto read = Doc().gPlayers.Item("AC0100");
    ASSERT_EQ(read->AniNum, 2);
    const auto path = read->anis(1), colours = read->anis(2);
    EXPECT_EQ(path->Kind(), AnimationKind::PointOnPath);
    EXPECT_EQ(path->Para1, "PT0004");
    EXPECT_EQ(path->Para2, std::vector<std::string>{"LN0003"});
    EXPECT_EQ(path->TimeFrom, 0.25f);
    EXPECT_EQ(path->Start.InitX, -3.0f) << "the point read where it began";
    EXPECT_EQ(colours->Kind(), AnimationKind::Colouring);
    EXPECT_EQ(colours->RangeFrom1, 16777215.0f);
    EXPECT_EQ(colours->Note, "LN0003 PT0004 color animation");
    EXPECT_EQ(Doc().gLines.Item("LN0003")->ForeColor, 16777215);
}

// A point lying on a circle or a segment and driven around the circle or along the segment: a file
// opened, stepped once and saved, a hundred times over, keeps its bytes. The host's record of the
// point is written as it stood at step 0, not worked back from the place the step left; a point its
// host does not name (a file saved after a reading that told of it) is written where it stood.
TEST_F(PathAndColourSteps, OpeningSteppingOnceAndSavingLeavesTheFileAsItWas) {
    const struct {
        const char* name;
        bool onSegment;
        float place;  // the angle on the circle or the fraction of the segment
        const char* path;
        bool named = true;  // the host names the point among its lying points
    } rows[] = {
        {"on the circle, around it", false, 1.5741f, "CR0003"},
        {"on the circle, along the segment", false, 2.2f, "LN0006"},
        {"on the segment, along it", true, 0.25f, "LN0006"},
        {"on the segment, around the circle", true, 0.7f, "CR0003"},
        {"on the circle that does not name it, around it", false, 1.5741f, "CR0003", false},
        {"on the circle that does not name it, along the segment", false, 2.2f, "LN0006", false},
        {"on the segment that does not name it, around the circle", true, 0.7f, "CR0003", false},
    };
    QTemporaryDir folder;
    const std::string path = folder.filePath("driven.qzl").toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        SetUp();
        AddPoint("PT0001", 0.3f, 0.1f, 0);
        AddPoint("PT0002", 2.1f, 0.7f, 0);
        AddCircle("CR0003", "PT0001", "PT0002");
        AddPoint("PT0004", -1.3f, -3.1f, 0);
        AddPoint("PT0005", 3.7f, -2.3f, 0);
        AddLine("LN0006", "PT0004", "PT0005");
        const auto p = row.onSegment ? AddOnLine("PT0007", "LN0006", row.place) : AddOnCircle("PT0007", "CR0003", row.place);
        if (!row.named) {
            if (row.onSegment) Doc().gLines.Item("LN0006")->DropStruP({"PT0007"});
            else Doc().gCircles.Item("CR0003")->DropStruP({"PT0007"});
        }
        Attach(AnimationKind::PointOnPath, "PT0007", {row.path});
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        const float x = PointWithID("PT0007")->x, y = PointWithID("PT0007")->y;
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        const QByteArray first = Bytes(path);
        for (int round = 1; round <= 100; ++round) {
            ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
            Doc().gPlayers.Item("AC0100")->Step1();
            ASSERT_TRUE(DocumentIO::SaveFile(path));
            const QByteArray saved = Bytes(path);
            ASSERT_EQ(saved, first) << "after round " << round << ": "
                                    << FirstDifference(first.mid(4).toStdString(), saved.mid(4).toStdString());
        }
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        EXPECT_EQ(PointWithID("PT0007")->x, x) << "the step-0 place, exactly";
        EXPECT_EQ(PointWithID("PT0007")->y, y);
        EXPECT_NEAR(p->x, x, 1e-4) << "where it was made";
    }
}

}  // namespace
