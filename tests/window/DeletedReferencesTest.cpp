// What Delete leaves naming what it took is no damage: a document built by the commands, every object
// another names deleted in turn, saves a file that opens as written (no message, tied to its file,
// unmarked), saves the same bytes again, and measures, draws and places what names the deleted
// object without failing.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/PlayerTestSupport.h"
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteValues.h"
#include "annotations/NoteKind.h"
#include "commands/DerivedSurfaceCommands.h"
#include "commands/FigureConstructions.h"
#include "commands/IntersectionCommand.h"
#include "commands/LineConstructions.h"
#include "commands/PointConstructions.h"
#include "commands/SphereDialog.h"
#include "document/DerivationOrder.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "figures/PointKind.h"
#include "graphs/CurveTestSupport.h"
#include "scene/SceneArrays.h"
#include "tools/CCreateCircle.h"
#include "tools/CCreateLine.h"
#include "tools/CCreatePoint.h"
#include "transform/MirrorDialog.h"
#include "transform/RotateDialog.h"
#include "transform/ScaleDialog.h"
#include "transform/TranslateDialog.h"
#include "window/TranslationAnimationDialog.h"
#include "window/DeleteCommands.h"
#include "window/ExtrusionSurfaceDialog.h"
#include "window/FunctionCurveDialog.h"
#include "window/LocusDialog.h"
#include "window/RotationSurfaceDialog.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a field, without the "@" of a quoted one, is an object's ID: two capitals or a capital and
// a digit, then four digits or more.
std::string IDIn(std::string_view field) {
    if (field.size() >= 2 && field.front() == '@' && field.back() == '@') field = field.substr(1, field.size() - 2);
    if (field.size() < 6 || field[0] < 'A' || field[0] > 'Z') return {};
    if (!((field[1] >= 'A' && field[1] <= 'Z') || (field[1] >= '0' && field[1] <= '9'))) return {};
    if (field.find_first_not_of("0123456789", 2) != std::string_view::npos) return {};
    return std::string(field);
}

// The IDs of the text's records that another record names, in the text's order.
std::vector<std::string> NamedByOthers(const std::string& text) {
    std::set<std::string> records, named;
    std::vector<std::string> ordered;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        const FieldCursor fields(record);
        records.insert(std::string(fields.At(0)));
        for (size_t i = 1; i < fields.Size(); ++i)
            if (const std::string id = IDIn(fields.At(i)); !id.empty() && id != fields.At(0)) named.insert(id);
    }
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        const std::string id(FieldCursor(record).At(0));
        if (named.count(id) && records.count(id)) ordered.push_back(id);
    }
    return ordered;
}

// Selects the object of the ID in the set of its kind.
void SelectID(const std::string& id) {
    DocumentContainer& d = Doc();
    const std::string tag = id.substr(0, 2);
    if (tag == "PT") DocumentQueries::Select(d.gSelPoints, *d.gPoints.Item(id));
    if (tag == "LN") DocumentQueries::Select(d.gSelLines, *d.gLines.Item(id));
    if (tag == "CR") DocumentQueries::Select(d.gSelCircles, *d.gCircles.Item(id));
    if (tag == "AR") DocumentQueries::Select(d.gSelArcs, *d.gArcs.Item(id));
    if (tag == "RG") DocumentQueries::Select(d.gSelRegions, *d.gRegions.Item(id));
    if (tag == "C2") DocumentQueries::Select(d.gSelFunCurves, *d.gFunCurves.Item(id));
    if (tag == "C3" || tag == "SF") DocumentQueries::Select(d.gSelSurfaces, *d.gSurfaces.Item(id));
    if (tag == "SR") DocumentQueries::Select(d.gSelRotationSurfaces, *d.gRotationSurfaces.Item(id));
    if (tag == "SS") DocumentQueries::Select(d.gSelExtrudedSurfaces, *d.gExtrudedSurfaces.Item(id));
    if (tag == "FA") DocumentQueries::Select(d.gSelSectorSurfaces, *d.gSectorSurfaces.Item(id));
    if (tag == "RB") DocumentQueries::Select(d.gSelRibbonSurfaces, *d.gRibbonSurfaces.Item(id));
    if (tag == "SP") DocumentQueries::Select(d.gSelSpheres, *d.gSpheres.Item(id));
    if (tag == "IL") DocumentQueries::Select(d.gSelIntersectionLines, *d.gIntersectionLines.Item(id));
    if (tag == "NT") DocumentQueries::Select(d.gSelNotes, *d.gNotes.Item(id));
    if (tag == "LO") DocumentQueries::Select(d.gSelLoci, *d.gLoci.Item(id));
    if (tag == "AC") {
        const auto p = d.gPlayers.Item(id);
        std::vector<std::shared_ptr<CAnimation>> animations{nullptr};
        for (int32_t j = 1; j <= p->AniNum; ++j) animations.push_back(p->anis(j));
        d.gSelPlayers.Add(p->ID, p->Status, p->PosX, p->PosY, p->AniRunMode, p->AniNum, animations, p->ID);
    }
}

