// What is built on an object follows it whatever changed it: surfaces and sectors on a curve edited
// in its dialog, a surface turned by a running parameter, an intersecting line whose surface went or
// moved, constructions on figures transformed in place (also a circle about a point put back on its
// line, a middle point of a crossing placed after it, moved by a player too), a point moved mid-run
// and the knob taken back to step 0, and intersection placeholders through Show/Hide All Points.
#include "animation/PlayerSeek.h"
#include "animation/PlayerTestSupport.h"
#include "commands/CommandTestSupport.h"
#include "commands/IntersectionCommand.h"
#include "commands/PointConstructions.h"
#include "derived/SweptTestSupport.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "graphs/CurveTestSupport.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "transform/TranslateDialog.h"
#include "window/DeleteCommands.h"
#include "window/FunctionCurveDialog.h"
#include "window/PointPropertiesDialog.h"
#include "window/VisibilityCommands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace CommandTest;

std::array<float, 3> At(const SurfaceSamples::Point& p) { return {p.x, p.y, p.z}; }
std::array<float, 3> At(const Position& p) { return {p.x, p.y, p.z}; }

// Whether the outline passes through the place.
bool PassesThrough(const std::vector<Position>& outline, const std::array<float, 3>& place) {
    for (const Position& p : outline)
        if (std::fabs(p.x - place[0]) < 1e-4f && std::fabs(p.y - place[1]) < 1e-4f && std::fabs(p.z - place[2]) < 1e-4f)
            return true;
    return false;
}

void ExpectNear(const std::array<float, 3>& got, const std::array<float, 3>& expected, const char* what) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << what << " coordinate " << i;
}

class ChangeRebuild : public ConstructionTest {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The translation of the objects in place by (dx, dy), as the dialog's OK runs it.
    static void TranslateItself(std::vector<std::string> objects, float dx, float dy) {
        TranslateDialog dialog;
        dialog.objects = std::move(objects);
        dialog.transformItself = true;
        dialog.generateNew = false;
        dialog.firstValue = std::to_string(dx);
        dialog.secondValue = std::to_string(dy);
        dialog.dz = "0";
        ASSERT_TRUE(dialog.Ok());
    }

    // The point given the coordinates (x, y) in its property dialog.
    static void MoveInItsDialog(const std::string& id, float x, float y) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        PointPropertiesDialog dialog;
        dialog.Form_Load();
        dialog.XText = std::to_string(x);
        dialog.YText = std::to_string(y);
        dialog.Ok();
    }
};

// The curve y = x/2 over 0..2 turned about the z axis, moved along z and seen from the origin as a
// sector: their last profile point is the curve's end, (2, 1, 0), until the dialog makes it y = x.
TEST_F(ChangeRebuild, SurfacesAndSectorsOnACurveFollowItsDialog) {
    derivedtest::BuildParents();
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "0", "2", 4));
    const auto turned = derivedtest::Rotation(Doc().TakeNextID("SR"), "LN0006", curve->ID, "pi", 4);
    const auto moved = derivedtest::Extrusion(Doc().TakeNextID("SS"), curve->ID, "0", "0", "1");
    ASSERT_TRUE(turned->GetPoints());
    ASSERT_TRUE(moved->GetPoints());
    const std::string fanID = Doc().TakeNextID("FA");
    const auto fan = Doc().gSectorSurfaces.Add(fanID, 255, 0.3f, "PT0003", curve->ID, fanID);
    fan->InitPos();
    DocumentIO::ResetUndo();
    const auto lastOf = [](const SweptSurface& s) { return At(s.Grid().Vertex(s.Grid().stepU, 0)); };
    ExpectNear(lastOf(*turned), {2, 1, 0}, "surface of rotation before");
    EXPECT_TRUE(PassesThrough(fan->Profile(), {2, 1, 0})) << "sector before";

    Doc().gEditMode = 1;
    Doc().gEditID = curve->ID;
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "x";
    ASSERT_TRUE(dialog.Ok());

    ExpectNear(lastOf(*Doc().gRotationSurfaces.Item(turned->ID)), {2, 2, 0}, "surface of rotation");
    ExpectNear(lastOf(*Doc().gExtrudedSurfaces.Item(moved->ID)), {2, 2, 0}, "extruded surface");
    EXPECT_TRUE(PassesThrough(Doc().gSectorSurfaces.Item(fanID)->Profile(), {2, 2, 0})) << "sector";
    EXPECT_FALSE(PassesThrough(Doc().gSectorSurfaces.Item(fanID)->Profile(), {2, 1, 0})) << "sector";
}

