// What names a note follows the note's value wherever the dependency order places the note: a curve,
// a graph and an extruded surface on a measured distance through a drag of the measured point, undo,
// redo and reopening, a curve on a computed note after undo, redo and reopening, a note on a point
// of a curve that names it, and what names a note left without a value or deleted.
#include "annotations/ComputeDialog.h"
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "document/DialogFields.h"
#include "document/DocumentClearing.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "graphs/CurveTestSupport.h"
#include "scene/VertexPieces.h"
#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"
#include "window/ExtrusionSurfaceDialog.h"
#include "window/FunctionCurveDialog.h"
#include "window/FunctionSurfaceDialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace SelectTest;

class NoteDependents : public SelectFixture {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The curve y(x) over -1..maxU in two steps, made through its dialog.
    static void MakeCurve(const std::string& y, const std::string& maxU = "1") {
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = y;
        dialog.minU = "-1";
        dialog.maxU = maxU;
        dialog.stepsU = "2";
        ASSERT_TRUE(dialog.Ok());
    }

    static void MakeGraph(const std::string& z, const std::string& maxU = "3") {
        FunctionSurfaceDialog dialog;
        dialog.Form_Load();
        dialog.firstExpression = z;  // z = f(x, y)
        dialog.maxU = maxU;
        dialog.stepsU = dialog.stepsV = "2";
        ASSERT_TRUE(dialog.Ok());
    }

    static void Compute(const std::string& name, const std::string& expression) {
        ComputeDialog compute;
        compute.variableName = name;
        compute.expression = expression;
        compute.description = name;
        ASSERT_TRUE(compute.Ok());
    }

    static void MakeExtrusion(const std::string& object, const std::string& dy) {
        ExtrusionSurfaceDialog dialog;
        dialog.Form_Load();
        dialog.Object = object;
        dialog.Dy = dy;
        ASSERT_TRUE(dialog.Ok());
    }

    // A new document: A(-6, -4), B(-2, -4), the segment AB, what more adds, and the distance AB
    // measured as VAR01, with nothing to undo.
    static void MeasureAB(const std::function<void()>& more = {}) {
        Doc().Reset();
        AddPoint("PT0001", -6, -4, 0, "A");
        AddPoint("PT0002", -2, -4, 0, "B");
        AddLine("LN0003", "PT0001", "PT0002");
        if (more) more();
        DocumentIO::ResetUndo();
        DocumentQueries::Select(Doc().gSelPoints, *PointWithID("PT0001"));
        DocumentQueries::Select(Doc().gSelPoints, *PointWithID("PT0002"));
        ASSERT_TRUE(MeasurementCommands::Distance());
        ASSERT_EQ(Doc().gNotes.Item(1)->VarName, "VAR01");
    }

    // The samples of every curve, graph and extruded surface and the values of the notes.
    static std::vector<float> Shown() {
        std::vector<float> values;
        const auto push = [&](const auto& points) {
            for (const auto& p : points) values.insert(values.end(), {p.x, p.y, p.z});
        };
        for (const auto& curve : Doc().gFunCurves) push(curve->Samples().curve);
        for (const auto& graph : Doc().gSurfaces) push(graph->Samples().grid);
        for (const auto& surface : Doc().gExtrudedSurfaces) push(surface->Grid().grid);
        for (const auto& note : Doc().gNotes) values.push_back(note->Value);
        return values;
    }

    // The last of the curve's samples.
    static CurveSample CurveEnd() {
        const auto& rows = Doc().gFunCurves.Item(1)->Samples().curve;
        return rows.empty() ? CurveSample{NAN, NAN, NAN} : rows.back();
    }

    // The document saved and opened again.
    void Reopen() {
        const std::string path = dir_.filePath("notes.qzl").toStdString();
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
    }

    QTemporaryDir dir_;
    RecordingUserInterface ui_;
};

