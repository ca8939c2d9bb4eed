// The function graph dialog's logic.
#include "window/FunctionCurveDialog.h"

#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "common/StepBounds.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "expr/ExpressionText.h"
#include "expr/PostfixProgram.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveAnalyses.h"
#include "graphs/CurveAnalysis.h"
#include "graphs/CurveVariables.h"
#include "graphs/MessageCatcher.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Moves a function curve between the dialog's boxes and the document. Loading fills the boxes from
// the edited curve and remembers its ID. OK then runs a fixed chain: required expressions,
// cleaning of the texts, checks of names and ranges, building a curve, and a trial sampling. Later
// steps rely on the earlier ones, and each refusal ends the chain with the dialog still open. The
// document's curves change after the whole chain has passed, either by adding a curve or by
// copying the definition into the edited one and its selected copy.
constexpr int32_t kFormOfItem[] = {2, 3, 1, 4};


// Works on a copy, so a refused box keeps the text the user typed.
bool CleanWith(bool (*cleaner)(std::string&, std::string&), std::string& box) {
    std::string input = box, output;
    if (!cleaner(input, output)) return false;
    box = output;
    return true;
}

// A whole number from a leading number, halves to even, within a Long.
bool Rounded(const std::string& text, int32_t& value) {
    const double v = std::nearbyint(ShownNumber::LeadingNumber(text));
    // The range is tested while the value is still a double, because casting one that does not fit
    // is undefined.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// A width or size list's text: a whole number within a Long.
bool ReadLook(const std::string& caption, const std::string& text, int32_t& value) {
    return DialogFields::ReadWhole(caption, text, std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max(), value);
}

// A box the cleaner refuses: the character it stopped at is named.
bool RefuseCharacter(const std::string& caption) {
    return DialogFields::RefuseIllegalData("\"" + caption + "\" holds a character an expression cannot.");
}

// A range box holding an expression of the document's names, as sampling evaluates it: its value, or
// a refusal naming the box and why it gives no number: the note without a value it names, else the
// evaluator's reason.
bool RangeValue(const std::string& caption, const std::string& text, float& value) {
    std::string reason, noValue;
    {
        // The inner block ends the catcher before a refusal is raised below, so the refusal is not
        // issued while messages are still being caught.
        MessageCatcher catcher;
        CurveVariables vars;
        Expression expression;
        PreparedExpression prepared;
        // A failed conversion yields the same marker as an undefined value, so one test below
        // covers both.
        const float read = vars.Convert(expression, text, prepared) ? vars.Evaluate(prepared) : kUndefinedMarker;
        if (std::isfinite(read) && read != kUndefinedMarker) {
            value = read;
            return true;
        }
        noValue = vars.NameWithoutValue(prepared);
        reason = catcher.First();
    }
    if (!noValue.empty()) return DialogFields::RefuseIllegalData(DialogFields::NoteWithoutValue(caption, noValue));
    return DialogFields::RefuseIllegalData(reason.empty() ? DialogFields::NotANumber(caption)
                                                          : DialogFields::Says(caption, reason));
}

// A bound box: a number as the box shows one ("1E+09"), else an expression as the graph's range.
bool BoundValue(const std::string& caption, const std::string& text, float& value) {
    // The plain number is tried first; RangeValue, which reports its own refusal, runs when that
    // fails.
    return ShownNumber::ReadSingle(TrimmedText::Blanks(text), value) || RangeValue(caption, text, value);
}

bool RangeGivesNumber(const std::string& caption, const std::string& text) {
    float value = 0;
    return RangeValue(caption, text, value);
}

// An expression box whose text the engine refuses (a name it does not know): refused naming the box
// and the engine's reason, with every name a curve's sampling knows.
bool ExpressionConverts(const std::string& caption, const std::string& text) {
    std::string reason;
    {
        MessageCatcher catcher;
        CurveVariables vars;
        Expression expression;
        PreparedExpression prepared;
        // Conversion alone is tested, with no evaluation. Whether the curve can be sampled over
        // its range is found out later, by the trial in Ok.
        if (vars.Convert(expression, ExpressionText::InsertMultiplySigns(text), prepared)) return true;
        reason = catcher.First();
    }
    return DialogFields::RefuseIllegalData(reason.empty() ? DialogFields::MustBe(caption, "an expression")
                                                          : DialogFields::Says(caption, reason));
}

// An analysis on and placed by an expression: the expression must give a number with the document's
// names as they are, as the analysis evaluates it; refused naming its box otherwise.
bool PositionGivesNumber(const CFunCurve& curve, bool on, CurveAnalysis::Option option, int16_t kind,
                         const std::string& caption, const std::string& text) {
    // Kind 1 is a position given by an expression and 2 a list of entries, as Build sets them. An
    // analysis that is off, uses the list or does not apply to this curve passes unchecked.
    if (!on || kind != 1 || !CurveAnalysis::Applies(curve, option)) return true;
    if (text.empty()) return DialogFields::RefuseIllegalData(DialogFields::Empty(caption));
    return RangeGivesNumber(caption, ExpressionText::InsertMultiplySigns(text));
}

// The reverse of Entries. Order and duplicates are kept.
std::vector<float> Positions(const std::vector<std::string>& entries) {
    std::vector<float> values;
    for (const std::string& e : entries) values.push_back(static_cast<float>(ShownNumber::LeadingNumber(e)));
    return values;
}

std::vector<std::string> Entries(const std::vector<float>& values) {
    std::vector<std::string> entries;
    for (const float v : values) entries.push_back(ShownNumber::Format(v));
    return entries;
}

// The fields the dialog writes into an edited curve: all but its ID, third expression, second step
// count, visibility, selection and lying points.
void CopyEdited(const CFunCurve& from, CFunCurve& to) {
    // The built curve carries none of these values, so the target's own are set aside and put back
    // after the definition is copied.
    const std::string id = to.ID, z = to.ExpressZ;
    const int32_t stepV = to.StepV;
    const bool hide = to.Hide, selected = to.Selected;
    const auto lying = to.StruP;
    to.CopyDefinitionFrom(from);
    to.ID = id, to.ExpressZ = z, to.StepV = stepV, to.Hide = hide, to.Selected = selected, to.StruP = lying;
}

}  // namespace

