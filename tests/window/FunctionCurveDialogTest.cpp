// The function curve dialog's logic: fields refused with their exact messages (the dialog stays open
// and nothing changes), Cancel, an edit that fails keeping the old curve, an edit of a deleted curve,
// the steps and cleaned texts stored, IDs past four digits, and the analyses kept on their curves
// through drags of other points while an edit moves the markers.
#include "document/DialogFields.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "graphs/CurveAnalyses.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"
#include "window/FunctionCurveDialog.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SelectTest;

namespace {

class FunctionCurveDialogTest : public SelectFixture {
protected:
    void SetUp() override { Doc().Reset(); }

    // y = x^3 - 3x on -3..3 with its roots, maximum and minimum marked, made through the dialog.
    std::shared_ptr<CFunCurve> MadeCurve() {
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = "x^3-3*x";
        dialog.minU = "-3";
        dialog.maxU = "3";
        dialog.root.check = dialog.maximum.check = dialog.minimum.check = true;
        EXPECT_TRUE(dialog.Ok());
        return Doc().gFunCurves.Item(Doc().gFunCurves.count());
    }

    static void Edit(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
    }

    static std::vector<std::shared_ptr<Position>> Markers() {
        std::vector<std::shared_ptr<Position>> found;
        for (const auto& p : Doc().gPoints)
            if (p->ptype == PointKind::Auxiliary) found.push_back(p);
        return found;
    }