// A(-6, -4), B(-2, -4), the segment AB and the distance AB measured as VAR01 (4); each case builds
// on VAR01 and reads back a number that is VAR01 (x = 1 of y = VAR01*x, z of a graph z = VAR01, the
// extruded segment's far edge at y = -4 + VAR01, c2 = c1 - 1 of the computed c1 = VAR01 + 1, which
// reads c1 as placed in the same pass). Dragging B to (2, -4) makes it 8.
TEST_F(NoteDependents, WhatNamesAMeasuredDistanceFollowsADragUndoRedoAndOpen) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<float()> read;
    };
    const Case cases[] = {
        {"curve", [] { MakeCurve("VAR01*x"); }, [] { return CurveEnd().y; }},
        {"graph", [] { MakeGraph("VAR01"); },
         [] {
             const auto& grid = Doc().gSurfaces.Item(1)->Samples();
             return grid.grid.empty() ? NAN : grid.Vertex(0, 0).z;
         }},
        {"extruded segment", [] { MakeExtrusion("LN0003", "VAR01"); },
         [] {
             const auto& grid = Doc().gExtrudedSurfaces.Item(1)->Grid();
             return grid.grid.empty() ? NAN : grid.Vertex(0, grid.stepV).y + 4;
         }},
        {"computed note on a computed note",
         [] {
             Compute("c1", "VAR01 + 1");
             Compute("c2", "c1 - 1");
         },
         [] {
             for (const auto& note : Doc().gNotes)
                 if (note->VarName == "c2") return note->Value;
             return NAN;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureAB();
        if (HasFatalFailure()) return;
        c.make();
        EXPECT_FLOAT_EQ(c.read(), 4) << "made";

        Drag(-2, -4, {{0, -4}, {2, -4}});
        ASSERT_TRUE(state.changedDocument);
        EXPECT_FLOAT_EQ(c.read(), 8) << "dragging";
        DocumentIO::PushUndo();  // as the canvas does at the release
        ASSERT_FLOAT_EQ(PointWithID("PT0002")->x, 2);
        EXPECT_FLOAT_EQ(Doc().gNotes.Item(1)->Value, 8);
        EXPECT_FLOAT_EQ(c.read(), 8) << "dragged";
        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_FLOAT_EQ(c.read(), 4) << "undone";
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_FLOAT_EQ(c.read(), 8) << "redone";
        Reopen();
        EXPECT_FLOAT_EQ(Doc().gNotes.Item(1)->Value, 8);
        EXPECT_FLOAT_EQ(c.read(), 8) << "reopened";
    }
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages.front().prompt;
}

// Compute v1 = 5 and the curve y = x*v1 over -1..1: its samples are (-1, -5), (0, 0), (1, 5) after
// Undo then Redo, and after Save then Open.
TEST_F(NoteDependents, ACurveOnAComputedNoteKeepsItsSamplesThroughUndoRedoAndOpen) {
    DocumentIO::ResetUndo();
    ComputeDialog compute;
    compute.variableName = "v1";
    compute.expression = "5";
    compute.description = "v";
    ASSERT_TRUE(compute.Ok());
    MakeCurve("x*v1");
    const auto expectSamples = [](const char* when) {
        const auto& rows = Doc().gFunCurves.Item(1)->Samples().curve;
        ASSERT_EQ(rows.size(), 3u) << when;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(rows[i].x, float(i) - 1) << when;
            EXPECT_FLOAT_EQ(rows[i].y, 5 * (float(i) - 1)) << when;
        }
    };
    expectSamples("made");
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_EQ(Doc().gFunCurves.count(), 0);
    ASSERT_TRUE(DocumentIO::Redo());
    expectSamples("undone and redone");
    Reopen();
    expectSamples("reopened");
    EXPECT_TRUE(ui_.messages.empty());
}

// The x of a point on the curve y = x/2 + 0*VAR01, measured as VAR01: the records make a cycle (the
// note, the curve naming it, the point on the curve) that is no fault. Opening the document tells
// nothing and keeps the point on the curve.
TEST_F(NoteDependents, ANoteOnAPointOfACurveThatNamesItOpensTellingNothing) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2+0*VAR01", "-2", "2", 20));
    const std::string onCurve = Doc().TakeNextID("PT");
    const auto point = Doc().gPoints.Add(onCurve, 1, 0.5f, 0, PointKind::OnObject, "", "", 0, onCurve);
    point->AddParent(curve->ID);
    curve->StruP.push_back(point);
    MeasurementCommands::AddNote(kCoordinateXNote, onCurve, "", "");
    DocumentIO::PushUndo();
    ASSERT_EQ(Doc().gNotes.Item(1)->VarName, "VAR01");
    Reopen();
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages.front().prompt;
    const auto read = Doc().gPoints.Item(onCurve);
    EXPECT_EQ(read->Parent(1), curve->ID);
    ASSERT_EQ(Doc().gFunCurves.Item(1)->StruP.size(), 1u);
    EXPECT_NEAR(read->y, read->x / 2, 1e-4f);
    EXPECT_FLOAT_EQ(Doc().gNotes.Item(1)->Value, read->x);
}