class DeletedReferences : public ConstructionTest {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // A press of the point tool: a free point on empty canvas, a point lying on what is under it.
    std::string Point(float x, float y) {
        CCreatePoint tool{settings_};
        ToolTest::Press(tool, x, y);
        return ToolTest::PointAt(Doc().gPoints.count())->ID;
    }
    std::string Segment(float x1, float y1, float x2, float y2) {
        CCreateLine tool{settings_};
        ToolTest::Press(tool, x1, y1);
        ToolTest::Move(tool, x2, y2);
        ToolTest::Press(tool, x2, y2);
        return Doc().gLines.Item(Doc().gLines.count())->ID;
    }
    std::string Circle(float cx, float cy, float x, float y) {
        CCreateCircle tool{settings_};
        ToolTest::Press(tool, cx, cy);
        ToolTest::Move(tool, x, y);
        ToolTest::Press(tool, x, y);
        const auto circle = Doc().gCircles.Item(Doc().gCircles.count());
        circle->RecordOutline();  // as drawn: a press on it finds it
        return circle->ID;
    }

    // Runs a command on the selection of the IDs; it must make something without a word.
    void Run(std::initializer_list<std::string> selection, const std::function<void()>& command, const char* what) {
        SCOPED_TRACE(what);
        SelectNothing();
        for (const std::string& id : selection) SelectID(id);
        const int32_t ids = Doc().gIDNum;
        ui.messages.clear();
        command();
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_GT(Doc().gIDNum, ids) << "nothing was made";
        SelectNothing();
    }