void FunctionCurveDialog::PositionFrame::Add() {
    // The input is taken as it stands; it becomes a number in Build, through Positions.
    entries.push_back(input);
    input.clear();
}

void FunctionCurveDialog::PositionFrame::Remove() {
    if (selected < 0 || selected >= static_cast<int32_t>(entries.size())) return;
    entries.erase(entries.begin() + selected);
    // Dropping the selection makes a second Remove do nothing instead of deleting the entry that
    // moved up. The index counts from 0, and -1 means none.
    selected = -1;
}

// Clears the list side only; the choice between expression and list and the expression's text
// stay.
void FunctionCurveDialog::PositionFrame::Reset() {
    entries.clear();
    input.clear();
    selected = -1;
}

std::string FunctionCurveDialog::ExpressionCaption() const {
    const bool polar = coordinateIndex == 1;
    switch (formIndex) {
        case 1: return polar ? "a(u)" : "x(u)";
        case 2:
        case 3: return polar ? "f(a,r)" : "f(x,y)";
        // Also serves index -1, an unknown form, in agreement with Ok, which treats it as item 0.
        default: return polar ? "r(a)" : "y(x)";
    }
}

void FunctionCurveDialog::Form_Load() {
    DocumentContainer& doc = Doc();
    // Leaving early keeps the dialog unbound: editedID_ stays as it was and the boxes keep their
    // contents. Mode 0 stands for a new curve, and the "C2" prefix keeps out objects of other
    // kinds.
    if (doc.gEditMode == 0 || doc.gEditID.rfind("C2", 0) != 0) return;
    const auto curve = DocumentQueries::ElementWithID(doc.gFunCurves, doc.gEditID);
    if (!curve) return;
    editedID_ = curve->ID;
    Load(*curve);
}

