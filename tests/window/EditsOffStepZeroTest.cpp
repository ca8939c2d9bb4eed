// Edits made while a player stands off step 0 or plays: a point lying on a function curve placed by a
// drag (ticks coming between its press, moves and release), a drag of the whole selection or a
// translation stands where it was placed once the player is sought back to step 0, live and in the
// file written; a dynamic point along a curve dragged at step 0 is back there after a run, one whose
// curve a dialog changes mid-run starts on the new curve, and one on a curve its player reshapes is
// at its start at step 0; a locus of a point on a curve that a run moves starts where its reading
// starts it; rounds of ticks, pushes and seeks leave every step-0 place and start as they were.
#include "animation/PlayerSeek.h"
#include "animation/PlayerTestSupport.h"
#include "annotations/NoteKind.h"
#include "commands/CommandTestSupport.h"
#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentLookup.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/SelectAll.h"
#include "graphs/CurveTestSupport.h"
#include "scene/SceneView.h"
#include "tools/SelectTestSupport.h"
#include "transform/TranslateDialog.h"
#include "window/FunctionCurveDialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;
using namespace SelectTest;

std::array<float, 3> PlaceOf(const Position& p) { return {p.x, p.y, p.z}; }

class EditsOffStepZero : public ConstructionTest {
public:

    // A point lying on the curve at (x, y).
    static std::shared_ptr<Position> OnCurve(const CFunCurve& curve, float x, float y) {
        DocumentContainer& doc = Doc();
        const std::string id = doc.TakeNextID("PT");
        const auto point = doc.gPoints.Add(id, x, y, 0, PointKind::OnObject, "", "", 0, id);
        point->AddParent(curve.ID);
        Doc().gFunCurves.Item(curve.ID)->StruP.push_back(point);
        return point;
    }

    // Pressed where the point stands, dragged to (x, y) and released, as the canvas pushes it; with
    // the whole selection when selectAll.
    void DragTo(const Position& p, float x, float y, bool selectAll = false) {
        DocumentQueries::SelectAllOfType(selectAll ? DocumentQueries::kSelectEverything : DocumentQueries::kSelectNothing);
        Press(p.x, p.y);
        MoveTo((p.x + x) / 2, (p.y + y) / 2);
        MoveTo(x, y);
        Release();
        DocumentIO::PushUndo();
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    }

    // The document's text saved and opened as a file in place of the live document.
    void Reopen() {
        const std::string file = folder_.filePath("edited.qzl").toStdString();
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(file, DocumentIO::GetUndoVar(), reason)) << reason;
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(file), DocumentIO::OpenResult::Opened);
    }

    // The point's place in the document's text opened as a file; the live document is lost.
    std::array<float, 3> InTheFile(const std::string& id) {
        Reopen();
        const auto p = DocumentQueries::ElementWithID(Doc().gPoints, id);
        return p ? PlaceOf(*p) : std::array<float, 3>{NAN, NAN, NAN};
    }

protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    QTemporaryDir folder_;
};

void ExpectPlace(const std::array<float, 3>& got, const std::array<float, 3>& expected, const char* what) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << what << ", coordinate " << i;
}

// P lies on y = x/2 at (1, 0.5); the player translates F, which P does not depend on. One tick in, P
// is placed at (2, 1) by each kind of edit: the run's way back to step 0 keeps it there, and so does
// every text written.
TEST_F(EditsOffStepZero, APointOnACurvePlacedMidRunStandsThereAtStepZero) {
    struct Edit {
        const char* name;
        std::function<void(EditsOffStepZero&, Position&)> run;
    };
    const Edit edits[] = {
        {"dragged", [](EditsOffStepZero& t, Position& p) { t.DragTo(p, 2, 1); }},
        {"dragged with the whole selection", [](EditsOffStepZero& t, Position& p) { t.DragTo(p, 2, 1, true); }},
        {"translated by the command",
         [](EditsOffStepZero&, Position& p) {
             TranslateDialog dialog;
             dialog.objects = {p.ID};
             dialog.transformItself = true;
             dialog.generateNew = false;
             dialog.firstValue = "1";
             dialog.secondValue = "0.5";
             dialog.dz = "0";
             ASSERT_TRUE(dialog.Ok());
         }},
    };
    for (const Edit& edit : edits) {
        for (const bool sought : {false, true}) {
            SCOPED_TRACE(std::string(edit.name) + (sought ? ", sought to step 0" : ", written mid-run"));
            Doc().Reset();
            const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 16));
            const auto p = OnCurve(*curve, 1, 0.5f);
            const auto f = AddPoint(Doc().TakeNextID("PT"), 3, 3);
            const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::Normal, 4);
            PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {f->ID}, 4, 0);
            DocumentIO::ResetUndo();

            player->Step1();
            edit.run(*this, *p);
            ExpectPlace(PlaceOf(*p), {2, 1, 0}, "placed");
            if (sought) {
                PlayerSeek::Seek(*player, 0);
                ExpectPlace(PlaceOf(*p), {2, 1, 0}, "live at step 0");
            }
            const std::string id = p->ID;
            ExpectPlace(InTheFile(id), {2, 1, 0}, "read");
        }
    }
}