    // Every command that makes an object naming others, on points, segments and circles the tools make.
    void BuildWithCommands() {
        const std::string a = Point(0, 0), b = Point(6, 0), c = Point(1, 5), d = Point(7, 5), e = Point(-3, 2);
        const std::string ab = Segment(-6, -10, 6, -10), cd = Segment(-6, 12, 6, 13);
        const std::string circle = Circle(0, -8, 0, -5);
        Point(5, -10);  // lying on the segment
        Point(3, -8);   // lying on the circle
        Run({a, b}, PointConstructions::MiddlePoint, "middle point");
        Run({a, b, c}, [] { PointConstructions::TriangleCentrePoint(PointConstructions::TriangleCentre::Barycentre); }, "centroid");
        Run({ab, circle}, IntersectionCommand::IntersectionPoint, "intersection point");
        Run({c, ab}, LineConstructions::PerpendicularToLine, "perpendicular");
        Run({d, ab}, LineConstructions::ParallelLine, "parallel");
        Run({a, c, d}, LineConstructions::AngleBisector, "angle bisector");
        Run({b, d}, LineConstructions::ConnectingLine, "connecting line");
        Run({b, d, c}, FigureConstructions::CircumcircularArc, "arc through three points");
        const std::string arc = Doc().gArcs.Item(Doc().gArcs.count())->ID;
        Run({a, b, c, e}, FigureConstructions::Polygon, "polygon");
        const std::string polygon = Doc().gRegions.Item(Doc().gRegions.count())->ID;
        Run({b, d, c}, FigureConstructions::Polygon, "second polygon");
        const std::string second = Doc().gRegions.Item(Doc().gRegions.count())->ID;
        Run({polygon, second}, DerivedSurfaceCommands::IntersectingLine, "intersecting line");
        Run({a, b}, MeasurementCommands::Distance, "distance");
        Run({a, b, c}, MeasurementCommands::Angle, "angle");
        Run({ab}, [] { MeasurementCommands::SingleObject(kLengthNote); }, "length");
        Run({circle}, [] { MeasurementCommands::SingleObject(kRadiusNote); }, "radius");
        Run({c}, [] { MeasurementCommands::SingleObject(kCoordinatesNote); }, "coordinates");
        Run({e, circle}, DerivedSurfaceCommands::Sector, "sector");
        Run({ab, arc}, DerivedSurfaceCommands::Ribbon, "ribbon");
        Run({}, [&] {
            SphereDialog sphere;
            sphere.centrePoint = e;
            sphere.spherePoint = a;
            EXPECT_TRUE(sphere.Ok());
        }, "sphere");
        Run({}, [&] {
            RotationSurfaceDialog rotation;
            rotation.Form_Load();
            rotation.CentreOrAxis = " " + ab;
            rotation.Object = circle;
            EXPECT_TRUE(rotation.Ok());
        }, "surface of rotation");
        Run({}, [&] {
            ExtrusionSurfaceDialog extrusion;
            extrusion.Form_Load();
            extrusion.Object = cd;
            EXPECT_TRUE(extrusion.Ok());
        }, "extrusion");
        Run({}, [&] {
            TranslateDialog translate;
            translate.ChooseType(MoveType::Vector);
            translate.firstValue = a;
            translate.secondValue = d;
            translate.objects = {c, cd};
            EXPECT_TRUE(translate.Ok());
        }, "translation by a vector");
        Run({}, [&] {
            RotateDialog turn;
            turn.objects = {e, circle};
            turn.centreOrAxis = " " + b;
            turn.transformItself = false;
            turn.generateNew = true;
            EXPECT_TRUE(turn.Ok());
        }, "rotation about a point");
        Run({}, [&] {
            MirrorDialog mirror;
            mirror.objects = {d};
            mirror.centreOrAxis = " " + ab;
            mirror.transformItself = false;
            mirror.generateNew = true;
            EXPECT_TRUE(mirror.Ok());
        }, "reflection in a line");
        Run({}, [&] {
            FunctionCurveDialog curve;
            curve.Form_Load();
            curve.expression = "x/2";
            curve.minU = "-4";
            curve.maxU = "4";
            curve.stepsU = "40";
            EXPECT_TRUE(curve.Ok());
        }, "function curve");
        const auto curve = Doc().gFunCurves.Item(Doc().gFunCurves.count());
        curve->GetPoints();
        const std::string onCurve = Point(-3, -1.5f);
        ASSERT_EQ(Doc().gPoints.Item(onCurve)->ptype, PointKind::OnObject) << "a point lying on the curve";
        Run({}, [&] {
            TranslationAnimationDialog animation;
            animation.Form_Load();
            animation.CreatePlayer();
            animation.objects = {b};
            animation.dx = "1";
            EXPECT_TRUE(animation.Ok());
        }, "translation animation");
        Run({}, [&] {
            LocusDialog locus;
            locus.player = Doc().gPlayers.Item(Doc().gPlayers.count())->ID;
            locus.objects = {onCurve};
            EXPECT_TRUE(locus.Ok());
        }, "locus");
    }