// A sector from the origin and a ribbon to the circle CR0007, both on a curve that Delete removes:
// each holds nothing afterwards, as its record reads back.
TEST_F(ChangeRebuild, SectorsAndRibbonsOnADeletedCurveHoldNothing) {
    derivedtest::BuildParents();
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "0", "2", 4));
    const std::string fanID = Doc().TakeNextID("FA"), ribbonID = Doc().TakeNextID("RB");
    Doc().gSectorSurfaces.Add(fanID, 255, 0.3f, "PT0003", curve->ID, fanID)->InitPos();
    Doc().gRibbonSurfaces.Add(ribbonID, 255, 0.3f, curve->ID, "CR0007", ribbonID)->InitPos();
    DocumentIO::ResetUndo();
    ASSERT_FALSE(Doc().gSectorSurfaces.Item(fanID)->Profile().empty());
    ASSERT_FALSE(Doc().gRibbonSurfaces.Item(ribbonID)->Profile().empty());

    DocumentQueries::Select(Doc().gSelFunCurves, *curve);
    EditCommands::Delete();

    ASSERT_FALSE(Doc().gFunCurves.Contains(curve->ID));
    ASSERT_TRUE(Doc().gSectorSurfaces.Contains(fanID));
    ASSERT_TRUE(Doc().gRibbonSurfaces.Contains(ribbonID));
    EXPECT_EQ(Doc().gSectorSurfaces.Item(fanID)->PointsNum(), 0) << "sector";
    EXPECT_EQ(Doc().gRibbonSurfaces.Item(ribbonID)->GetRGNum(), 0) << "ribbon";
}

// M halves the segment AB, the circle about M through Q carries P, and a second circle is centred
// on P: moving A in its dialog moves M, the first circle, P and the second circle's centre with it.
TEST_F(ChangeRebuild, AFigureOnAPointLyingOnAMovedFigureFollowsIt) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    SelectTest::AddOnLine("PT0004", "LN0003", 0.5f);
    AddPoint("PT0005", 4, 0);
    AddCircle("CR0006", "PT0004", "PT0005");
    SelectTest::AddOnCircle("PT0007", "CR0006", 0);
    AddPoint("PT0008", 5, 1);
    const auto second = AddCircle("CR0009", "PT0007", "PT0008");
    DocumentIO::ResetUndo();

    MoveInItsDialog("PT0001", 2, 2);

    const auto lying = Doc().gPoints.Item("PT0007");
    ExpectNear(At(*Doc().gPoints.Item("PT0004")), {3, 1, 0}, "middle of AB");
    ExpectNear(At(*lying), {4.4142137f, 1, 0}, "point on the circle");
    ExpectNear(At(*second->StoredPCenter()), At(*lying), "centre of the circle on it");
}

// The segments AB and CD cross at X, and M halves X and E: moving B in its dialog moves X, and M
// with it, though the middle point's pass comes before the crossing's.
TEST_F(ChangeRebuild, AConstructionOnACrossingFollowsIt) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 4);
    AddPoint("PT0003", 0, 4);
    AddPoint("PT0004", 4, 0);
    AddPoint("PT0005", 6, 2);
    AddLine("LN0006", "PT0001", "PT0002");
    AddLine("LN0007", "PT0003", "PT0004");
    SelectTest::AddConstructed("PT0008", PointKind::Intersection, "LN0006", "LN0007");
    const auto middle = SelectTest::AddConstructed("PT0009", PointKind::Middle, "PT0008", "PT0005");
    middle->Para1 = 2;
    middle->Pos = 1;
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentIO::ResetUndo();
    ExpectNear(At(*middle), {4, 2, 0}, "middle before");

    MoveInItsDialog("PT0002", 4, 8);

    ExpectNear(At(*Doc().gPoints.Item("PT0008")), {4.0f / 3, 8.0f / 3, 0}, "crossing");
    ExpectNear(At(*middle), {11.0f / 3, 7.0f / 3, 0}, "middle of the crossing and E");
}

