// The function graph dialog's logic.
#include "window/FunctionCurveDialog.h"

#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "expr/ExpressionText.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveAnalyses.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int32_t kFormOfItem[] = {2, 3, 1, 4};


bool CleanWith(bool (*cleaner)(std::string&, std::string&), std::string& box) {
    std::string input = box, output;
    if (!cleaner(input, output)) return false;
    box = output;
    return true;
}

// A whole number from a leading number, halves to even, within a Long.
bool Rounded(const std::string& text, int32_t& value) {
    const double v = std::nearbyint(ShownNumber::LeadingNumber(text));
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// A range box: empty gives 0, else one number.
bool Range(const std::string& text, float& value) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    if (trimmed.empty()) {
        value = 0;
        return true;
    }
    return ShownNumber::ReadSingle(trimmed, value);
}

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
    const std::string id = to.ID, z = to.ExpressZ;
    const int32_t stepV = to.StepV;
    const bool hide = to.Hide, selected = to.Selected;
    const auto lying = to.StruP;
    to.CopyDefinitionFrom(from);
    to.ID = id, to.ExpressZ = z, to.StepV = stepV, to.Hide = hide, to.Selected = selected, to.StruP = lying;
}

}  // namespace

void FunctionCurveDialog::PositionFrame::Add() {
    entries.push_back(input);
    input.clear();
}

void FunctionCurveDialog::PositionFrame::Remove() {
    if (selected < 0 || selected >= static_cast<int32_t>(entries.size())) return;
    entries.erase(entries.begin() + selected);
    selected = -1;
}

void FunctionCurveDialog::PositionFrame::Reset() {
    entries.clear();
    input.clear();
    selected = -1;
}

std::string FunctionCurveDialog::Label3() const {
    const bool polar = Combo1Index == 1;
    switch (Combo3Index) {
        case 1: return polar ? "a(u)" : "x(u)";
        case 2:
        case 3: return polar ? "f(a,r)" : "f(x,y)";
        default: return polar ? "r(a)" : "y(x)";
    }
}

void FunctionCurveDialog::Form_Load() {
    DocumentContainer& doc = Doc();
    if (doc.gEditMode == 0 || doc.gEditID.rfind("C2", 0) != 0) return;
    const auto curve = DocumentQueries::ElementWithID(doc.gFunCurves, doc.gEditID);
    if (!curve) return;
    editedID_ = curve->ID;
    Load(*curve);
}

void FunctionCurveDialog::Load(const CFunCurve& c) {
    Combo18Index = c.LineStyle - 1;
    Check3 = c.Show2DCurve;
    Text1 = c.NameS;
    Combo1Index = c.CoordType - 1;
    const int32_t items[] = {-1, 2, 0, 1, 3};
    Combo3Index = c.FunForm >= 1 && c.FunForm <= 4 ? items[c.FunForm] : -1;
    Text2 = c.Form() == CurveForm::Parametric ? c.ExpressX : c.ExpressY;
    Text3 = c.Form() == CurveForm::Parametric ? c.ExpressY : "";
    Text4 = c.MinU;
    Text5 = c.MaxU;
    Text6 = std::to_string(c.StepU);
    Text10 = ShownNumber::Format(c.MinV);
    Text11 = ShownNumber::Format(c.MaxV);
    LineColour = c.LineColor;
    Combo2Text = std::to_string(c.LineWidth);
    if (c.Form() != CurveForm::Explicit) return;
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
    Check4 = c.ShowIntegral, IntColour = c.IntColor;
    Text13 = ShownNumber::Format(c.IntFrom), Text14 = ShownNumber::Format(c.IntTo);
    Check13 = c.ShowLength;
    Text17 = ShownNumber::Format(c.LenFrom), Text18 = ShownNumber::Format(c.LenTo);
    curvaturePositions = {c.CurvPosType == 1, c.CurvPosExp, "", Entries(c.CurvX), -1};
    tangentPositions = {c.QiePosType == 1, c.QiePosExp, "", Entries(c.QieX), -1};
    normalPositions = {c.NmlPosType == 1, c.NmlPosExp, "", Entries(c.NmlX), -1};
}

bool FunctionCurveDialog::Clean() {
    using ExpressionText::CleanExpressionText;
    using ExpressionText::CleanNumberText;
    for (std::string* box : {&Text2, &Text4, &Text5})
        if (!CleanWith(CleanExpressionText, *box)) return false;
    if (ShowsSecondExpression() && !CleanWith(CleanExpressionText, Text3)) return false;
    if (ShowsSecondRange() && (!CleanWith(CleanExpressionText, Text10) || !CleanWith(CleanExpressionText, Text11)))
        return false;
    if (AnalysesEnabled()) {
        for (std::string* box : {&curvaturePositions.input, &tangentPositions.input, &normalPositions.input})
            if (!CleanWith(CleanNumberText, *box)) return false;
        if (!CleanWith(CleanExpressionText, Text13) || !CleanWith(CleanExpressionText, Text14)) return false;
    }
    return CleanWith(CleanExpressionText, Text17) && CleanWith(CleanExpressionText, Text18);
}