// The same on y = k·x/2, k from 1 to 2 over the run: P placed one step in stands at step 0 where
// writing puts it, live and read alike.
TEST_F(EditsOffStepZero, APointPlacedOnACurveARunMovesStandsAtStepZeroWhereItsTextPutsIt) {
    const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::Normal, 4);
    PlayerTest::AddParameter(*player, Doc().TakeNextID("AN"), "k", 1, 2);
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "k*x/2", "-4", "4", 16));
    const auto p = OnCurve(*curve, 1, 0.5f);
    DocumentIO::ResetUndo();

    player->Step1();
    DragTo(*p, 2, 1.5f);
    const std::string written = DocumentIO::GetUndoVar();
    PlayerSeek::Seek(*player, 0);
    EXPECT_EQ(DocumentIO::GetUndoVar(), written);
    const std::array<float, 3> live = PlaceOf(*p);
    EXPECT_NEAR(live[1], live[0] / 2, 1e-4f) << "on the step-0 curve";
    EXPECT_GT(live[0], 1.5f) << "near where it was placed";
    const std::string id = p->ID;
    EXPECT_EQ(InTheFile(id), live);
}

// P lies on y = x/2 at its end (-4, -2). The view is narrowed to x from -3.5 while a player without
// animations plays, so that the curve sampled again at its ticks moves P; the view is widened again.
// The text written then is the one written once the player is sought back to step 0, where P stands
// where the run found it.
TEST_F(EditsOffStepZero, APointOnACurveATickMovedIsWrittenWhereStepZeroPutsIt) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 16));
    const auto p = OnCurve(*curve, -4, -2);
    const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::NormalRepeat, 10);
    DocumentIO::ResetUndo();
    SceneView& view = *Doc().sceneView;
    const float wide = view.gMinX;
    ASSERT_LE(wide, -4);

    view.gMinX = -3.5f;
    for (int tick = 0; tick < 3; ++tick) player->Step1();
    ASSERT_GT(p->x, -3.9f) << "the tick placed P on the narrower curve";
    view.gMinX = wide;
    const std::string written = DocumentIO::GetUndoVar();
    PlayerSeek::Seek(*player, 0);

    ExpectPlace(PlaceOf(*p), {-4, -2, 0}, "live at step 0");
    EXPECT_EQ(DocumentIO::GetUndoVar(), written);
}

// A player driving p along the path.
std::shared_ptr<CAnimation> DriveAlong(const std::string& pathID, const Position& p, CPlayer& player) {
    auto path = std::make_shared<CAnimation>();
    path->ID = Doc().TakeNextID("AN");
    path->ACID = player.ID;
    path->AniType = static_cast<int32_t>(AnimationKind::PointOnPath);
    path->TimeTo = 1;
    path->Para1 = p.ID;
    path->Para2 = {pathID};
    path->Steps = player.Steps;
    player.AppendAnimation(path);
    path->Init();
    return path;
}