// A segment turned about the z axis by the angle k, a parameter that a player takes from 1 to 3.
TEST_F(ChangeRebuild, ASurfaceTurnedByAParameterFollowsItsPlayer) {
    derivedtest::BuildParents();
    const auto player = PlayerTest::AddPlayer("AC0020", RunMode::Normal, 4);
    PlayerTest::AddParameter(*player, "AN0021", "k", 1, 3);
    Doc().gIDNum = 21;
    const auto turned = derivedtest::Rotation(Doc().TakeNextID("SR"), "LN0006", "LN0005", "k", 4);
    ASSERT_TRUE(turned->GetPoints());

    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        player->Step1();
        CRotationSurface fresh = *turned;
        ASSERT_TRUE(fresh.GetPoints());
        const int32_t u = turned->Grid().stepU, v = turned->Grid().stepV;
        ExpectNear(At(turned->Grid().Vertex(u, v)), At(fresh.Grid().Vertex(u, v)), "last node");
    }
}

// The triangle RG0008 in the plane y = 0 and a triangle across it in the plane x = 1.5.
class CrossingTriangles : public ChangeRebuild {
protected:
    void SetUp() override {
        ChangeRebuild::SetUp();
        derivedtest::BuildParents();
        AddPoint("PT0010", 1.5f, -1, 0.5f);
        AddPoint("PT0011", 1.5f, 1, 0.5f);
        AddPoint("PT0012", 1.5f, 0, 1.5f);
        AddRegion("RG0013", {"PT0010", "PT0011", "PT0012"});
        line_ = Doc().gIntersectionLines.Add("IL0014", 255, "RG0008", "RG0013", "IL0014");
        line_->InitLines();
        DocumentIO::ResetUndo();
        ASSERT_GT(line_->LineNum(), 0);
    }
    std::shared_ptr<CIntersectionLine> line_;
};

TEST_F(CrossingTriangles, AnIntersectingLineHoldsNoSegmentOnceASurfaceIsDeleted) {
    SelectRegion("RG0013");
    EditCommands::Delete();
    ASSERT_TRUE(Doc().gIntersectionLines.Contains("IL0014"));
    EXPECT_EQ(Doc().gIntersectionLines.Item("IL0014")->LineNum(), 0);
}

TEST_F(CrossingTriangles, AnIntersectingLineFollowsASurfaceTransformedInPlace) {
    TranslateItself({"RG0013"}, 0.25f, 0);
    CIntersectionLine fresh = *line_;
    fresh.InitLines();
    ASSERT_EQ(line_->LineNum(), fresh.LineNum());
    for (int32_t i = 1; i <= fresh.LineNum(); ++i) {
        ExpectNear(At(*line_->Lines(i).pBegin), At(*fresh.Lines(i).pBegin), "segment begin");
        EXPECT_NEAR(line_->Lines(i).pBegin->x, 1.75f, 1e-4f);
    }
}