    RecordingUserInterface ui_;
};

TEST_F(FunctionCurveDialogTest, BadFieldsGetTheirMessageAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(FunctionCurveDialog&)> set;
        const char* message;
    };
    const std::vector<Case> cases = {
        // An empty or blank expression box is named (cleaning would read it as "0"); another box
        // cleaning leaves empty is not.
        {"blank expression", [](FunctionCurveDialog& d) { d.expression = "  "; }, "Input y(x) please."},
        {"empty expression", [](FunctionCurveDialog& d) { d.expression = ""; }, "Input y(x) please."},
        {"empty polar expression", [](FunctionCurveDialog& d) { d.coordinateIndex = 1, d.expression = ""; },
         "Input r(a) please."},
        {"empty implicit expression", [](FunctionCurveDialog& d) { d.formIndex = 2, d.expression = ""; },
         "Input f(x,y) please."},
        {"empty steps (not cleaned)", [](FunctionCurveDialog& d) { d.stepsU = ""; }, "Input Steps x please."},
        {"parametric without y(u)", [](FunctionCurveDialog& d) { d.formIndex = 1, d.secondExpression = "  "; },
         "Input y(u) please."},
        // The form switched to parametric keeps y(x) = sin(x) as x(u) and leaves y(u) empty.
        {"parametric with y(u) empty", [](FunctionCurveDialog& d) { d.formIndex = 1, d.secondExpression = ""; },
         "Input y(u) please."},
        {"polar parametric without r(u)",
         [](FunctionCurveDialog& d) { d.coordinateIndex = 1, d.formIndex = 1, d.secondExpression = ""; },
         "Input r(u) please."},
        {"parametric without x(u)", [](FunctionCurveDialog& d) { d.formIndex = 1, d.expression = "", d.secondExpression = "u"; },
         "Input x(u) please."},
        {"inequality without its y range", [](FunctionCurveDialog& d) { d.formIndex = 3, d.maxV = "  "; },
         "Illegal data exist.\n\"Max y\" is empty."},
        {"range reversed", [](FunctionCurveDialog& d) { d.minU = "2", d.maxU = "1"; },
         "Min x must be less than Max x."},
        {"parametric range reversed",
         [](FunctionCurveDialog& d) { d.formIndex = 1, d.secondExpression = "u", d.minU = "2", d.maxU = "1"; },
         "Min u must be less than Max u."},
        {"steps under 1", [](FunctionCurveDialog& d) { d.stepsU = "0.4"; }, "Steps x must be larger than 1."},
        {"steps that are no number", [](FunctionCurveDialog& d) { d.stepsU = "abc"; },
         "Illegal data exist.\n\"Steps x\" is not a number."},
        {"parametric steps under 1",
         [](FunctionCurveDialog& d) { d.formIndex = 1, d.secondExpression = "u", d.stepsU = "0"; },
         "Steps u must be larger than 1."},
        {"steps past their bound", [](FunctionCurveDialog& d) { d.stepsU = "100001"; },
         "Steps x must not be larger than 100000."},
        {"parametric steps past their bound",
         [](FunctionCurveDialog& d) { d.formIndex = 1, d.secondExpression = "u", d.stepsU = "1e9"; },
         "Steps u must not be larger than 100000."},
        {"implicit y range reversed", [](FunctionCurveDialog& d) { d.formIndex = 2, d.minV = "3", d.maxV = "-3"; },
         "Min y must be less than Max y."},
        {"y range not a number", [](FunctionCurveDialog& d) { d.formIndex = 2, d.minV = "-3", d.maxV = "3x"; },
         "Illegal data exist.\n\"Max y\" is not a number."},
        {"integral bound without a value", [](FunctionCurveDialog& d) { d.showIntegral = true, d.integralFrom = "1/0"; },
         "Illegal data exist.\n\"Integration From\" is not a number."},
        {"integral bound of an unknown name", [](FunctionCurveDialog& d) { d.integralTo = "2*k"; },
         "Illegal data exist.\n\"Integration To\": Character 2:  Undefined symbol : 'k'"},
        {"length bound of an unknown name", [](FunctionCurveDialog& d) { d.lengthFrom = "k"; },
         "Illegal data exist.\n\"Length From\": Character 1:  Undefined symbol : 'k'"},
        {"width not a number in range", [](FunctionCurveDialog& d) { d.lineWidthText = "1e12"; },
         "Illegal data exist.\n\"Width\" must be a whole number from -2147483648 to 2147483647."},
        // Every refused box is named, and a number box left empty is refused, not read as 0.
        {"a range of an unknown name", [](FunctionCurveDialog& d) { d.minU = "abc"; },
         "Illegal data exist.\n\"Min x\": Character 1:  Undefined symbol : 'abc'"},
        {"a polar range of an unknown name", [](FunctionCurveDialog& d) { d.coordinateIndex = 1, d.maxU = "2*k"; },
         "Illegal data exist.\n\"Max a\": Character 2:  Undefined symbol : 'k'"},
        {"an empty minimum", [](FunctionCurveDialog& d) { d.minU = " "; }, "Illegal data exist.\n\"Min x\" is empty."},
        {"an empty integral bound", [](FunctionCurveDialog& d) { d.integralFrom = ""; },
         "Illegal data exist.\n\"Integration From\" is empty."},
        {"an empty length bound", [](FunctionCurveDialog& d) { d.lengthTo = ""; },
         "Illegal data exist.\n\"Length To\" is empty."},
        {"an empty width", [](FunctionCurveDialog& d) { d.root.widthText = ""; },
         "Illegal data exist.\n\"Root Size\" is empty."},
        {"a character no expression holds", [](FunctionCurveDialog& d) { d.maxU = "6#"; },
         "Illegal data exist.\n\"Max x\" holds a character an expression cannot."},
        // An expression of a function or name the engine does not know is refused naming its box.
        {"an unknown function", [](FunctionCurveDialog& d) { d.expression = "floor(x)"; },
         "Illegal data exist.\n\"y(x)\": Character 1:  Undefined symbol : 'floor'"},
        {"an unknown polar function", [](FunctionCurveDialog& d) { d.coordinateIndex = 1, d.expression = "2*floor(a)"; },
         "Illegal data exist.\n\"r(a)\": Character 2:  Undefined symbol : 'floor'"},
        {"an unknown name in y(u)",
         [](FunctionCurveDialog& d) { d.formIndex = 1, d.expression = "u", d.secondExpression = "k*u"; },
         "Illegal data exist.\n\"y(u)\": Character 1:  Undefined symbol : 'k'"},
        {"an unknown function in f(x,y)", [](FunctionCurveDialog& d) { d.formIndex = 2, d.expression = "floor(x)-y"; },
         "Illegal data exist.\n\"f(x,y)\": Character 1:  Undefined symbol : 'floor'"},
    };
    DocumentIO::ResetUndo();
    const std::string text = DocumentIO::GetUndoVar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_.messages.clear();
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        c.set(dialog);
        EXPECT_FALSE(dialog.Ok());  // the dialog stays open
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, c.message);
        EXPECT_EQ(DocumentIO::GetUndoVar(), text);
        EXPECT_EQ(Snapshots(), 0u);
    }
}