// y = sin(x) over -6..6 with E on it at x = 1; a player drives D along a circle and plays. E dragged
// along the curve to x = 2.5 while it plays, the ticks coming where each case puts them, stands there
// once the player is paused and sought back to step 0, live and in the file, as it does when dragged
// while the player stands paused.
TEST_F(EditsOffStepZero, APointDraggedWhileThePlayerPlaysStandsThereAtStepZero) {
    struct Ticks {
        const char* name;
        int afterPress, betweenMoves, beforeRelease;
    };
    const Ticks cases[] = {
        {"paused", 0, 0, 0},
        {"a tick between the press and the first move", 1, 0, 0},
        {"ticks between the moves", 0, 2, 0},
        {"a tick between the last move and the release", 0, 0, 1},
        {"ticks everywhere", 2, 1, 2},
    };
    for (const Ticks& ticks : cases) {
        SCOPED_TRACE(ticks.name);
        Doc().Reset();
        const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "-6", "6", 60));
        const auto e = OnCurve(*curve, 1, std::sin(1.0f));
        const auto centre = AddPoint(Doc().TakeNextID("PT"), 0, 4);
        const auto rim = AddPoint(Doc().TakeNextID("PT"), 1.5f, 4);
        const std::string circle = Doc().TakeNextID("CR");
        AddCircle(circle, centre->ID, rim->ID);
        const auto d = AddOnCircle(Doc().TakeNextID("PT"), circle, 0.5f);
        const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::NormalRepeat, 10);
        DriveAlong(circle, *d, *player);
        DocumentIO::ResetUndo();
        const auto tick = [&](int count) {
            for (int i = 0; i < count; ++i) player->Step1();
        };

        player->Start();
        tick(2);
        Press(e->x, e->y);
        tick(ticks.afterPress);
        for (const float x : {1.5f, 2.0f, 2.5f}) {
            MoveTo(x, std::sin(x));
            tick(ticks.betweenMoves);
        }
        tick(ticks.beforeRelease);
        Release();
        DocumentIO::PushUndo();
        const std::array<float, 3> placed = PlaceOf(*e);
        ASSERT_NEAR(placed[0], 2.5f, 0.05f);
        tick(1);
        player->Pause();
        PlayerSeek::Seek(*player, 0);

        ExpectPlace(PlaceOf(*e), placed, "live at step 0");
        const std::string id = e->ID;
        ExpectPlace(InTheFile(id), placed, "read");
    }
}

// A dynamic point along y = sin(x) over -6..6 that lies on the curve, dragged at step 0 to x = -1.1:
// played 9 steps and sought back to step 0 it stands there again, live and read, as on a circle.
TEST_F(EditsOffStepZero, ADynamicPointAlongACurveDraggedAtStepZeroIsThereAfterARun) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "-6", "6", 60));
    const auto p = OnCurve(*curve, 0, 0);
    const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::Normal, 10);
    DriveAlong(curve->ID, *p, *player);
    DocumentIO::ResetUndo();

    DragTo(*p, -1.1f, std::sin(-1.1f));
    const std::array<float, 3> placed = PlaceOf(*p);
    ASSERT_NEAR(placed[0], -1.1f, 0.05f);
    for (int tick = 0; tick < 9; ++tick) player->Step1();
    ASSERT_GT(p->x, 0) << "the run carried it along";
    PlayerSeek::Seek(*player, 0);

    ExpectPlace(PlaceOf(*p), placed, "live at step 0");
    const std::string id = p->ID;
    ExpectPlace(InTheFile(id), placed, "read");
}

// A dynamic point along y = k·x/2, k from 1 to 2 over the run of the same player, lying on the curve
// at (1, 0.5): the run reshapes the curve under it, and once the player is back at step 0, by ticks or
// by a seek, it stands at its start, live and in the file.
TEST_F(EditsOffStepZero, ADynamicPointAlongACurveItsPlayerReshapesIsAtItsStartAtStepZero) {
    for (const bool sought : {false, true}) {
        SCOPED_TRACE(sought ? "sought to step 0" : "ticked round to step 0");
        Doc().Reset();
        const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::NormalRepeat, 4);
        PlayerTest::AddParameter(*player, Doc().TakeNextID("AN"), "k", 1, 2);
        const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "k*x/2", "-4", "4", 16));
        const auto p = OnCurve(*curve, 1, 0.5f);
        DriveAlong(curve->ID, *p, *player);
        DocumentIO::ResetUndo();

        for (int tick = 0; tick < 3; ++tick) player->Step1();
        ASSERT_GT(std::fabs(p->x - 1), 0.1f) << "the run carried it along";
        if (sought)
            PlayerSeek::Seek(*player, 0);
        else
            while (player->Step != 0) player->Step1();

        ExpectPlace(PlaceOf(*p), {1, 0.5f, 0}, "live at step 0");
        const std::string id = p->ID;
        ExpectPlace(InTheFile(id), {1, 0.5f, 0}, "read");
    }
}

