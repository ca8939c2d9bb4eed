// The 3D function graph dialog's logic.
#include "window/FunctionSurfaceDialog.h"

#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/FileChooser.h"
#include "expr/ExpressionText.h"
#include "expr/LatinCase.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceSampler.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace SurfaceCodes;

// The variables of each coordinate system, the dependent one last.
constexpr const char* kVariables[3][3] = {{"x", "y", "z"}, {"a", "r", "z"}, {"a", "b", "r"}};
// The stored form of each Combo3 position.
constexpr int32_t kFormOfPosition[] = {Explicit, Parametric, Implicit};


// A number rounded to a whole one, halves to even; false when that is no Long.
bool Whole(double number, int32_t& value) {
    const double rounded = std::nearbyint(number);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return false;
    value = static_cast<int32_t>(rounded);
    return true;
}

// A steps field: its leading number, rounded.
bool Steps(const std::string& text, int32_t& value) { return Whole(ShownNumber::LeadingNumber(text), value); }

int32_t Clamped(int32_t position, int32_t last) { return std::clamp(position, 0, last); }

// A colour map's name as the list writes it: case and one leading "@" do not count.
int32_t ColourMapPosition(const std::string& name) {
    const std::string bare = !name.empty() && name.front() == '@' ? name.substr(1) : name;
    const auto& maps = FunctionSurfaceDialog::ColourMaps();
    for (size_t i = 0; i < maps.size(); ++i)
        if (LatinCase::UpperCase(bare) == LatinCase::UpperCase(maps[i])) return static_cast<int32_t>(i);
    return -1;
}

// What OK writes into an edited graph: every field but its ID, visibility, selection, look (a
// selected graph stays drawn selected), line style, clip box and colour stops.
void CopyEdited(const CSurface& from, CSurface& to) {
    to.ExpressX = from.ExpressX, to.ExpressY = from.ExpressY, to.ExpressZ = from.ExpressZ;
    to.StepU = from.StepU, to.StepV = from.StepV;
    to.MinU = from.MinU, to.MaxU = from.MaxU, to.MinV = from.MinV, to.MaxV = from.MaxV;
    to.MinW = from.MinW, to.MaxW = from.MaxW, to.StepW = from.StepW;
    to.NameS = from.NameS;
    to.FirstColor = from.FirstColor, to.SecondColor = from.SecondColor;
    to.CoordType = from.CoordType, to.FillStyle = from.FillStyle, to.GraphType = from.GraphType;
    to.Material = from.Material, to.Show = from.Show, to.Smoothness = from.Smoothness;
    to.FunForm = from.FunForm;
    to.ShowTangent = from.ShowTangent, to.TangentNum = from.TangentNum;
    for (int32_t i = 1; i <= from.TangentNum; ++i) {
        to.TangentX.Set(i, from.TangentX.Item(i));
        to.TangentY.Set(i, from.TangentY.Item(i));
    }
    to.ShowNormal = from.ShowNormal, to.NormalNum = from.NormalNum;
    for (int32_t i = 1; i <= from.NormalNum; ++i) {
        to.NormalX.Set(i, from.NormalX.Item(i));
        to.NormalY.Set(i, from.NormalY.Item(i));
    }
    to.ShowContour = from.ShowContour, to.ShowVector = from.ShowVector, to.ShowColormap = from.ShowColormap;
    to.ContourLevel = from.ContourLevel;
    to.ShowTex = from.ShowTex, to.TexName = from.TexName, to.TexMode = from.TexMode;
    to.ShowTrans = from.ShowTrans, to.TransAlpha = from.TransAlpha;
    to.ColorName = from.ColorName;
}

// Sampling shows nothing: the texts are converted once more with messages on, so the user reads the
// engine's "Syntax Error" for the first that does not convert.
void TellWhyNotSampled(const CSurface& g) {
    SurfaceSampler sampler;
    PreparedExpression prepared;
    for (const std::string* text : {&g.ExpressX, &g.ExpressY, &g.ExpressZ, &g.MinU, &g.MaxU, &g.MinV, &g.MaxV})
        if (!sampler.Compile(*text, prepared)) return;
}

}  // namespace