// No record holds an intersecting line's segments: Open, Undo and Redo make them again.
TEST_F(CrossingTriangles, AnIntersectingLineHasItsSegmentsAfterOpenUndoAndRedo) {
    const auto expectSegments = [](const char* when) {
        ASSERT_TRUE(Doc().gIntersectionLines.Contains("IL0014")) << when;
        const auto line = Doc().gIntersectionLines.Item("IL0014");
        CIntersectionLine fresh = *line;
        fresh.InitLines();
        EXPECT_GT(line->LineNum(), 0) << when;
        ASSERT_EQ(line->LineNum(), fresh.LineNum()) << when;
        for (int32_t i = 1; i <= fresh.LineNum(); ++i)
            ExpectNear(At(*line->Lines(i).pEnd), At(*fresh.Lines(i).pEnd), when);
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath("crossing.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    DocumentIO::OpenFile(path);
    expectSegments("after Open");
    MoveInItsDialog("PT0012", 1.5f, 0.5f);
    ASSERT_TRUE(DocumentIO::Undo());
    expectSegments("after Undo");
    ASSERT_TRUE(DocumentIO::Redo());
    expectSegments("after Redo");
}

// A(0, 0), B(4, 0), C(0, 4), D(4, 4) and the segments AD and BC, crossing at (2, 2).
void AddCrossingLines() {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 4);
    AddPoint("PT0004", 4, 4);
    AddLine("LN0005", "PT0001", "PT0004");
    AddLine("LN0006", "PT0002", "PT0003");
    DocumentIO::ResetUndo();
}

// A middle point, a crossing and a circumcentre made by their commands, then their parents moved
// by a translation in place.
TEST_F(ChangeRebuild, ConstructionsFollowATransformationInPlace) {
    AddCrossingLines();
    SelectPoints({"PT0001", "PT0002"});
    PointConstructions::MiddlePoint();
    const auto middle = PointAt(Doc().gPoints.count());
    SelectNothing();
    SelectLine("LN0005");
    SelectLine("LN0006");
    IntersectionCommand::IntersectionPoint();
    const auto crossing = PointAt(Doc().gPoints.count());
    SelectNothing();
    SelectPoints({"PT0001", "PT0002", "PT0003"});
    PointConstructions::TriangleCentrePoint(PointConstructions::TriangleCentre::Circumcentre);
    const auto centre = PointAt(Doc().gPoints.count());
    SelectNothing();
    ExpectNear(At(*middle), {2, 0, 0}, "middle point before");
    ExpectNear(At(*crossing), {2, 2, 0}, "crossing before");
    ExpectNear(At(*centre), {2, 2, 0}, "circumcentre before");

    TranslateItself({"LN0005", "LN0006"}, 1, 2);

    ExpectNear(At(*middle), {3, 2, 0}, "middle point");
    ExpectNear(At(*crossing), {3, 4, 0}, "crossing");
    ExpectNear(At(*centre), {3, 4, 0}, "circumcentre");
}

// The circle about P, which lies on the x axis, through Q, translated in place by (0, 3): P stays
// on its line and the circle is about P where it stays, through Q moved.
TEST_F(ChangeRebuild, ACircleAboutALyingPointFollowsItBackOntoItsLine) {
    AddPoint("PT0001", -5, 0);
    AddPoint("PT0002", 5, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    SelectTest::AddOnLine("PT0004", "LN0003", 0.5f);
    AddPoint("PT0005", 2, 0);
    const auto circle = AddCircle("CR0006", "PT0004", "PT0005");
    DocumentIO::ResetUndo();

    TranslateItself({"CR0006"}, 0, 3);

    const auto centre = PointWithID("PT0004");
    EXPECT_NEAR(centre->y, 0, 1e-4f) << "on its line";
    SelectTest::ExpectAt(*circle->PCenter(), centre->x, centre->y, centre->z, 1e-4f);
    SelectTest::ExpectAt(*circle->PCircleR, 2, 3, 0, 1e-4f);
    const float radius = circle->R();
    DerivationOrder::OfDocument().RederiveAll(false);
    EXPECT_NEAR(circle->R(), radius, 1e-4f) << "a second rebuild moves nothing";
}

// The crossing of AD and BC and the middle point of (-2, 0) and the crossing, made by their
// commands: the crossing is placed by a later pass than the middle point.
struct MiddleOfCrossing {
    std::shared_ptr<Position> crossing, middle;
};

MiddleOfCrossing AddMiddleOfCrossing() {
    AddCrossingLines();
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
    SelectTest::ExpectAt(*made.middle, 0, 1, 0, 1e-4f);
    return made;
}

TEST_F(ChangeRebuild, AMiddlePointFollowsACrossingPlacedAfterIt) {
    const MiddleOfCrossing made = AddMiddleOfCrossing();

    TranslateItself({"LN0005", "LN0006"}, 2, 2);

    SelectTest::ExpectAt(*made.crossing, 4, 4, 0, 1e-4f);
    SelectTest::ExpectAt(*made.middle, 1, 2, 0, 1e-4f);
}

// D goes up by 4 over 4 steps: at step 2 the lines cross at (1.6, 2.4). The text written there
// stands at step 0, the middle point where it started.
TEST_F(ChangeRebuild, AMiddlePointFollowsACrossingThatAPlayerMoves) {
    const MiddleOfCrossing made = AddMiddleOfCrossing();
    const auto player = PlayerTest::AddPlayer("AC0020", RunMode::NormalRepeat, 4);
    PlayerTest::AddTranslation(*player, "AN0021", {"PT0004"}, 0, 4);
    Doc().gIDNum = 21;
    DocumentIO::ResetUndo();

    for (int tick = 0; tick < 2; ++tick) player->Step1();

    SelectTest::ExpectAt(*made.crossing, 1.6f, 2.4f, 0, 1e-4f);
    SelectTest::ExpectAt(*made.middle, -0.2f, 1.2f, 0, 1e-4f);
    const std::string middleID = made.middle->ID;
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar()));
    SelectTest::ExpectAt(*PointWithID(middleID), 0, 1, 0, 1e-4f);
}