TEST_F(FunctionCurveDialogTest, OkMakesOneCurveAndOneSnapshotAndCancelChangesNothing) {
    DocumentIO::ResetUndo();
    const auto curve = MadeCurve();
    EXPECT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(Markers().size(), 5u);

    // Cancel: the form closes without OK, whatever was typed.
    const std::string text = DocumentIO::GetUndoVar();
    Edit(curve->ID);
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.expression, "x^3-3*x");
    dialog.expression = "cos(x)";
    dialog.root.check = false;
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    EXPECT_EQ(Snapshots(), 1u);
}

// A tangent placed by an expression: OK keeps its value as the list's one entry, which the snapshot
// and the dialog opened again show.
// The integral's and the length's bounds take what the graph's own range takes: an expression of
// the document's names, stored as its value.
TEST_F(FunctionCurveDialogTest, BoundsAreExpressionsAsTheRangeIs) {
    struct Case {
        const char* from;
        const char* to;
        float fromValue, toValue;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {"0", "pi", 0, pi}, {"-pi/2", "2*pi", -pi / 2, 2 * pi}, {"1.5", "1E+09", 1.5f, 1e9f}, {" pi ", "pi*pi", pi, pi * pi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        Doc().Reset();
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = "sin(x)";
        dialog.minU = "-pi";
        dialog.maxU = "2*pi";
        dialog.showIntegral = dialog.showLength = true;
        dialog.integralFrom = dialog.lengthFrom = c.from;
        dialog.integralTo = dialog.lengthTo = c.to;
        ASSERT_TRUE(dialog.Ok()) << (ui_.messages.empty() ? "" : ui_.messages.back().prompt);
        const auto curve = Doc().gFunCurves.Item(1);
        EXPECT_FLOAT_EQ(curve->IntFrom, c.fromValue);
        EXPECT_FLOAT_EQ(curve->IntTo, c.toValue);
        EXPECT_FLOAT_EQ(curve->LenFrom, c.fromValue);
        EXPECT_FLOAT_EQ(curve->LenTo, c.toValue);
    }
}

TEST_F(FunctionCurveDialogTest, ATangentPlacedByAnExpressionIsListedWithItsValue) {
    DocumentIO::ResetUndo();
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "x^2";
    dialog.minU = "-3";
    dialog.maxU = "3";
    dialog.tangent.check = true;
    dialog.tangentPositions.expression = true;
    dialog.tangentPositions.expressionText = "1+1";
    ASSERT_TRUE(dialog.Ok());
    const auto curve = Doc().gFunCurves.Item(1);
    EXPECT_EQ(curve->QieX, std::vector<float>{2});
    DocumentIO::Undo();
    DocumentIO::Redo();
    Edit(Doc().gFunCurves.Item(1)->ID);
    FunctionCurveDialog again;
    again.Form_Load();
    EXPECT_TRUE(again.tangentPositions.expression);
    EXPECT_EQ(again.tangentPositions.entries, std::vector<std::string>{"2"});
}

// A curvature circle or tangent placed by an expression that gives no value now is refused naming
// its box: the document never holds the undefined marker as a position.
TEST_F(FunctionCurveDialogTest, APositionExpressionWithoutAValueIsRefusedNamingItsBox) {
    struct Case {
        const char* what;
        std::function<void(FunctionCurveDialog&)> set;
        std::string message;  // how the message begins
    };
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const std::vector<Case> cases = {
        {"tangent of an unknown name",
         [](FunctionCurveDialog& d) { d.tangent.check = true, d.tangentPositions.expressionText = "k+1"; },
         kIllegal + "\"Tangent Position Expression\": "},
        {"tangent of no value",
         [](FunctionCurveDialog& d) { d.tangent.check = true, d.tangentPositions.expressionText = "sqrt(0-4)"; },
         kIllegal + "\"Tangent Position Expression\""},
        {"curvature left empty",
         [](FunctionCurveDialog& d) { d.curvature.check = true, d.curvaturePositions.expressionText = ""; },
         kIllegal + "\"Curvature Circle Position Expression\" is empty."},
        {"curvature of no value",
         [](FunctionCurveDialog& d) { d.curvature.check = true, d.curvaturePositions.expressionText = "ln(0)"; },
         kIllegal + "\"Curvature Circle Position Expression\""},
        {"normal of an unknown name",
         [](FunctionCurveDialog& d) { d.normal.check = true, d.normalPositions.expressionText = "k+1"; },
         kIllegal + "\"Normal Position Expression\": "},
        {"normal left empty",
         [](FunctionCurveDialog& d) { d.normal.check = true, d.normalPositions.expressionText = " "; },
         kIllegal + "\"Normal Position Expression\" is empty."},
    };
    DocumentIO::ResetUndo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_.messages.clear();
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = "x^2";
        dialog.tangentPositions.expression = dialog.curvaturePositions.expression = dialog.normalPositions.expression =
            true;
        c.set(dialog);
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt.rfind(c.message, 0), 0u) << ui_.messages[0].prompt;
        EXPECT_EQ(Doc().gFunCurves.count(), 0);
        EXPECT_EQ(Snapshots(), 0u);
    }
    // Unchecked, the expression is not read.
    FunctionCurveDialog unchecked;
    unchecked.Form_Load();
    unchecked.tangentPositions.expression = true;
    unchecked.tangentPositions.expressionText = "k+1";
    EXPECT_TRUE(unchecked.Ok());
}