void FunctionCurveDialog::Load(const CFunCurve& c) {
    lineStyleIndex = c.LineStyle - 1;
    showGraph = c.Show2DCurve;
    name = c.NameS;
    coordinateIndex = c.CoordType - 1;
    // The inverse of kFormOfItem, with slot 0 unused since forms start at 1. Form 3 gives item 1,
    // and kFormOfItem[1] is 3 again. A form outside 1 to 4 gives -1, no item. The two tables must
    // be changed together.
    const int32_t items[] = {-1, 2, 0, 1, 3};
    formIndex = c.FunForm >= 1 && c.FunForm <= 4 ? items[c.FunForm] : -1;
    // A parametric curve keeps its two expressions in ExpressX and ExpressY. The other forms keep
    // their single one in ExpressY, because Build puts the variable's name in ExpressX.
    expression = c.Form() == CurveForm::Parametric ? c.ExpressX : c.ExpressY;
    secondExpression = c.Form() == CurveForm::Parametric ? c.ExpressY : "";
    minU = c.MinU;
    maxU = c.MaxU;
    stepsU = std::to_string(c.StepU);
    minV = ShownNumber::Format(c.MinV);
    maxV = ShownNumber::Format(c.MaxV);
    lineColour = c.LineColor;
    lineWidthText = std::to_string(c.LineWidth);
    if (c.Form() != CurveForm::Explicit) return;
    // List indexes count from 0 and the curve's symbols from 1, hence the subtraction. The line
    // looks have no symbol and pass 1, which becomes index 0 and is not read back by Build.
    const auto look = [](Look& l, bool show, int32_t colour, int32_t width, int32_t symbol) {
        l = {show, colour, std::to_string(width), symbol - 1};
    };
    look(inverse, c.ShowInverse, c.InvColor, c.InvWidth, 1);
    look(derivative, c.ShowDev, c.DevColor, c.DevWidth, 1);
    look(parity, c.ShowJO, c.JOColor, c.JOWidth, 1);
    look(curvature, c.ShowCurvature, c.CurvColor, c.CurvWidth, 1);
    look(tangent, c.ShowTangent, c.QieColor, c.QieWidth, 1);
    look(normal, c.ShowNormal, c.NmlColor, c.NmlWidth, 1);
    look(maximum, c.ShowMax, c.MaxColor, c.MaxSize, c.MaxSymbol);
    look(minimum, c.ShowMin, c.MinColor, c.MinSize, c.MinSymbol);
    look(inflexion, c.ShowInflexion, c.GuaiColor, c.GuaiSize, c.GuaiSymbol);
    look(root, c.ShowRoot, c.RootColor, c.RootSize, c.RootSymbol);
    showIntegral = c.ShowIntegral, integralColour = c.IntColor;
    integralFrom = ShownNumber::Format(c.IntFrom), integralTo = ShownNumber::Format(c.IntTo);
    showLength = c.ShowLength;
    lengthFrom = ShownNumber::Format(c.LenFrom), lengthTo = ShownNumber::Format(c.LenTo);
    // In order: whether the expression is in force, its text, an empty input box, the listed
    // values, and no selected entry.
    curvaturePositions = {c.CurvPosType == 1, c.CurvPosExp, "", Entries(c.CurvX), -1};
    tangentPositions = {c.QiePosType == 1, c.QiePosExp, "", Entries(c.QieX), -1};
    normalPositions = {c.NmlPosType == 1, c.NmlPosExp, "", Entries(c.NmlX), -1};
}

bool FunctionCurveDialog::ExpressionsGiven() const {
    const auto missing = [](const std::string& caption) {
        DialogFields::ShowNote("Input " + caption + " please.");
        return false;
    };
    // Blanks are trimmed first, so a box of spaces counts as empty. This runs before Clean, which
    // would report an empty box with a different message.
    if (TrimmedText::Blanks(expression).empty()) return missing(ExpressionCaption());
    if (ShowsSecondExpression() && TrimmedText::Blanks(secondExpression).empty())
        return missing(SecondExpressionCaption());
    return true;
}