// P, translated by (6, 0) over 6 steps, is moved by hand at step 2: the knob taken back to step 0
// puts P where the run started, as a run going back and the document's text do.
TEST_F(ChangeRebuild, AKnobTakenBackToStepZeroPutsAPointMovedMidRunAtTheStart) {
    AddPoint("PT0001", 1, 2);
    const auto player = PlayerTest::AddPlayer("AC0002", RunMode::NormalRepeat, 6);
    PlayerTest::AddTranslation(*player, "AN0003", {"PT0001"}, 6, 0);
    DocumentIO::ResetUndo();
    PlayerSeek::Seek(*player, 2);
    const auto p = PointWithID("PT0001");
    SelectTest::ExpectAt(*p, 3, 2, 0, 1e-4f);
    p->SetCoordinates(4, 5, 0);
    p->UpdateLinked(1, 3, 0, 0);
    DocumentIO::PushUndo();

    PlayerSeek::Seek(*player, 0);

    SelectTest::ExpectAt(*p, 1, 2, 0, 1e-4f);
}

// The segment from (-3, 0) to (1, 0) leaves the circle of radius 2 about the origin once: the second
// crossing is a hidden placeholder at the origin.
TEST_F(ChangeRebuild, ShowHideAllPointsKeepsAPlaceholderHidden) {
    AddPoint("PT0001", -3, 0);
    AddPoint("PT0002", 1, 0);
    AddPoint("PT0003", 0, 0);
    AddPoint("PT0004", 2, 0);
    AddLine("LN0005", "PT0001", "PT0002");
    AddCircle("CR0006", "PT0003", "PT0004");
    DocumentIO::ResetUndo();
    SelectLine("LN0005");
    SelectCircle("CR0006");
    IntersectionCommand::IntersectionPoint();
    SelectNothing();
    std::shared_ptr<Position> placeholder;
    for (const auto& p : Doc().gPoints)
        if (p->ptype == PointKind::Intersection && p->Hide) placeholder = p;
    ASSERT_TRUE(placeholder);

    std::shared_ptr<Position> crossing;
    for (const auto& p : Doc().gPoints)
        if (p->ptype == PointKind::Intersection && !p->Hide) crossing = p;
    ASSERT_TRUE(crossing);

    VisibilityCommands::ToggleAllPoints();
    EXPECT_TRUE(placeholder->Hide) << "hidden with the others";
    EXPECT_TRUE(crossing->Hide) << "the crossing hidden with the others";
    VisibilityCommands::ToggleAllPoints();
    EXPECT_TRUE(placeholder->Hide) << "hidden while the others show";
    EXPECT_FALSE(crossing->Hide);
    EXPECT_FALSE(Doc().gPoints.Item("PT0001")->Hide);
}

}  // namespace