const std::vector<std::string>& FunctionSurfaceDialog::Coordinates() {
    static const std::vector<std::string> list = {"Cartesian", "Cylindrical", "Spherical"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::GraphTypes() {
    static const std::vector<std::string> list = {"Curve", "Surface"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::Materials() {
    static const std::vector<std::string> list = {"Artdeco", "Autumn", "Glass",  "Metal",  "Neon",     "Recoco", "Santefe",
                                                  "Sheen",   "Silky",  "Spring", "Summer", "Tropical", "Winter"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::ColourMaps() {
    static const std::vector<std::string> list = {"Rainbow", "Earth", "Fiery", "Marine", "Grey"};
    return list;
}

std::vector<std::string> FunctionSurfaceDialog::FormsOf(int32_t coordinate, int32_t graphType) {
    if (coordinate < 0 || coordinate > 2 || graphType < 0 || graphType > 1) return {};
    const std::string a = kVariables[coordinate][0], b = kVariables[coordinate][1], c = kVariables[coordinate][2];
    if (graphType == 0) return {c + "=f(" + a + ") or " + c + "=f(" + b + ")", a + "=f1(u)," + b + "=f2(u)," + c + "=f3(u)"};
    return {c + "=f(" + a + "," + b + ")", a + "=f1(u,v)," + b + "=f2(u,v)," + c + "=f3(u,v)",
            "f(" + a + "," + b + "," + c + ")=0"};
}

void FunctionSurfaceDialog::ChooseCoordinate(int32_t index) {
    Combo1Index = index;
    Combo1_Click();
}

void FunctionSurfaceDialog::ChooseGraphType(int32_t index) {
    Combo2Index = index;
    Combo2_Click();
}

void FunctionSurfaceDialog::ChooseForm(int32_t index) {
    Combo3Index = index;
    Combo3_Click();
}

void FunctionSurfaceDialog::ChooseMaterial(int32_t index) {
    List1Index = index;
    MaterialCode = index + 1;
}

void FunctionSurfaceDialog::ApplyEnablingRule() {
    const bool cartesian = Combo1Index == 0, explicitForm = Combo3Index == 0;
    if (cartesian && Combo2Index == 1 && explicitForm) {
        analysesEnabled = positionEnabled = secondPositionEnabled = true;
    } else if ((cartesian && Combo2Index == 0) || explicitForm) {
        analysesEnabled = secondPositionEnabled = false;
        positionEnabled = true;
    } else {
        analysesEnabled = positionEnabled = secondPositionEnabled = false;
    }
}

void FunctionSurfaceDialog::Combo2_Click() {
    ApplyEnablingRule();
    if (Combo2Index == 0) Check4Caption = "Show Tangent Line", Check5Caption = "Show Normal Plane";
    if (Combo2Index == 1) Check4Caption = "Show Tangent Plane", Check5Caption = "Show Normal Line";
    Combo1_Click();
}

void FunctionSurfaceDialog::Combo1_Click() {
    ApplyEnablingRule();
    const int32_t noted = std::max(Combo3Index, 0);
    std::vector<std::string> forms = FormsOf(Combo1Index, Combo2Index);
    if (!forms.empty()) {
        // The implicit form has no curve twin: the last form of the shorter list stands for it.
        Combo3Entries = std::move(forms);
        Combo3Index = Clamped(noted, static_cast<int32_t>(Combo3Entries.size()) - 1);
    }
    Combo3_Click();
}

void FunctionSurfaceDialog::Combo3_Click() {
    ApplyEnablingRule();
    const bool curve = Combo2Index == 0;
    const bool row = Combo1Index >= 0 && Combo1Index <= 2 && (Combo2Index == 0 || Combo2Index == 1) &&
                     Combo3Index >= 0 && Combo3Index <= (curve ? 1 : 2);
    if (row) {
        const std::string a = kVariables[Combo1Index][0], b = kVariables[Combo1Index][1], c = kVariables[Combo1Index][2];
        const auto label = [](Row& r, const std::string& caption) { r = {caption, true}; };
        const auto range = [&](Row& min, Row& max, Row& steps, const std::string& variable) {
            label(min, "Min " + variable), label(max, "Max " + variable), label(steps, "Steps " + variable);
        };
        const bool parametric = Combo3Index == 1, implicit = Combo3Index == 2;
        const std::string parameters = curve ? "(u)" : "(u,v)";
        if (parametric) {
            label(Label2, a + parameters), label(Label3, b + parameters), label(Label4, c + parameters);
        } else {
            label(Label2, implicit ? "f(" + a + "," + b + "," + c + ")" : c + "(" + a + "," + b + ")");
            Label3.shown = Label4.shown = false;
        }
        range(Label17, Label18, Label19, parametric ? "u" : curve ? a + "[" + b + "]" : a);
        if (curve) Label20.shown = Label21.shown = Label22.shown = false;
        else range(Label20, Label21, Label22, parametric ? "v" : b);
        if (implicit) {
            range(Label24, Label25, Label26, c);
        } else {
            Label24.shown = Label25.shown = true;
            Label26.shown = false;
        }
    }
    const bool implicitSurface = Combo3Index == 2 && Combo2Index > 0;
    gradientsEnabled = !implicitSurface;
    fill = implicitSurface ? Fill::Option4 : Fill::Option16;
}

void FunctionSurfaceDialog::PickColour(Box box) {
    int32_t& shown = box == Box::Picture2 ? Picture2 : box == Box::Picture3 ? Picture3 : Picture4;
    int32_t colour = shown;
    if (!Ui().ChooseColor(colour)) return;
    (box == Box::Picture2 ? FirstColour : SecondColour) = colour;
    shown = colour;
}

void FunctionSurfaceDialog::ChooseTexture() {
    const std::string name = FileChooser::Open("Open File", "(*.bmp)|*.bmp|*.jpg|*.jpg|*.gif|*.gif");
    if (!name.empty()) Text18 = name;
}

void FunctionSurfaceDialog::Form_Load() {
    ChooseCoordinate(0);
    ChooseGraphType(1);
    FirstColour = 255, SecondColour = 0xFF0000;
    ChooseMaterial(3);
    Combo4Index = 0;
    DocumentContainer& doc = Doc();
    const std::string_view tag = std::string_view(doc.gEditID).substr(0, 2);
    if (doc.gEditMode == 0 || (tag != "C3" && tag != "SF")) return;
    const auto graph = DocumentQueries::ElementWithID(doc.gSurfaces, doc.gEditID);
    if (!graph) return;
    editedID_ = graph->ID;
    Load(*graph);
}

void FunctionSurfaceDialog::Load(const CSurface& g) {
    const bool curve = g.GraphType == SpaceCurve, surface = g.GraphType == Surface;
    if ((curve || surface) && g.FunForm == Explicit) {
        ChooseForm(0);
        Text2 = g.ExpressZ;
    } else if ((curve || surface) && g.FunForm == Parametric) {
        ChooseForm(1);
        Text2 = g.ExpressX, Text3 = g.ExpressY, Text4 = g.ExpressZ;
    } else if (surface && g.FunForm == Implicit) {
        ChooseForm(2);
        Text2 = g.ExpressX;
    }
    // Every kind opens with its own tangent and normal, so OK gives them back unchanged.
    Check4 = g.ShowTangent, Check5 = g.ShowNormal;
    if (g.ShowTangent) Text14 = g.TangentX.Item(1), Text16 = g.TangentY.Item(1);
    if (g.ShowNormal) Text15 = g.NormalX.Item(1), Text17 = g.NormalY.Item(1);
    Text1 = g.NameS;
    Text5 = g.MinU, Text6 = g.MaxU, Text8 = g.MinV, Text9 = g.MaxV;
    Text7 = std::to_string(g.StepU), Text10 = std::to_string(g.StepV), Text21 = std::to_string(g.StepW);
    Text19 = ShownNumber::Format(g.MinW), Text20 = ShownNumber::Format(g.MaxW);
    // Stored codes beyond a list take its nearest entry.
    ChooseCoordinate(Clamped(g.CoordType - Cartesian, 2));
    ChooseGraphType(curve ? 0 : 1);
    switch (g.FillStyle) {
        case AlongX: fill = Fill::Option1; break;
        case AlongZ: fill = Fill::Option3; break;
        case AlongY: fill = Fill::Option2; break;
        case SingleColour: fill = Fill::Option4; break;
        default: break;
    }
    Picture2 = FirstColour = g.FirstColor;
    Picture3 = Picture4 = SecondColour = g.SecondColor;
    ChooseMaterial(Clamped(g.Material - 1, static_cast<int32_t>(Materials().size()) - 1));
    if (g.Show >= Points && g.Show <= Filled) ShowChoice = g.Show;
    if (g.Smoothness >= Flat && g.Smoothness <= Smoothest) SmoothnessChoice = g.Smoothness;
    if (const int32_t map = ColourMapPosition(g.ColorName); map >= 0) Combo4Index = map;
    Check6 = g.ShowTex;
    Text18 = g.TexName;
    TexModeChoice = g.TexMode == Overlap ? 1 : 2;
    Check7 = g.ShowTrans;
    const float alpha = std::isfinite(g.TransAlpha) ? std::clamp(g.TransAlpha * 10.0f, 0.0f, 10.0f) : 0.0f;
    Slider1 = static_cast<int32_t>(std::nearbyint(alpha));
    Check1 = g.ShowColormap, Check2 = g.ShowContour, Check3 = g.ShowVector;
}

bool FunctionSurfaceDialog::Clean() {
    std::vector<std::string*> fields = {&Text2};
    if (Label3.shown) fields.push_back(&Text3);
    if (Label4.shown) fields.push_back(&Text4);
    fields.insert(fields.end(), {&Text5, &Text6});
    if (Label20.shown) fields.push_back(&Text8);
    if (Label21.shown) fields.push_back(&Text9);
    fields.insert(fields.end(), {&Text14, &Text15, &Text16, &Text17});
    for (std::string* field : fields) {
        std::string input = *field, output;
        if (!ExpressionText::CleanExpressionText(input, output)) return false;
        *field = output;
    }
    return true;
}

bool FunctionSurfaceDialog::Check(int32_t position, int32_t graphType) {
    const bool curve = graphType == SpaceCurve;
    if (position == 2) return true;
    const bool parametric = position == 1;
    std::vector<const std::string*> required = {&Text2, &Text5, &Text6, &Text7};
    if (parametric) required.insert(required.end(), {&Text3, &Text4});
    if (!curve) required.insert(required.end(), {&Text8, &Text9, &Text10});
    for (const std::string* field : required)
        if (field->empty()) {
            DialogFields::ShowNote("Input all parameters please.");
            return false;
        }
    if (ShownNumber::LeadingNumber(Text7) < 1) {
        DialogFields::ShowNote(parametric ? "Steps u must be larger than 1." : "Steps x,y ,a,r or b must be larger than 1.");
        return false;
    }
    if (!curve && (Text10.empty() || ShownNumber::LeadingNumber(Text10) < 1)) {
        DialogFields::ShowNote(parametric ? "Steps v must be larger than 1." : "Steps y(or r,b) must be larger than 1.");
        return false;
    }
    return true;
}

bool FunctionSurfaceDialog::Build(CSurface& g) {
    const int32_t graphType = Combo2Index == 0 ? SpaceCurve : Surface;
    switch (fill) {
        case Fill::Option1:
        case Fill::Option2:
        case Fill::Option3: FirstColour = Picture2, SecondColour = Picture3; break;
        case Fill::Option4: SecondColour = Picture4; break;
        case Fill::Option16: break;
    }
    if (Combo3Index < 0) Combo3Index = 0;
    if (!Check(Combo3Index, graphType)) return false;
    const int32_t form = kFormOfPosition[Combo3Index];
    const int32_t coordinate = Clamped(Combo1Index, 2);
    std::string x, y, z;
    if (form == Explicit) x = kVariables[coordinate][0], y = kVariables[coordinate][1], z = Text2;
    else if (form == Parametric) x = Text2, y = Text3, z = Text4;
    else x = Text2, y = kVariables[coordinate][1], z = kVariables[coordinate][2];
    const bool curve = graphType == SpaceCurve;
    int32_t stepU = 0, stepV = 0, stepW = 0;
    float minW = 0, maxW = 0, stepsW = 0;
    if (!Steps(Text7, stepU) || !Steps(curve ? Text7 : Text10, stepV)) return DialogFields::RefuseIllegalData();
    // The third range is read whatever the form, so it must hold numbers.
    if (!ShownNumber::ReadSingle(Text19, minW) || !ShownNumber::ReadSingle(Text20, maxW) ||
        !ShownNumber::ReadSingle(Text21, stepsW) || !Whole(stepsW, stepW))
        return DialogFields::RefuseIllegalData();
    static constexpr int32_t kFillOf[] = {AlongX, AlongY, AlongZ, SingleColour, ColourMap};
    CSurface::Definition d;
    d.id = "0";
    d.name = Text1;
    d.graphType = graphType;
    d.coordType = coordinate + Cartesian;
    d.expX = x, d.expY = y, d.expZ = z;
    d.stepU = stepU, d.stepV = stepV;
    d.minU = TrimmedText::Blanks(Text5), d.maxU = TrimmedText::Blanks(Text6);
    d.minV = curve ? d.minU : TrimmedText::Blanks(Text8), d.maxV = curve ? d.maxU : TrimmedText::Blanks(Text9);
    d.fillStyle = kFillOf[static_cast<int>(fill)];
    d.firstColor = FirstColour, d.secondColor = SecondColour;
    d.material = MaterialCode, d.show = ShowChoice, d.smooth = SmoothnessChoice;
    g = CSurface::Init(d);
    g.MinW = minW, g.MaxW = maxW, g.StepW = stepW;
    if (fill == Fill::Option16) g.ColorName = ColourMaps()[Clamped(Combo4Index, 4)];
    g.ShowTex = Check6;
    if (Check6) g.TexName = Text18.empty() ? " " : Text18;
    g.ShowTrans = Check7;
    if (Check7) g.TransAlpha = static_cast<float>(Slider1) / 10;
    g.TexMode = TexModeChoice == 1 ? Overlap : Blend;
    g.FunForm = form;
    g.ShowColormap = Check1, g.ShowContour = Check2, g.ShowVector = Check3;
    g.ContourLevel = Check2 ? 10 : 0;
    if (Check4) {
        g.ShowTangent = true, g.TangentNum = 1;
        g.TangentX.Set(1, Text14.empty() ? "0" : TrimmedText::Blanks(Text14));
        g.TangentY.Set(1, Text16.empty() ? "1" : TrimmedText::Blanks(Text16));
    }
    if (Check5) {
        g.ShowNormal = true, g.NormalNum = 1;
        g.NormalX.Set(1, Text15.empty() ? "0" : TrimmedText::Blanks(Text15));
        g.NormalY.Set(1, Text17.empty() ? "1" : TrimmedText::Blanks(Text17));
    }
    g.DrawMode = OwnLook;
    return true;
}

bool FunctionSurfaceDialog::Command1_Click() {
    if (!Clean()) return DialogFields::RefuseIllegalData();
    CSurface made;
    if (!Build(made)) return false;
    if (!Apply(made)) return false;
    Doc().gEditMode = 0;
    Ui().RequestRedraw();
    return true;
}

// Makes the new graph or changes the edited one; false, with nothing changed but a serial taken,
// when it does not sample.
bool FunctionSurfaceDialog::Apply(CSurface& made) {
    DocumentContainer& doc = Doc();
    if (editedID_.empty()) {
        made.ID = doc.TakeNextID(made.GraphType == SpaceCurve ? "C3" : "SF");
        const auto graph = doc.gSurfaces.Add(made, made.ID);
        bool sampled = false;
        try {
            sampled = graph->GetPoints();
        } catch (...) {
            doc.gSurfaces.Remove(made.ID);
            throw;
        }
        if (!sampled) {
            doc.gSurfaces.Remove(made.ID);
            TellWhyNotSampled(made);
            return false;
        }
        DocumentIO::PushUndo();
        return true;
    }
    const auto graph = DocumentQueries::ElementWithID(doc.gSurfaces, editedID_);
    if (!graph) {
        Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
        editedID_.clear();
        doc.gEditMode = 0;
        return false;
    }
    // Sampled apart first: a definition that does not sample leaves both copies as they were.
    CSurface trial = graph->StoredCopy();
    CopyEdited(made, trial);
    if (!trial.GetPoints()) {
        TellWhyNotSampled(trial);
        return false;
    }
    const std::string before = graph->Save();
    CopyEdited(made, *graph);
    graph->GetPoints();
    if (const auto copy = DocumentQueries::ElementWithID(doc.gSelSurfaces, editedID_); copy && copy != graph) {
        CopyEdited(made, *copy);
        copy->GetPoints();
    }
    if (graph->Save() != before) {
        doc.changed.Mark(graph);
        DocumentIO::PushUndo();
    }
    return true;
}