// The value boxes beside the position lists are no part of OK: a refused OK leaves an empty one
// empty, and one holding a value keeps it cleaned.
TEST_F(FunctionCurveDialogTest, ARefusedOkLeavesTheValueBoxesAsTyped) {
    using Frame = FunctionCurveDialog::PositionFrame;
    struct Case {
        const char* typed;
        const char* after;
    };
    for (const Case c : {Case{"", ""}, Case{"  ", "  "}, Case{"1,5", "1.5"}}) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.minU = "abc";
        for (Frame* frame : {&dialog.curvaturePositions, &dialog.tangentPositions, &dialog.normalPositions})
            frame->input = c.typed;
        EXPECT_FALSE(dialog.Ok());
        for (Frame* frame : {&dialog.curvaturePositions, &dialog.tangentPositions, &dialog.normalPositions})
            EXPECT_EQ(frame->input, c.after);
        EXPECT_EQ(Doc().gFunCurves.count(), 0);
    }
}

// An implicit curve is traced on a grid of 90 x 90 steps: once drawn, the curve, its record, its
// snapshot and the dialog all show 90 for both counts. A hidden one and the other forms keep theirs.
TEST_F(FunctionCurveDialogTest, AnImplicitCurveTakesTheStepsOfItsGridOnceDrawn) {
    DocumentIO::ResetUndo();
    FunctionCurveDialog made;
    made.Form_Load();
    made.formIndex = 2;
    made.expression = "x^2+y^2-4";
    made.stepsU = "30";
    ASSERT_TRUE(made.Ok());
    const auto curve = Doc().gFunCurves.Item(1);
    EXPECT_EQ(curve->StepU, 90);
    EXPECT_EQ(curve->StepV, 90);
    EXPECT_NE(DocumentIO::GetUndoVar().find("@x^2+y^2-4@ @@ 90 90 "), std::string::npos) << curve->Save();
    CFunCurve resampled = *curve;  // as reading its record samples it
    resampled.GetPoints();
    EXPECT_EQ(curve->Samples().curve.size(), resampled.Samples().curve.size());
    Edit(curve->ID);
    FunctionCurveDialog shown;
    shown.Form_Load();
    EXPECT_EQ(shown.stepsU, "90");

    struct Case {
        CurveForm form;
        bool hide;
        int32_t steps;  // after the scene's step
    };
    for (const Case& c : {Case{CurveForm::Implicit, false, 90}, Case{CurveForm::Implicit, true, 25},
                          Case{CurveForm::Inequality, false, 25}, Case{CurveForm::Explicit, false, 25}}) {
        auto other = CurveTest::Make(c.form, "x", "x^2+y^2-1", "-2", "2", 25);
        other->StepV = 25;
        other->Hide = c.hide;
        const auto added = CurveTest::AddToDocument(*other);
        CurveAnalyses::Update();
        SCOPED_TRACE(static_cast<int>(c.form));
        EXPECT_EQ(added->StepU, c.steps);
        EXPECT_EQ(added->StepV, c.steps);
    }
}