// VAR01 measures AB (4); d = 1 / (VAR01 - 2) is 0.5 until B is dragged to (-4, -4), where it has no
// value. Then what names d has none either, live, after Undo and Redo and after Save and Open: the
// computed c = d + 1 reads "undefined" (never "c = 1.00", nor the 1.50 it had), the curve y = d*x
// and the graph z = d draw nothing. Dragging B back gives them their values again.
TEST_F(NoteDependents, WhatNamesANoteWithoutAValueHasNoneUntilTheNoteHasOne) {
    MeasureAB();
    Compute("d", "1 / (VAR01 - 2)");
    Compute("c", "d + 1");
    MakeCurve("d*x");
    MakeGraph("d");
    const auto note = [](const char* name) {
        for (const auto& n : Doc().gNotes)
            if (n->VarName == name) return n;
        return std::shared_ptr<CNote>();
    };
    const auto vertices = [](const auto& object) {
        VertexPieces pieces;
        object->Emit(object->DrawingNow(), pieces);
        size_t count = 0;
        for (const auto& piece : pieces.Pieces()) count += piece.vertices.size();
        return count;
    };
    const auto expectDefined = [&](bool defined, const char* when) {
        SCOPED_TRACE(when);
        NoteValues::UpdateAll();
        const auto c = note("c");
        ASSERT_TRUE(c);
        EXPECT_EQ(c->HasValue(), defined);
        EXPECT_EQ(c->Caption, defined ? "c = 1.50" : "c = undefined");
        EXPECT_EQ(note("d")->HasValue(), defined);
        const auto& curve = Doc().gFunCurves.Item(1);
        const auto& rows = curve->Samples().curve;
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.back().y, defined ? 0.5f : kUndefinedMarker);
        EXPECT_EQ(vertices(curve) > 0, defined);
        EXPECT_EQ(vertices(Doc().gSurfaces.Item(1)) > 0, defined);
    };
    expectDefined(true, "made");
    Drag(-2, -4, {{-3, -4}, {-4, -4}});
    expectDefined(false, "dragging");
    DocumentIO::PushUndo();  // as the canvas does at the release
    expectDefined(false, "dragged");
    ASSERT_TRUE(DocumentIO::Undo());
    expectDefined(true, "undone");
    ASSERT_TRUE(DocumentIO::Redo());
    expectDefined(false, "redone");
    Reopen();
    expectDefined(false, "reopened");
    Drag(-4, -4, {{-3, -4}, {-2, -4}});
    expectDefined(true, "dragged back");
    DocumentIO::PushUndo();
    Reopen();
    expectDefined(true, "dragged back, reopened");
    for (const auto& message : ui_.messages)
        EXPECT_EQ(message.prompt.find("c:"), std::string::npos) << "c tells nothing: " << message.prompt;
}

// A box of a dialog whose expression names a note without a value is refused naming the note, not
// with the evaluator's "Overflow.": d = 1 / (VAR01 - 4) has none while AB is 4, and c = d + 1 none
// either; each box names the first such note it reads. An extrusion by such a note says so too.
TEST_F(NoteDependents, ABoxNamingANoteWithoutAValueIsRefusedNamingTheNote) {
    MeasureAB();
    Compute("d", "1 / (VAR01 - 4)");
    Compute("c", "d + 1");
    NoteValues::UpdateAll();
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const struct {
        const char* what;
        std::function<void(FunctionCurveDialog&)> set;
        std::string message;
    } cases[] = {
        {"the range's start", [](FunctionCurveDialog& d) { d.minU = "d"; },
         kIllegal + "\"Min x\": the note \"d\" has no value."},
        {"the range's end, through a computed note", [](FunctionCurveDialog& d) { d.maxU = "2*c"; },
         kIllegal + "\"Max x\": the note \"c\" has no value."},
        {"a polar range, the second name", [](FunctionCurveDialog& d) { d.coordinateIndex = 1, d.maxU = "VAR01 + d"; },
         kIllegal + "\"Max a\": the note \"d\" has no value."},
        {"an integral bound", [](FunctionCurveDialog& d) { d.showIntegral = true, d.integralFrom = "c - 1"; },
         kIllegal + "\"Integration From\": the note \"c\" has no value."},
        {"a length bound", [](FunctionCurveDialog& d) { d.lengthTo = "d"; },
         kIllegal + "\"Length To\": the note \"d\" has no value."},
        {"a tangent's place",
         [](FunctionCurveDialog& d) {
             d.tangent.check = d.tangentPositions.expression = true;
             d.tangentPositions.expressionText = "d/2";
         },
         kIllegal + "\"Tangent Position Expression\": the note \"d\" has no value."},
    };
    DocumentIO::ResetUndo();
    const std::string text = DocumentIO::GetUndoVar();
    // The program runs with the evaluator's messages on (which say "Overflow."), the document tests
    // with them off.
    for (const bool showErrors : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Doc().gShowErr = showErrors;
            ui_.messages.clear();
            FunctionCurveDialog dialog;
            dialog.Form_Load();
            dialog.expression = "x^2";
            c.set(dialog);
            EXPECT_FALSE(dialog.Ok());
            ASSERT_EQ(ui_.messages.size(), 1u);
            EXPECT_EQ(ui_.messages[0].prompt, c.message);
            EXPECT_EQ(DocumentIO::GetUndoVar(), text);
        }
    // An extrusion tells why it made no surface.
    ui_.messages.clear();
    ExtrusionSurfaceDialog extrusion;
    extrusion.Form_Load();
    extrusion.Object = "LN0003";
    extrusion.Dy = "3*d";
    EXPECT_FALSE(extrusion.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Dy does not give a number: the note \"d\" has no value.");
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
}