std::string FunctionCurveDialog::RangeCaption(Range range) const {
    const bool polar = coordinateIndex == 1, parametric = formIndex == 1;
    // The parametric test comes first: a polar parametric curve runs over u, a polar curve of
    // another form over a, and the rest over x.
    const char* running = parametric ? "u" : polar ? "a" : "x";
    const char* second = polar ? "r" : "y";
    switch (range) {
        case Range::MinU: return std::string("Min ") + running;
        case Range::MaxU: return std::string("Max ") + running;
        case Range::StepsU: return std::string("Steps ") + running;
        case Range::MinV: return std::string("Min ") + second;
        case Range::MaxV: return std::string("Max ") + second;
    }
    return {};
}

// The cleaner reads an empty box as "0": a number box is named when it is empty instead.
bool FunctionCurveDialog::Clean() {
    using ExpressionText::CleanExpressionText;
    using ExpressionText::CleanNumberText;
    // Cleans the box in place, so the later steps read the cleaned text. When a later box is
    // refused, the boxes before it stay cleaned.
    const auto clean = [](const std::string& caption, std::string& box) {
        if (TrimmedText::Blanks(box).empty())
            return DialogFields::RefuseIllegalData(DialogFields::Empty(caption));
        return CleanWith(CleanExpressionText, box) || RefuseCharacter(caption);
    };
    if (!clean(ExpressionCaption(), expression) || !clean(RangeCaption(Range::MinU), minU) ||
        !clean(RangeCaption(Range::MaxU), maxU))
        return false;
    // Boxes that are not shown are skipped, since the user could not correct what was refused in
    // them.
    if (ShowsSecondExpression() && !clean(SecondExpressionCaption(), secondExpression)) return false;
    if (ShowsSecondRange() && (!clean(RangeCaption(Range::MinV), minV) || !clean(RangeCaption(Range::MaxV), maxV)))
        return false;
    if (AnalysesEnabled()) {
        // A value box left empty stays empty: OK adds nothing from it.
        for (auto [caption, box] : {std::pair{"Curvature Circle Position", &curvaturePositions.input},
                                    {"Tangent Position", &tangentPositions.input},
                                    {"Normal Position", &normalPositions.input}})
            if (!TrimmedText::Blanks(*box).empty() && !CleanWith(CleanNumberText, *box)) return RefuseCharacter(caption);
        if (!clean("Integration From", integralFrom) || !clean("Integration To", integralTo)) return false;
    }
    // Cleaned whatever the form is, because Build reads the length bounds for every form.
    return clean("Length From", lengthFrom) && clean("Length To", lengthTo);
}

bool FunctionCurveDialog::Check(int32_t form) {
    // The numbers are those of kFormOfItem: 2 is explicit, 3 parametric, and 1 and 4 are the forms
    // over two variables, which have a second range in place of a step count.
    const bool parametric = form == 3, explicitForm = form == 2;
    const auto missing = [](const std::string& caption) {
        DialogFields::ShowNote("Input " + caption + " please.");
        return false;
    };
    // Clean leaves the step count alone, so its emptiness has to be caught here.
    if ((parametric || explicitForm) && TrimmedText::Blanks(stepsU).empty()) return missing(RangeCaption(Range::StepsU));
    if (!ExpressionConverts(ExpressionCaption(), expression) ||
        (ShowsSecondExpression() && !ExpressionConverts(SecondExpressionCaption(), secondExpression)))
        return false;
    if (!RangeGivesNumber(RangeCaption(Range::MinU), minU) || !RangeGivesNumber(RangeCaption(Range::MaxU), maxU))
        return false;
    if (ShownNumber::LeadingNumber(maxU) < ShownNumber::LeadingNumber(minU)) {
        DialogFields::ShowNote(parametric ? "Min u must be less than Max u." : "Min x must be less than Max x.");
        return false;
    }
    if (parametric || explicitForm) {
        double steps = 0;
        if (!DialogFields::ReadLeading(RangeCaption(Range::StepsU), stepsU, steps)) return false;
        if (steps < 1) {
            DialogFields::ShowNote(parametric ? "Steps u must be larger than 1." : "Steps x must be larger than 1.");
            return false;
        }
        // Rounded as Build rounds it, so the limit applies to the count that will be used: 0.4
        // above the limit still passes, 0.6 above is refused.
        if (std::nearbyint(steps) > StepBounds::kCurveSteps) {
            DialogFields::ShowNote(StepBounds::Refusal(parametric ? "Steps u" : "Steps x", StepBounds::kCurveSteps));
            return false;
        }
    } else if (ShownNumber::LeadingNumber(maxV) < ShownNumber::LeadingNumber(minV)) {
        DialogFields::ShowNote("Min y must be less than Max y.");
        return false;
    }
    return true;
}