bool FunctionCurveDialog::Check(int32_t form) {
    const bool parametric = form == 3, explicitForm = form == 2;
    if (Text2.empty() || Text4.empty() || Text5.empty() || (parametric && Text3.empty()) ||
        ((parametric || explicitForm) && Text6.empty()) || (form == 4 && (Text10.empty() || Text11.empty()))) {
        DialogFields::ShowNote("Input all parameters please.");
        return false;
    }
    if (ShownNumber::LeadingNumber(Text5) < ShownNumber::LeadingNumber(Text4)) {
        DialogFields::ShowNote(parametric ? "Min u must be less than Max u." : "Min x must be less than Max x.");
        return false;
    }
    if (parametric || explicitForm) {
        if (ShownNumber::LeadingNumber(Text6) < 1) {
            DialogFields::ShowNote(parametric ? "Steps u must be larger than 1." : "Steps x must be larger than 1.");
            return false;
        }
    } else if (ShownNumber::LeadingNumber(Text11) < ShownNumber::LeadingNumber(Text10)) {
        DialogFields::ShowNote("Min y must be less than Max y.");
        return false;
    }
    return true;
}

bool FunctionCurveDialog::Build(int32_t form, CFunCurve& c) {
    const int32_t coords = Combo1Index == 0 ? 1 : Combo1Index == 1 ? 2 : 0;
    const bool parametric = form == 3, grid = form == 1 || form == 4;
    int32_t steps = 0, width = 0;
    float minV = 0, maxV = 1;
    if (!grid && !Rounded(Text6, steps)) return DialogFields::RefuseIllegalData();
    if (!Rounded(Combo2Text, width)) return DialogFields::RefuseIllegalData();
    if (grid && (!ShownNumber::ReadSingle(Text10, minV) || !ShownNumber::ReadSingle(Text11, maxV))) return DialogFields::RefuseIllegalData();
    const std::string variable = coords == 1 ? "x" : coords == 2 ? "a" : "";
    c = *CFunCurve::Init(0, Text1, 0, coords, parametric ? Text2 : variable, parametric ? Text3 : Text2, "", steps,
                         grid ? 0 : 1, TrimmedText::Blanks(Text4), TrimmedText::Blanks(Text5), minV, maxV, LineColour, width);
    c.FunForm = form;
    c.Show2DCurve = Check3;
    c.LineStyle = Combo18Index + 1;
    const auto look = [](const Look& l, bool& show, int32_t& colour, int32_t& width) {
        show = l.check;
        colour = l.colour;
        return Rounded(l.widthText, width);
    };
    const auto mark = [&](const Look& l, bool& show, int32_t& colour, int32_t& size, int32_t& symbol) {
        symbol = l.symbolIndex + 1;
        return look(l, show, colour, size);
    };
    if (!look(inverse, c.ShowInverse, c.InvColor, c.InvWidth) || !look(derivative, c.ShowDev, c.DevColor, c.DevWidth) ||
        !look(parity, c.ShowJO, c.JOColor, c.JOWidth) || !look(curvature, c.ShowCurvature, c.CurvColor, c.CurvWidth) ||
        !look(tangent, c.ShowTangent, c.QieColor, c.QieWidth) || !look(normal, c.ShowNormal, c.NmlColor, c.NmlWidth) ||
        !mark(maximum, c.ShowMax, c.MaxColor, c.MaxSize, c.MaxSymbol) ||
        !mark(minimum, c.ShowMin, c.MinColor, c.MinSize, c.MinSymbol) ||
        !mark(inflexion, c.ShowInflexion, c.GuaiColor, c.GuaiSize, c.GuaiSymbol) ||
        !mark(root, c.ShowRoot, c.RootColor, c.RootSize, c.RootSymbol))
        return DialogFields::RefuseIllegalData();
    c.ShowIntegral = Check4, c.IntColor = IntColour, c.ShowLength = Check13;
    if (!Range(Text13, c.IntFrom) || !Range(Text14, c.IntTo) || !Range(Text17, c.LenFrom) || !Range(Text18, c.LenTo))
        return DialogFields::RefuseIllegalData();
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

bool FunctionCurveDialog::Command1_Click() {
    if (!Clean()) return DialogFields::RefuseIllegalData();
    if (Combo3Index < 0) Combo3Index = 0;
    const int32_t form = kFormOfItem[Combo3Index];
    if (!Check(form)) return false;
    CFunCurve made;
    if (!Build(form, made)) return false;
    // Everything is checked before the document changes: a definition that does not sample is refused.
    CFunCurve trial = made;
    if (!trial.GetPoints()) {
        Ui().MsgBox(trial.Problem(), UserInterface::Exclamation, "Error");
        return false;
    }
    DocumentContainer& doc = Doc();
    if (!editedID_.empty() && !doc.gFunCurves.Contains(editedID_)) {
        doc.Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
        editedID_.clear();
        doc.gEditMode = 0;
        return false;
    }
    std::shared_ptr<CFunCurve> curve;
    bool changed = true;
    if (editedID_.empty()) {
        made.ID = doc.TakeNextID("C2");
        curve = doc.gFunCurves.Add(made, made.ID);
    } else {
        curve = doc.gFunCurves.Item(editedID_);
        const std::string before = curve->Save();
        CopyEdited(made, *curve);
        if (doc.gSelFunCurves.Contains(editedID_)) {
            const auto selected = doc.gSelFunCurves.Item(editedID_);
            CopyEdited(made, *selected);
            selected->GetPoints();
        }
        changed = curve->Save() != before;
        if (changed) doc.changed.Mark(curve);
    }
    curve->GetPoints();
    CurveAnalyses::Update(*curve);
    doc.gEditMode = 0;
    if (changed) DocumentIO::PushUndo();
    doc.Ui().RequestRedraw();
    return true;
}