    // The document text with the object deleted, saved and opened: no message, tied to its file,
    // unmodified, and the same bytes when saved again.
    void ExpectDeletedOpensAsWritten(const std::string& text, const std::string& id) {
        ASSERT_TRUE(DocumentIO::OpenUnRe(text));
        SelectNothing();
        SelectID(id);
        EditCommands::Delete();
        ASSERT_TRUE(DocumentIO::SaveFile(path_));
        Doc().Reset();
        ui.messages.clear();

        EXPECT_EQ(DocumentIO::OpenFile(path_), DocumentIO::OpenResult::Opened);
        for (const auto& message : ui.messages) ADD_FAILURE() << message.prompt;
        EXPECT_EQ(Doc().files.path, path_);
        EXPECT_FALSE(Doc().files.modified);
        ASSERT_TRUE(DocumentIO::SaveFile(again_));
        EXPECT_EQ(Bytes(again_), Bytes(path_));
    }

    ToolSettings settings_;
    QTemporaryDir dir_;
    const std::string path_ = dir_.filePath("deleted.qzl").toStdString();
    const std::string again_ = dir_.filePath("again.qzl").toStdString();
};

TEST_F(DeletedReferences, EachObjectNamedDeletedInTurnSavesAFileThatOpensAsWritten) {
    BuildWithCommands();
    ASSERT_FALSE(HasFailure());
    const std::string built = DocumentIO::GetUndoVar();
    const std::vector<std::string> named = NamedByOthers(built);
    ASSERT_GT(named.size(), 20u);
    for (const std::string& id : named) {
        SCOPED_TRACE("deleted " + id);
        ExpectDeletedOpensAsWritten(built, id);
        if (HasFatalFailure()) return;
        // What follows a reference to what is gone finds nothing there and goes on: the notes, the
        // scene's arrays, every object placed again.
        NoteValues::UpdateAll();
        SceneArrays arrays;
        arrays.Rebuild();
        DerivationOrder::OfDocument().RederiveAll(true);
    }
}

// The shipped documents the same way: each object another names deleted in turn, saved and opened.
TEST_F(DeletedReferences, EachShippedDocumentWithAnObjectDeletedOpensAsWritten) {
    QDirIterator it(QStringLiteral(NELVORA_SOURCE_DIR "/share"), {QStringLiteral("*.qzl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int documents = 0;
    while (it.hasNext()) {
        const std::string sample = it.next().toStdString();
        ++documents;
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(sample), DocumentIO::OpenResult::Opened) << sample;
        const std::string opened = DocumentIO::GetUndoVar();
        for (const std::string& id : NamedByOthers(opened)) {
            SCOPED_TRACE(sample + ", deleted " + id);
            ExpectDeletedOpensAsWritten(opened, id);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(documents, 0);
}

// A point lying on a function curve goes with the curve; a lying point deleted leaves the curve
// that stays, which then names no point it does not hold, in the document and in its undo steps.
TEST_F(DeletedReferences, AFunctionCurveTakesItsLyingPointsAndDropsThoseDeleted) {
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "x/2";
    dialog.minU = "-4";
    dialog.maxU = "4";
    dialog.stepsU = "40";
    ASSERT_TRUE(dialog.Ok());
    const auto curve = Doc().gFunCurves.Item(1);
    curve->GetPoints();
    const std::string p = Point(-2, -1), q = Point(2, 1);
    ASSERT_EQ(curve->StruPNum(), 2);
    const std::string text = DocumentIO::GetUndoVar();

    SelectID(p);
    EditCommands::Delete();
    ASSERT_EQ(curve->StruPNum(), 1);
    EXPECT_EQ(curve->StruP[0]->ID, q);
    // The curve's record changed with it: the step recorded is the document, and Undo and Redo give
    // back the curve with and without the point.
    const std::string deleted = DocumentIO::GetUndoVar();
    EXPECT_EQ(Doc().undo.Current().Text(), deleted);
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gFunCurves.Item(1)->StruPNum(), 2);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), deleted);
    EXPECT_EQ(Doc().gFunCurves.Item(1)->StruPNum(), 1);

    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    SelectNothing();
    SelectID(curve->ID);
    EditCommands::Delete();
    EXPECT_EQ(Doc().gFunCurves.count(), 0);
    EXPECT_FALSE(Doc().gPoints.Contains(p));
    EXPECT_FALSE(Doc().gPoints.Contains(q));
}

// y = t·x/2 on the player's parameter t, from 1 to 2, and P on it at (2, 1), recorded. Deleting the
// player takes t: the curve, which reads it by name, and P on it stand as the text written then opens.
TEST_F(DeletedReferences, ACurveOnADeletedParameterStandsAsItsTextOpens) {
    const auto player = PlayerTest::AddPlayer("AC0001", RunMode::Normal, 4);
    PlayerTest::AddParameter(*player, "AN0002", "t", 1, 2);
    Doc().gIDNum = 2;
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "t*x/2", "-4", "4", 16));
    const auto p = Doc().gPoints.Add("PT0004", 2, 1, 0, PointKind::OnObject, "", "", 0, "PT0004");
    p->AddParent(curve->ID);
    curve->StruP.push_back(p);
    Doc().gIDNum = 4;
    DocumentIO::PushUndo();
    ASSERT_EQ((std::array<float, 3>{p->x, p->y, p->z}), (std::array<float, 3>{2, 1, 0}));

    SelectID("AC0001");
    EditCommands::Delete();
    ASSERT_EQ(Doc().gPlayers.count(), 0);
    const std::array<float, 3> live{p->x, p->y, p->z};
    ASSERT_TRUE(DocumentIO::SaveFile(path_));
    Doc().Reset();
    ASSERT_EQ(DocumentIO::OpenFile(path_), DocumentIO::OpenResult::Opened);
    const auto read = Doc().gPoints.Item("PT0004");
    EXPECT_EQ((std::array<float, 3>{read->x, read->y, read->z}), live);
}