bool FunctionCurveDialog::Build(int32_t form, CFunCurve& c) {
    // Item 0 becomes type 1, item 1 type 2 and any other 0; Load subtracts 1 to get back, so type
    // 0 returns as index -1.
    const int32_t coords = coordinateIndex == 0 ? 1 : coordinateIndex == 1 ? 2 : 0;
    const bool parametric = form == 3, grid = form == 1 || form == 4;
    int32_t steps = 0, width = 0;
    // The forms without a second range keep 0 to 1 here; their hidden boxes are not read.
    float fromV = 0, toV = 1;
    if (!grid && !Rounded(stepsU, steps))
        return DialogFields::RefuseIllegalData(DialogFields::MustBe(RangeCaption(Range::StepsU), "a whole number that fits"));
    if (!ReadLook("Width", lineWidthText, width)) return false;
    if (grid && (!DialogFields::ReadNumber(RangeCaption(Range::MinV), minV, fromV) ||
                 !DialogFields::ReadNumber(RangeCaption(Range::MaxV), maxV, toV)))
        return false;
    const std::string variable = coords == 1 ? "x" : coords == 2 ? "a" : "";
    // For a form that is not parametric the first expression is just the variable, so an explicit
    // curve y = f(x) is stored as the pair "x" and f(x).
    c = *CFunCurve::Init(0, name, 0, coords, parametric ? expression : variable,
                         parametric ? secondExpression : expression, "", steps, grid ? 0 : 1,
                         TrimmedText::Blanks(minU), TrimmedText::Blanks(maxU), fromV, toV, lineColour, width);
    c.FunForm = form;
    c.Show2DCurve = showGraph;
    c.LineStyle = lineStyleIndex + 1;
    // Fills the switch and the colour, and returns whether the width could be read. The width is
    // read even when the analysis is off, so an unreadable one refuses OK there too.
    const auto look = [](const char* tab, const Look& l, bool& show, int32_t& colour, int32_t& width) {
        show = l.check;
        colour = l.colour;
        return ReadLook(std::string(tab) + " Width", l.widthText, width);
    };
    const auto mark = [](const char* tab, const Look& l, bool& show, int32_t& colour, int32_t& size, int32_t& symbol) {
        show = l.check;
        colour = l.colour;
        symbol = l.symbolIndex + 1;
        return ReadLook(std::string(tab) + " Size", l.widthText, size);
    };
    // Stops at the first unreadable width or size, so one box is reported at a time. The curve is
    // then partly filled, which does no harm because Ok drops it.
    if (!look("Inverse", inverse, c.ShowInverse, c.InvColor, c.InvWidth) ||
        !look("Derivative", derivative, c.ShowDev, c.DevColor, c.DevWidth) ||
        !look("Parity", parity, c.ShowJO, c.JOColor, c.JOWidth) ||
        !look("Curvature", curvature, c.ShowCurvature, c.CurvColor, c.CurvWidth) ||
        !look("Tangent", tangent, c.ShowTangent, c.QieColor, c.QieWidth) ||
        !look("Normal", normal, c.ShowNormal, c.NmlColor, c.NmlWidth) ||
        !mark("Maximum", maximum, c.ShowMax, c.MaxColor, c.MaxSize, c.MaxSymbol) ||
        !mark("Minimum", minimum, c.ShowMin, c.MinColor, c.MinSize, c.MinSymbol) ||
        !mark("Inflexion", inflexion, c.ShowInflexion, c.GuaiColor, c.GuaiSize, c.GuaiSymbol) ||
        !mark("Root", root, c.ShowRoot, c.RootColor, c.RootSize, c.RootSymbol))
        return false;
    c.ShowIntegral = showIntegral, c.IntColor = integralColour, c.ShowLength = showLength;
    // The bounds are expressions as the graph's own range is ("pi"); the integration's are read only
    // where its tab is enabled.
    if (AnalysesEnabled() && (!BoundValue("Integration From", integralFrom, c.IntFrom) ||
                              !BoundValue("Integration To", integralTo, c.IntTo)))
        return false;
    if (!BoundValue("Length From", lengthFrom, c.LenFrom) || !BoundValue("Length To", lengthTo, c.LenTo)) return false;
    // The expression and the list are both stored whichever is in force, so switching the choice
    // later finds the other one still there.
    c.CurvPosType = curvaturePositions.expression ? 1 : 2;
    c.CurvPosExp = TrimmedText::Blanks(curvaturePositions.expressionText);
    c.CurvX = Positions(curvaturePositions.entries);
    c.QiePosType = tangentPositions.expression ? 1 : 2;
    c.QiePosExp = TrimmedText::Blanks(tangentPositions.expressionText);
    c.QieX = Positions(tangentPositions.entries);
    c.NmlPosType = normalPositions.expression ? 1 : 2;
    c.NmlPosExp = TrimmedText::Blanks(normalPositions.expressionText);
    c.NmlX = Positions(normalPositions.entries);
    c.DrawMode = 1;
    return true;
}