// x = x^2 + 1 names its own variable, which has no value before the note is computed: the note gets
// none, the same through redraws and after Save and Open (it read its last value, 1 at the push, 2
// after a redraw, 1 again opened), and is told once as an expression naming what is not known. The
// same for X = x^2 + 1: names are read without case.
TEST_F(NoteDependents, AComputedNoteNamingItselfGetsNoValueLiveOrOpened) {
    for (const char* name : {"x", "X"}) {
        SCOPED_TRACE(name);
        Doc().Reset();
        ui_.messages.clear();
        DocumentIO::ResetUndo();
        Compute(name, "x^2 + 1");
        NoteValues::UpdateAll();
        NoteValues::UpdateAll();
        const std::string undefined = std::string(name) + " = undefined";
        const auto live = Doc().gNotes.Item(1);
        EXPECT_FALSE(live->HasValue()) << live->Value;
        EXPECT_EQ(live->Caption, undefined);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt.rfind(std::string(name) + ": The expression is invalid: character 1", 0), 0u)
            << ui_.messages[0].prompt;
        Reopen();
        NoteValues::UpdateAll();
        EXPECT_FALSE(Doc().gNotes.Item(1)->HasValue());
        EXPECT_EQ(Doc().gNotes.Item(1)->Caption, undefined);
    }
}

// A(-6, -4), B(-2, -4), the segment AB measured as VAR01 (4), a segment CD, and what names VAR01.
// Deleting B leaves VAR01 without a value (and c = 8 / VAR01 too); deleting the note leaves the
// name naming nothing.
// After the Delete, its Undo, its Redo, and a Cut and Paste, what names VAR01 shows what the
// document saved and opened again shows: never samples of the value VAR01 had, which no record
// holds, nor samples the Delete left as they were.
TEST_F(NoteDependents, WhatNamesADeletedOrUndefinedNoteShowsWhatReopeningShows) {
    const struct {
        const char* what;
        std::function<void()> make;
    } dependents[] = {
        {"curve whose range ends at it", [] { MakeCurve("x", "VAR01"); }},
        {"graph whose range ends at it", [] { MakeGraph("x", "VAR01"); }},
        {"graph z = VAR01", [] { MakeGraph("VAR01"); }},
        {"segment extruded by it", [] { MakeExtrusion("LN0006", "VAR01"); }},
        {"curve on a computed note dividing by it",
         [] {
             Compute("c", "8 / VAR01");
             MakeCurve("c*x");
         }},
        {"extrusion of a curve naming it",
         [] {
             MakeCurve("VAR01*x");
             MakeExtrusion(Doc().gFunCurves.Item(1)->ID, "1");
         }},
    };
    const struct {
        const char* what;
        std::function<void()> select;
    } removals[] = {
        {"the measured point", [] { DocumentQueries::Select(Doc().gSelPoints, *PointWithID("PT0002")); }},
        {"the note", [] { DocumentQueries::Select(Doc().gSelNotes, *Doc().gNotes.Item(1)); }},
    };
    const struct {
        const char* what;
        std::function<void()> run;
    } sequences[] = {
        {"deleted", [] { EditCommands::Delete(); }},
        {"deleted, undone",
         [] {
             EditCommands::Delete();
             ASSERT_TRUE(DocumentIO::Undo());
         }},
        {"deleted, undone, redone",
         [] {
             EditCommands::Delete();
             ASSERT_TRUE(DocumentIO::Undo());
             ASSERT_TRUE(DocumentIO::Redo());
         }},
        {"cut, pasted",
         [] {
             const std::string copied = EditCommands::CopyText();
             EditCommands::Delete();
             EditCommands::Paste(copied);  // a point comes back under a new ID; a note pastes nothing
         }},
    };
    for (const auto& dependent : dependents)
        for (const auto& removal : removals)
            for (const auto& sequence : sequences) {
                SCOPED_TRACE(std::string(dependent.what) + ", " + removal.what + " " + sequence.what);
                MeasureAB([] {
                    AddPoint("PT0004", 0, 2, 0, "C");
                    AddPoint("PT0005", 2, 2, 0, "D");
                    AddLine("LN0006", "PT0004", "PT0005");
                });
                if (HasFatalFailure()) return;
                dependent.make();
                DocumentQueries::ClearSelection();
                removal.select();
                sequence.run();
                const std::vector<float> live = Shown();
                Reopen();
                EXPECT_EQ(live, Shown());
            }
}

}  // namespace