// P lies on y = x/2 and a player drives it along y = x/2 + 2, two steps in: it stands off its host.
// Deleting the player, or the animation alone, puts P back onto its host, where the text written then
// opens it.
TEST_F(DeletedReferences, APointAnAnimationCarriedOffItsHostIsOnItOnceTheAnimationGoes) {
    for (const bool wholePlayer : {true, false}) {
        SCOPED_TRACE(wholePlayer ? "the player deleted" : "the animation deleted");
        Doc().Reset();
        const auto host = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 16));
        const auto path = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2+2", "-4", "4", 16));
        const std::string id = Doc().TakeNextID("PT");
        const auto p = Doc().gPoints.Add(id, 1, 0.5f, 0, PointKind::OnObject, "", "", 0, id);
        p->AddParent(host->ID);
        host->StruP.push_back(p);
        const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::Normal, 4);
        auto a = std::make_shared<CAnimation>();
        a->ID = Doc().TakeNextID("AN");
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(AnimationKind::PointOnPath);
        a->TimeTo = 1;
        a->Para1 = id;
        a->Para2 = {path->ID};
        a->Steps = player->Steps;
        player->AppendAnimation(a);
        a->Init();
        DocumentIO::PushUndo();
        player->Step1();
        player->Step1();
        ASSERT_TRUE(p->LeftHost);

        if (wholePlayer)
            SelectID(player->ID);
        else
            a->Selected = true;
        EditCommands::Delete();
        EXPECT_FALSE(p->LeftHost);
        EXPECT_NEAR(p->y, p->x / 2, 1e-4f) << "on its host";
        const std::array<float, 3> live{p->x, p->y, p->z};
        ASSERT_TRUE(DocumentIO::SaveFile(path_));
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(path_), DocumentIO::OpenResult::Opened);
        const auto read = Doc().gPoints.Item(id);
        EXPECT_EQ((std::array<float, 3>{read->x, read->y, read->z}), live);
    }
}

}  // namespace