// A dynamic point along y = sin(x) that lies on it, three steps into the run when the curve's dialog
// makes it y = sin(x)/2 + 1: sought back to step 0 it stands at its animation's start, on the new
// curve, and the file written then reads it there.
TEST_F(EditsOffStepZero, ADynamicPointAlongACurveItsDialogChangesOffStepZeroStartsOnTheNewCurve) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "-6", "6", 60));
    const auto p = OnCurve(*curve, -2, std::sin(-2.0f));
    const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::Normal, 10);
    const auto path = DriveAlong(curve->ID, *p, *player);
    DocumentIO::ResetUndo();

    for (int tick = 0; tick < 3; ++tick) player->Step1();
    Doc().gEditMode = 1;
    Doc().gEditID = curve->ID;
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "sin(x)/2+1";
    ASSERT_TRUE(dialog.Ok());
    PlayerSeek::Seek(*player, 0);

    const std::array<float, 3> live = PlaceOf(*p);
    EXPECT_NEAR(live[1], std::sin(live[0]) / 2 + 1, 0.01f) << "on the new curve";
    EXPECT_NEAR(live[0], -2, 0.25f) << "near where it started, its foot on the new curve";
    ExpectPlace({path->Start.InitX, path->Start.InitY, path->Start.InitZ}, live, "its start");
    const std::string id = p->ID;
    ExpectPlace(InTheFile(id), live, "read");
}

// Q lies on y = n·x/10, where n is twice |AB| through a computed note, and a player moves B: the
// curve moves under Q at every step. After ticks and a seek back to step 0, the locus of Q starts where
// Q stands and where a reading of the text starts it.
TEST_F(EditsOffStepZero, ALocusOfAPointOnACurveARunMovesStartsWhereItsReadingStartsIt) {
    DocumentContainer& doc = Doc();
    const auto a = AddPoint(doc.TakeNextID("PT"), 0, 0);
    const auto b = AddPoint(doc.TakeNextID("PT"), 3, 0);
    const std::string distance = doc.TakeNextID("NT"), twice = doc.TakeNextID("NT");
    doc.gNotes.Add(distance, 5, 90, 2, "VAR01", kDistanceNote, a->ID, b->ID, "", distance);
    doc.gNotes.Add(twice, 5, 85, 2, "VAR02", kComputedNote, "VAR01*2", "", "", twice);
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "VAR02*x/10", "-4", "4", 16));
    const auto q = OnCurve(*curve, 1, 0.6f);
    const auto player = PlayerTest::AddPlayer(doc.TakeNextID("AC"), RunMode::NormalRepeat, 4);
    PlayerTest::AddTranslation(*player, doc.TakeNextID("AN"), {b->ID}, 1.3f, 0.7f);
    const std::string locusID = doc.TakeNextID("LO");
    doc.gLoci.Add(locusID, 0, 0, {}, q->ID, "", 0, 0, "", locusID)->ACID = player->ID;
    DocumentIO::PushUndo();

    for (int tick = 0; tick < 3; ++tick) player->Step1();
    PlayerSeek::Seek(*player, 0);
    const auto locus = doc.gLoci.Item(locusID);
    ASSERT_TRUE(locus->Held(0));
    const std::array<float, 3> live = PlaceOf(locus->Slot(0));
    ExpectPlace(live, PlaceOf(*q), "the locus starts at Q");
    Reopen();
    const auto read = DocumentQueries::ElementWithID(Doc().gLoci, locusID);
    ASSERT_TRUE(read && read->Held(0));
    EXPECT_EQ(PlaceOf(read->Slot(0)), live);
}

// Every point's place, and where every animation starts each point it moves, as the document stands.
std::vector<std::string> StepZeroState() {
    std::vector<std::string> state;
    const auto place = [](float x, float y, float z) {
        char text[64];
        std::snprintf(text, sizeof text, "(%.9g, %.9g, %.9g)", x, y, z);
        return std::string(text);
    };
    for (const auto& p : Doc().gPoints) state.push_back(p->ID + " at " + place(p->x, p->y, p->z));
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto a = player->anis(i);
            for (const CAnimation::CollectedPoint& c : a->Points)
                state.push_back(a->ID + " starts " + c.ID + " at " + place(c.InitX, c.InitY, c.InitZ));
            if (a->Kind() == AnimationKind::PointOnPath)
                state.push_back(a->ID + " starts " + a->Start.ID + " at " +
                                place(a->Start.InitX, a->Start.InitY, a->Start.InitZ));
        }
    return state;
}