bool FunctionCurveDialog::Ok() {
    // Without a chosen form the index is -1, which must not reach the table lookup below.
    if (formIndex < 0) formIndex = 0;
    if (!ExpressionsGiven()) return false;
    if (!Clean()) return false;
    const int32_t form = kFormOfItem[formIndex];
    if (!Check(form)) return false;
    CFunCurve made;
    if (!Build(form, made)) return false;
    using Option = CurveAnalysis::Option;
    // Comes after Build because the test of whether an analysis applies needs the finished curve.
    if (!PositionGivesNumber(made, made.ShowCurvature, Option::Curvature, made.CurvPosType,
                             "Curvature Circle Position Expression", made.CurvPosExp) ||
        !PositionGivesNumber(made, made.ShowTangent, Option::Tangent, made.QiePosType, "Tangent Position Expression",
                             made.QiePosExp) ||
        !PositionGivesNumber(made, made.ShowNormal, Option::Normal, made.NmlPosType, "Normal Position Expression",
                             made.NmlPosExp))
        return false;
    // Everything is checked before the document changes: a definition that does not sample is refused.
    CFunCurve trial = made;
    // Samples a copy, so the built definition goes on to the document untouched by the trial.
    if (!trial.GetPoints()) {
        Ui().MsgBox(trial.Problem(), UserInterface::Exclamation, "Error");
        return false;
    }
    DocumentContainer& doc = Doc();
    if (!editedID_.empty() && !doc.gFunCurves.Contains(editedID_)) {
        doc.Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
        // Forgetting the ID unbinds the dialog: after this refusal, the next OK adds a new curve
        // from the same boxes.
        editedID_.clear();
        doc.gEditMode = 0;
        return false;
    }
    std::shared_ptr<CFunCurve> curve;
    bool changed = true;
    if (editedID_.empty()) {
        // The number is taken after the last check, so a refused OK uses none up.
        made.ID = doc.TakeNextID("C2");
        curve = doc.gFunCurves.Add(made, made.ID);
    } else {
        curve = doc.gFunCurves.Item(editedID_);
        // The saved form before and after the copy shows whether anything changed. An OK without a
        // change is not marked and adds no undo step.
        const std::string before = curve->Save();
        CopyEdited(made, *curve);
        if (doc.gSelFunCurves.Contains(editedID_)) {
            // The selection may hold its own copy of the curve, which needs the same definition
            // and fresh samples to match.
            const auto selected = doc.gSelFunCurves.Item(editedID_);
            CopyEdited(made, *selected);
            selected->GetPoints();
        }
        changed = curve->Save() != before;
        if (changed) doc.changed.Mark(curve);
    }
    // Samples first, then the analyses, and the undo step last, so that the step holds the
    // finished curve.
    curve->GetPoints();
    CurveAnalyses::Update(*curve);
    doc.gEditMode = 0;
    if (changed) DocumentIO::PushUndo();
    doc.Ui().RequestRedraw();
    return true;
}