TEST_F(FunctionCurveDialogTest, AFailedEditKeepsTheOldCurveWithAMessage) {
    const auto curve = MadeCurve();
    DocumentIO::ResetUndo();
    const std::string record = curve->Save(), text = DocumentIO::GetUndoVar();
    const auto samples = curve->Samples().generation;
    Edit(curve->ID);
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "sin(x";
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_FALSE(ui_.messages[0].prompt.empty());
    EXPECT_EQ(curve->Save(), record);
    EXPECT_EQ(curve->Samples().generation, samples);
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_EQ(dialog.EditedID(), curve->ID);  // still bound to its curve

    // Corrected, the same dialog edits the same curve.
    dialog.expression = "x^3-3*x+1";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(curve->ExpressY, "x^3-3*x+1");
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(FunctionCurveDialogTest, DraggingAnotherPointRunsNoAnalysisWhileAnEditMovesTheMarkers) {
    AddPoint("PT0001", 5, 5);
    const auto curve = MadeCurve();
    const auto other = MadeCurve();
    EXPECT_EQ(CurveAnalyses::Update(), 0);  // OK ran each one's analysis already
    const auto before = Markers();
    ASSERT_EQ(before.size(), 10u);
    std::vector<std::string> ids;
    for (const auto& p : before) ids.push_back(p->ID);

    Press(5, 5);
    for (int step = 1; step <= 5; ++step) {
        MoveTo(5 + 0.1f * float(step), 5);
        EXPECT_EQ(CurveAnalyses::Update(), 0);
    }
    Release();
    EXPECT_NEAR(PointWithID("PT0001")->x, 5.5f, 1e-4);
    EXPECT_EQ(Markers(), before);

    // The edit samples again: its markers move, keeping their IDs; the other curve's stay.
    const float rootX = Doc().gPoints.Item(ids[0])->x;
    Edit(curve->ID);
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "x^3-3*x+0.5";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(CurveAnalyses::Update(), 0);
    std::vector<std::string> idsNow;
    for (const auto& p : Markers()) idsNow.push_back(p->ID);
    EXPECT_EQ(idsNow, ids);
    const auto& roots = curve->Analysis().markers;
    EXPECT_EQ(Doc().gPoints.Item(ids[0])->x, roots[0].x);
    EXPECT_NE(Doc().gPoints.Item(ids[0])->x, rootX);
    EXPECT_EQ(Doc().gPoints.Item(ids[5])->x, other->Analysis().markers[0].x);

    // A marker deleted by hand comes back at the next update without a new analysis.
    Doc().gPoints.Remove(ids[1]);
    EXPECT_EQ(CurveAnalyses::Update(), 0);
    EXPECT_EQ(Markers().size(), 10u);
}

// An edit whose curve was deleted meanwhile is refused once with the plain message; the dialog then
// makes a new curve from its fields.
TEST_F(FunctionCurveDialogTest, AnEditOfADeletedCurveTellsSoAndThenMakesANewOne) {
    const auto curve = MadeCurve();
    DocumentIO::ResetUndo();
    Edit(curve->ID);
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "x^2";
    Doc().gFunCurves.Remove(curve->ID);
    const std::string text = DocumentIO::GetUndoVar();
    ui_.messages.clear();
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(ui_.messages[0].style, UserInterface::OkOnly);
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_TRUE(dialog.EditedID().empty());
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    EXPECT_EQ(Snapshots(), 0u);

    ASSERT_TRUE(dialog.Ok());
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    const auto made = Doc().gFunCurves.Item(1);
    EXPECT_NE(made->ID, curve->ID);
    EXPECT_EQ(made->ExpressY, "x^2");
    EXPECT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(Snapshots(), 1u);
}

// The steps box is not cleaned: its leading number is rounded half to even ("1,5" counts as 1); the
// cleaned boxes show a typed "," as "." and blanks dropped, also when a later check refuses.
TEST_F(FunctionCurveDialogTest, StepsAreRoundedAndCleanedBoxesKeepTheirCleanedText) {
    const struct {
        const char* steps;
        int32_t stored;
    } steps[] = {{"1", 1}, {"1.4", 1}, {"2.5", 2}, {"3.5", 4}, {"1,5", 1}, {" 60 ", 60}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.steps);
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.stepsU = c.steps;
        ASSERT_TRUE(dialog.Ok());
        EXPECT_EQ(Doc().gFunCurves.Item(Doc().gFunCurves.count())->StepU, c.stored);
        EXPECT_EQ(dialog.stepsU, c.steps) << "shown as typed";
    }

    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = "0,5 * x";
    dialog.minU = "-1,5";
    dialog.maxU = " 2,25";
    dialog.stepsU = "0,9";
    ui_.messages.clear();
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Steps x must be larger than 1.");
    EXPECT_EQ(dialog.expression, "0.5*x");
    EXPECT_EQ(dialog.minU, "-1.5");
    EXPECT_EQ(dialog.maxU, "2.25");
    EXPECT_EQ(dialog.stepsU, "0,9");
    dialog.stepsU = "10";
    ASSERT_TRUE(dialog.Ok());
    const auto curve = Doc().gFunCurves.Item(Doc().gFunCurves.count());
    EXPECT_EQ(curve->ExpressY, "0.5*x");
    EXPECT_EQ(curve->MinU, "-1.5");
    EXPECT_EQ(curve->MaxU, "2.25");
}

// A new curve's serial is the counter's next value: four digits at least, five past 9999.
TEST_F(FunctionCurveDialogTest, ANewCurveTakesTheNextSerialPastFourDigits) {
    for (const auto& [counter, id] : {std::pair{41, "C20042"}, {9998, "C29999"}, {9999, "C210000"}}) {
        Doc().gIDNum = counter;
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        ASSERT_TRUE(dialog.Ok());
        const auto curve = Doc().gFunCurves.Item(Doc().gFunCurves.count());
        EXPECT_EQ(curve->ID, id);
        EXPECT_TRUE(Doc().gFunCurves.Contains(id));
        EXPECT_NE(DocumentIO::GetUndoVar().find(id), std::string::npos);
    }
}

}  // namespace