// Free P and E on the circle about C through D. Rounds of ticks of the first player, a push and a seek
// back to step 0 leave every place, every start and the text as they were: a push off step 0 takes
// no place the run gave as a start, whatever other player moves the same points.
TEST_F(EditsOffStepZero, RoundsOfTicksPushesAndSeeksLeaveEveryStepZeroPlace) {
    struct Document {
        const char* name;
        std::function<void()> build;
    };
    const Document documents[] = {
        {"two players translating P and E",
         [] {
             for (const char* id : {"AC0015", "AC0017"}) {
                 const auto player = PlayerTest::AddPlayer(id, RunMode::NormalRepeat, 4);
                 PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {"PT0013", "PT0014"}, 2, -0.7f);
             }
         }},
        {"one player translating P, scaling and driving E along its circle",
         [] {
             const auto player = PlayerTest::AddPlayer("AC0015", RunMode::NormalRepeat, 4);
             PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {"PT0014"}, 2, -0.7f);
             const auto scaling = PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {"CR0012"}, 0, 0);
             scaling->AniType = static_cast<int32_t>(AnimationKind::Scaling);
             scaling->RangeFrom1 = 1;
             scaling->RangeTo1 = 1.5f;
             DriveAlong("CR0012", *Doc().gPoints.Item("PT0013"), *player);
         }},
    };
    for (const Document& document : documents) {
        SCOPED_TRACE(document.name);
        Doc().Reset();
        AddPoint("PT0010", 3, 2);
        AddPoint("PT0011", 5, 2);
        AddCircle("CR0012", "PT0010", "PT0011");
        AddOnCircle("PT0013", "CR0012", 1.0f);
        AddPoint("PT0014", 1.971f, 0.608f);
        Doc().gIDNum = 20;
        document.build();
        DocumentIO::ResetUndo();
        const std::string text = DocumentIO::GetUndoVar();
        const std::vector<std::string> state = StepZeroState();
        const auto player = Doc().gPlayers.Item(1);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            for (int tick = 0; tick < round; ++tick) player->Step1();
            DocumentIO::PushUndo();
            EXPECT_EQ(DocumentIO::GetUndoVar(), text) << "written off step 0";
            PlayerSeek::Seek(*player, 0);
            EXPECT_EQ(StepZeroState(), state);
            EXPECT_EQ(DocumentIO::GetUndoVar(), text);
        }
    }
}

// W and A are free and Z is their middle. An undo step holding Z elsewhere than its parents put it,
// as a step written off step 0 held it (the parents at their step-0 places, Z at its live one), reads
// as the file of that text opens: Z placed again from what the text holds, by undo and redo alike.
TEST_F(EditsOffStepZero, AnUndoStepReadsAsItsFileOpens) {
    AddPoint("PT0001", -3, -3);
    AddPoint("PT0002", 4, 1);
    SelectPoints({"PT0001", "PT0002"});
    PointConstructions::MiddlePoint();
    const auto middle = Doc().gPoints.Item(Doc().gPoints.count());
    const std::string id = middle->ID;
    SelectNothing();
    ExpectPlace(PlaceOf(*middle), {0.5f, -1, 0}, "made");
    const std::string placed = middle->Save();
    middle->SetCoordinates(0.5f, 0.5f, 0);
    const std::string shifted = middle->Save();
    middle->SetCoordinates(0.5f, -1, 0);
    std::string text = DocumentIO::GetUndoVar();
    const size_t at = text.find(placed);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, placed.size(), shifted);

    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    ExpectPlace(PlaceOf(*DocumentQueries::ElementWithID(Doc().gPoints, id)), {0.5f, -1, 0}, "read as undo");
    std::string reason;
    const std::string file = folder_.filePath("step.qzl").toStdString();
    ASSERT_TRUE(DocumentFileFormat::WriteFile(file, text, reason)) << reason;
    Doc().Reset();
    ASSERT_EQ(DocumentIO::OpenFile(file), DocumentIO::OpenResult::Opened);
    ExpectPlace(PlaceOf(*DocumentQueries::ElementWithID(Doc().gPoints, id)), {0.5f, -1, 0}, "opened");
}

}  // namespace
