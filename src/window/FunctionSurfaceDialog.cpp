// The 3D function graph dialog's logic.
#include "window/FunctionSurfaceDialog.h"

#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "common/StepBounds.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/FileDialogOptions.h"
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
// The stored form of each position in the form list.
constexpr int32_t kFormOfPosition[] = {Explicit, Parametric, Implicit};


// A number rounded to a whole one, halves to even; false when that is no Long.
bool Whole(double number, int32_t& value) {
    // nearbyint rounds by the current mode, to nearest with ties to even by default, so 2.5 gives
    // 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(number);
    // The test is written as a negated range so that NaN fails it too, as comparisons with NaN are
    // false. It has to come before the cast, because converting a double that does not fit an
    // int32_t is undefined.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return false;
    value = static_cast<int32_t>(rounded);
    return true;
}

// A steps field: its leading number, rounded.
bool Steps(const std::string& text, int32_t& value) { return Whole(ShownNumber::LeadingNumber(text), value); }

// With last 2, a position of -1 gives 0 and 7 gives 2. last must not be negative, as std::clamp
// needs its lower bound at or below its upper one.
int32_t Clamped(int32_t position, int32_t last) { return std::clamp(position, 0, last); }

// A colour map's name as the list writes it: case and one leading "@" do not count.
int32_t ColourMapPosition(const std::string& name) {
    // "@earth" is looked up as "earth" and finds entry 1, while "@@earth" keeps its second "@" and
    // finds nothing. The empty test comes first because front() is undefined on an empty string.
    const std::string bare = !name.empty() && name.front() == '@' ? name.substr(1) : name;
    const auto& maps = FunctionSurfaceDialog::ColourMaps();
    for (size_t i = 0; i < maps.size(); ++i)
        if (LatinCase::UpperCase(bare) == LatinCase::UpperCase(maps[i])) return static_cast<int32_t>(i);
    // -1 tells Load to leave the list where it stands for a name it does not hold.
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
    // Positions count from 1. The loop runs to the count of the source, and entries of the target
    // beyond that count are left in place, so TangentNum says how many are valid.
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
    // Expressions come before bounds, and the loop stops at the first text that fails, so at most
    // one text is complained of. When all seven convert, the loop runs out and nothing is reported
    // here.
    SurfaceSampler sampler;
    PreparedExpression prepared;
    for (const std::string* text : {&g.ExpressX, &g.ExpressY, &g.ExpressZ, &g.MinU, &g.MaxU, &g.MinV, &g.MaxV})
        if (!sampler.Compile(*text, prepared)) return;
}

}  // namespace

const std::vector<std::string>& FunctionSurfaceDialog::Coordinates() {
    // The position is the coordinateIndex: it picks the row of kVariables, and Build stores it as
    // index + Cartesian. A new order here would change both.
    static const std::vector<std::string> list = {"Cartesian", "Cylindrical", "Spherical"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::GraphTypes() {
    // The dialog tests graphTypeIndex against these positions directly, 0 for a curve and 1 for a
    // surface.
    static const std::vector<std::string> list = {"Curve", "Surface"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::Materials() {
    // The stored material code is the position plus 1, so "Metal" at position 3 is code 4.
    // Inserting a name anywhere but at the end would shift the codes of those after it.
    static const std::vector<std::string> list = {"Artdeco", "Autumn", "Glass",  "Metal",  "Neon",     "Recoco", "Santefe",
                                                  "Sheen",   "Silky",  "Spring", "Summer", "Tropical", "Winter"};
    return list;
}

const std::vector<std::string>& FunctionSurfaceDialog::ColourMaps() {
    // A map is stored by its name, not its position, so the order may change without touching
    // stored graphs. Build clamps the index to 4, the last of these five, and that number has to
    // follow the length of the list.
    static const std::vector<std::string> list = {"Rainbow", "Earth", "Fiery", "Marine", "Grey"};
    return list;
}

std::vector<std::string> FunctionSurfaceDialog::FormsOf(int32_t coordinate, int32_t graphType) {
    // An empty list tells CoordinateChanged that the indices name no valid pair, and it then keeps
    // the entries it has.
    if (coordinate < 0 || coordinate > 2 || graphType < 0 || graphType > 1) return {};
    const std::string a = kVariables[coordinate][0], b = kVariables[coordinate][1], c = kVariables[coordinate][2];
    // For a cylindrical curve this gives "z=f(a) or z=f(r)" and "a=f1(u),r=f2(u),z=f3(u)". The
    // order has to match kFormOfPosition, which turns the position chosen into the stored form.
    if (graphType == 0) return {c + "=f(" + a + ") or " + c + "=f(" + b + ")", a + "=f1(u)," + b + "=f2(u)," + c + "=f3(u)"};
    return {c + "=f(" + a + "," + b + ")", a + "=f1(u,v)," + b + "=f2(u,v)," + c + "=f3(u,v)",
            "f(" + a + "," + b + "," + c + ")=0"};
}

// The choices cascade: a graph type change runs CoordinateChanged, which rebuilds the form list
// and runs FormChanged, which sets the rows. The index is stored before the handler is called
// because the handlers read the members.
void FunctionSurfaceDialog::ChooseCoordinate(int32_t index) {
    coordinateIndex = index;
    CoordinateChanged();
}

void FunctionSurfaceDialog::ChooseGraphType(int32_t index) {
    graphTypeIndex = index;
    GraphTypeChanged();
}

void FunctionSurfaceDialog::ChooseForm(int32_t index) {
    formIndex = index;
    FormChanged();
}

void FunctionSurfaceDialog::ChooseMaterial(int32_t index) {
    materialIndex = index;
    // MaterialCode is what Build stores; it counts from 1 while the list counts from 0. The index
    // is not checked here, so Load clamps a stored code first.
    MaterialCode = index + 1;
}

void FunctionSurfaceDialog::ApplyEnablingRule() {
    const bool cartesian = coordinateIndex == 0, explicitForm = formIndex == 0;
    // Only an explicit Cartesian surface gets the analyses and both position boxes.
    if (cartesian && graphTypeIndex == 1 && explicitForm) {
        analysesEnabled = positionEnabled = secondPositionEnabled = true;
    } else if ((cartesian && graphTypeIndex == 0) || explicitForm) {
        // A Cartesian curve of either form, or an explicit graph in another coordinate system,
        // needs only one position.
        analysesEnabled = secondPositionEnabled = false;
        positionEnabled = true;
    } else {
        // What is left has no position at all, for example a parametric surface or a parametric
        // cylindrical curve.
        analysesEnabled = positionEnabled = secondPositionEnabled = false;
    }
}

void FunctionSurfaceDialog::GraphTypeChanged() {
    ApplyEnablingRule();
    // The two captions swap roles with the graph type: a curve has a tangent line and a normal
    // plane, a surface a tangent plane and a normal line.
    if (graphTypeIndex == 0) tangentCaption = "Show Tangent Line", normalCaption = "Show Normal Plane";
    if (graphTypeIndex == 1) tangentCaption = "Show Tangent Plane", normalCaption = "Show Normal Line";
    // Curves offer two forms and surfaces three, so the form list has to be rebuilt after the type
    // changes.
    CoordinateChanged();
}

void FunctionSurfaceDialog::CoordinateChanged() {
    ApplyEnablingRule();
    // The form is noted before the list is replaced so that the choice survives the change; no
    // choice (-1) counts as the first form.
    const int32_t noted = std::max(formIndex, 0);
    std::vector<std::string> forms = FormsOf(coordinateIndex, graphTypeIndex);
    if (!forms.empty()) {
        // The implicit form has no curve twin: the last form of the shorter list stands for it.
        formEntries = std::move(forms);
        // Going from an implicit surface to a curve turns form 2 into 1, parametric. Going back to
        // a surface leaves it at 1. The clamp is valid because the list is known not to be empty
        // here.
        formIndex = Clamped(noted, static_cast<int32_t>(formEntries.size()) - 1);
    }
    FormChanged();
}

void FunctionSurfaceDialog::FormChanged() {
    // The rule depends on formIndex, which CoordinateChanged may have altered since its own call,
    // so it is applied again.
    ApplyEnablingRule();
    const bool curve = graphTypeIndex == 0;
    // The test guards the index into kVariables and the form logic below. When it fails, the rows
    // keep the captions and visibility they had.
    const bool row = coordinateIndex >= 0 && coordinateIndex <= 2 && (graphTypeIndex == 0 || graphTypeIndex == 1) &&
                     formIndex >= 0 && formIndex <= (curve ? 1 : 2);
    if (row) {
        const auto& variables = kVariables[coordinateIndex];
        const std::string a = variables[0], b = variables[1], c = variables[2];
        // Captioning a row also shows it, while hiding one clears only its shown flag. Clean goes
        // by that flag for optional rows, so a hidden row's old caption does no harm.
        const auto label = [](Row& r, const std::string& caption) { r = {caption, true}; };
        const auto range = [&](Row& min, Row& max, Row& steps, const std::string& variable) {
            label(min, "Min " + variable), label(max, "Max " + variable), label(steps, "Steps " + variable);
        };
        const bool parametric = formIndex == 1, implicit = formIndex == 2;
        const std::string parameters = curve ? "(u)" : "(u,v)";
        if (parametric) {
            label(firstExpressionLabel, a + parameters), label(secondExpressionLabel, b + parameters);
            label(thirdExpressionLabel, c + parameters);
        } else {
            // In cylindrical coordinates the implicit form is captioned "f(a,r,z)" and the
            // explicit one "z(a,r)".
            label(firstExpressionLabel, implicit ? "f(" + a + "," + b + "," + c + ")" : c + "(" + a + "," + b + ")");
            secondExpressionLabel.shown = thirdExpressionLabel.shown = false;
        }
        // An explicit Cartesian curve may run along either variable, hence "Min x[y]"; a surface
        // gets "Min x" and a parametric graph "Min u".
        range(minULabel, maxULabel, stepsULabel, parametric ? "u" : curve ? a + "[" + b + "]" : a);
        if (curve) minVLabel.shown = maxVLabel.shown = stepsVLabel.shown = false;
        else range(minVLabel, maxVLabel, stepsVLabel, parametric ? "v" : b);
        if (implicit) {
            range(minWLabel, maxWLabel, stepsWLabel, c);
        } else {
            // Build reads and stores the minimum and maximum of the third range for every form, so
            // these rows stay visible; only the steps row is hidden.
            minWLabel.shown = maxWLabel.shown = true;
            stepsWLabel.shown = false;
        }
    }
    const bool implicitSurface = formIndex == 2 && graphTypeIndex > 0;
    gradientsEnabled = !implicitSurface;
    // Each run of this handler, also through the coordinate and type handlers, resets the fill.
    // Code that restores a stored fill must do so after its last Choose call for these lists.
    fill = implicitSurface ? Fill::Single : Fill::ColourMap;
}

void FunctionSurfaceDialog::PickColour(Box box) {
    // Three boxes feed two colours: the first box sets FirstColour, and the second and single
    // boxes both set SecondColour.
    int32_t& shown = box == Box::First ? firstColourBox : box == Box::Second ? secondColourBox : singleColourBox;
    // The picker works on a copy, so cancelling leaves both the box and the colour as they were.
    int32_t colour = shown;
    if (!Ui().ChooseColor(colour)) return;
    (box == Box::First ? FirstColour : SecondColour) = colour;
    shown = colour;
}

void FunctionSurfaceDialog::ChooseTexture() {
    FileDialogOptions dialog;
    dialog.DlgTitle = "Open File";
    dialog.Filter = "(*.bmp)|*.bmp|*.jpg|*.jpg|*.gif|*.gif";
    dialog.FilterIndex = 1;
    std::string name, title;
    // The file name changes only when the dialog is accepted; a cancelled one keeps the earlier
    // texture.
    if (dialog.VBGetOpenFileNamePreview(name, title)) textureFile = name;
}

void FunctionSurfaceDialog::Form_Load() {
    // The defaults of a new graph are set first, because the early returns below leave the dialog
    // with them.
    ChooseCoordinate(0);
    ChooseGraphType(1);
    FirstColour = 255, SecondColour = 0xFF0000;
    ChooseMaterial(3);
    colourMapIndex = 0;
    DocumentContainer& doc = Doc();
    // The first two characters of an ID give the kind, the same "C3" and "SF" that Apply passes
    // when it takes a new one. An empty or shorter ID matches neither.
    const std::string_view tag = std::string_view(doc.gEditID).substr(0, 2);
    if (doc.gEditMode == 0 || (tag != "C3" && tag != "SF")) return;
    const auto graph = DocumentQueries::ElementWithID(doc.gSurfaces, doc.gEditID);
    if (!graph) return;
    // The ID is bound only after the graph is found. Apply goes by it: empty adds a new graph,
    // anything else changes the one named.
    editedID_ = graph->ID;
    Load(*graph);
}

void FunctionSurfaceDialog::Load(const CSurface& g) {
    const bool curve = g.GraphType == SpaceCurve, surface = g.GraphType == Surface;
    // This undoes the layout Build writes. An explicit graph keeps its expression in ExpressZ,
    // with variable names in the other two, and an implicit one keeps it in ExpressX.
    if ((curve || surface) && g.FunForm == Explicit) {
        ChooseForm(0);
        firstExpression = g.ExpressZ;
    } else if ((curve || surface) && g.FunForm == Parametric) {
        ChooseForm(1);
        firstExpression = g.ExpressX, secondExpression = g.ExpressY, thirdExpression = g.ExpressZ;
    } else if (surface && g.FunForm == Implicit) {
        ChooseForm(2);
        firstExpression = g.ExpressX;
    }
    // Every kind opens with its own tangent and normal, so OK gives them back unchanged.
    showTangent = g.ShowTangent, showNormal = g.ShowNormal;
    if (g.ShowTangent) tangentX = g.TangentX.Item(1), tangentY = g.TangentY.Item(1);
    if (g.ShowNormal) normalX = g.NormalX.Item(1), normalY = g.NormalY.Item(1);
    graphName = g.NameS;
    minU = g.MinU, maxU = g.MaxU, minV = g.MinV, maxV = g.MaxV;
    stepsU = std::to_string(g.StepU), stepsV = std::to_string(g.StepV), stepsW = std::to_string(g.StepW);
    minW = ShownNumber::Format(g.MinW), maxW = ShownNumber::Format(g.MaxW);
    // Stored codes beyond a list take its nearest entry.
    ChooseCoordinate(Clamped(g.CoordType - Cartesian, 2));
    // The form chosen above survives these calls because CoordinateChanged clamps it rather than
    // resetting it: a parametric curve's 1 still fits the list of two.
    ChooseGraphType(curve ? 0 : 1);
    // This has to follow the Choose calls, which reset the fill. A code not listed keeps what
    // FormChanged set: a single colour for an implicit surface, otherwise the colour map.
    switch (g.FillStyle) {
        case AlongX: fill = Fill::LeftToRight; break;
        case AlongZ: fill = Fill::FrontToBack; break;
        case AlongY: fill = Fill::TopToBottom; break;
        case SingleColour: fill = Fill::Single; break;
        default: break;
    }
    firstColourBox = FirstColour = g.FirstColor;
    // One stored field serves both the second and the single colour, so both boxes open with it.
    secondColourBox = singleColourBox = SecondColour = g.SecondColor;
    // A stored code of 0 opens as the first material and 20 as the last, which also makes
    // MaterialCode 13.
    ChooseMaterial(Clamped(g.Material - 1, static_cast<int32_t>(Materials().size()) - 1));
    if (g.Show >= Points && g.Show <= Filled) ShowChoice = g.Show;
    if (g.Smoothness >= Flat && g.Smoothness <= Smoothest) SmoothnessChoice = g.Smoothness;
    if (const int32_t map = ColourMapPosition(g.ColorName); map >= 0) colourMapIndex = map;
    showTexture = g.ShowTex;
    textureFile = g.TexName;
    TexModeChoice = g.TexMode == Overlap ? 1 : 2;
    transparent = g.ShowTrans;
    // Stored alpha is a fraction and the control runs from 0 to 10, so 0.3 shows as 3 and 1.7 is
    // held to 10. std::clamp would let NaN through to the integer conversion, so a value that is
    // not finite becomes 0.
    const float alpha = std::isfinite(g.TransAlpha) ? std::clamp(g.TransAlpha * 10.0f, 0.0f, 10.0f) : 0.0f;
    transparency = static_cast<int32_t>(std::nearbyint(alpha));
    showColourMap = g.ShowColormap, showContour = g.ShowContour, showVector = g.ShowVector;
}

bool FunctionSurfaceDialog::Clean() {
    // Optional boxes are listed only while their rows are shown, so text left in a hidden one
    // cannot block OK. The third range and the steps are absent because Build reads them as
    // numbers.
    std::vector<std::pair<std::string, std::string*>> fields = {{firstExpressionLabel.caption, &firstExpression}};
    if (secondExpressionLabel.shown) fields.emplace_back(secondExpressionLabel.caption, &secondExpression);
    if (thirdExpressionLabel.shown) fields.emplace_back(thirdExpressionLabel.caption, &thirdExpression);
    fields.insert(fields.end(), {{minULabel.caption, &minU}, {maxULabel.caption, &maxU}});
    if (minVLabel.shown) fields.emplace_back(minVLabel.caption, &minV);
    if (maxVLabel.shown) fields.emplace_back(maxVLabel.caption, &maxV);
    fields.insert(fields.end(), {{"Tangent x", &tangentX}, {"Normal x", &normalX}, {"Tangent y", &tangentY},
                                 {"Normal y", &normalY}});
    for (const auto& [caption, field] : fields) {
        std::string input = *field, output;
        // A field is overwritten only once its own text has passed. Fields before a refused one
        // keep their cleaned text.
        if (!ExpressionText::CleanExpressionText(input, output))
            return DialogFields::RefuseIllegalData("\"" + caption + "\" holds a character an expression cannot.");
        *field = output;
    }
    return true;
}

bool FunctionSurfaceDialog::Given(int32_t position, int32_t graphType) const {
    const bool curve = graphType == SpaceCurve;
    if (position == 2) return true;
    const bool parametric = position == 1;
    // The order of the list is the order of complaint, and only the first empty box is named. Each
    // field is paired with its row so that the message uses the caption on show.
    std::vector<std::pair<const Row*, const std::string*>> required = {
        {&firstExpressionLabel, &firstExpression}, {&minULabel, &minU}, {&maxULabel, &maxU}, {&stepsULabel, &stepsU}};
    if (parametric) required.insert(required.end(), {{&secondExpressionLabel, &secondExpression},
                                                     {&thirdExpressionLabel, &thirdExpression}});
    if (!curve) required.insert(required.end(), {{&minVLabel, &minV}, {&maxVLabel, &maxV}, {&stepsVLabel, &stepsV}});
    for (const auto& [row, field] : required)
        if (TrimmedText::Blanks(*field).empty()) {
            DialogFields::ShowNote("Input " + row->caption + " please.");
            return false;
        }
    return true;
}

bool FunctionSurfaceDialog::Check(int32_t position, int32_t graphType) {
    const bool curve = graphType == SpaceCurve;
    if (position == 2) return true;
    const bool parametric = position == 1;
    if (!Given(position, graphType)) return false;
    // Each steps box begins with a number, refused naming the box otherwise, of at least 1.
    double steps = 0;
    if (!DialogFields::ReadLeading(stepsULabel.caption, stepsU, steps)) return false;
    // The number is tested before rounding: 0.9 is refused although it would round to 1, while 1.4
    // passes and Build stores 1.
    if (steps < 1) {
        DialogFields::ShowNote(parametric ? "Steps u must be larger than 1." : "Steps x,y ,a,r or b must be larger than 1.");
        return false;
    }
    // A curve has no second steps row; Build uses the first count for both directions.
    if (curve) return true;
    if (!DialogFields::ReadLeading(stepsVLabel.caption, stepsV, steps)) return false;
    if (steps < 1) {
        DialogFields::ShowNote(parametric ? "Steps v must be larger than 1." : "Steps y(or r,b) must be larger than 1.");
        return false;
    }
    return true;
}

// A space curve's steps, a surface's each way and an implicit surface's third (which must also be at
// least 1), each named by its row's caption; false after a message for the first past its bound.
bool FunctionSurfaceDialog::WithinBounds(bool curve, bool implicit, int32_t stepU, int32_t stepV, int32_t stepW) const {
    const auto refuse = [](const Row& row, int32_t largest) {
        DialogFields::ShowNote(StepBounds::Refusal(row.caption, largest));
        return false;
    };
    // The || calls refuse only when the count is past the bound, so a count within it shows no
    // message.
    if (curve) return stepU <= StepBounds::kSpaceCurveSteps || refuse(stepsULabel, StepBounds::kSpaceCurveSteps);
    if (stepU > StepBounds::kSurfaceSteps) return refuse(stepsULabel, StepBounds::kSurfaceSteps);
    if (stepV > StepBounds::kSurfaceSteps) return refuse(stepsVLabel, StepBounds::kSurfaceSteps);
    if (!implicit) return true;
    if (stepW < 1) {
        DialogFields::ShowNote(stepsWLabel.caption + " must be larger than 1.");
        return false;
    }
    if (stepW > StepBounds::kImplicitDepthSteps) return refuse(stepsWLabel, StepBounds::kImplicitDepthSteps);
    return true;
}

bool FunctionSurfaceDialog::Build(CSurface& g) {
    const int32_t graphType = graphTypeIndex == 0 ? SpaceCurve : Surface;
    // The boxes that belong to the chosen fill decide the colours. A single colour leaves
    // FirstColour alone, and a colour map leaves both as they were.
    switch (fill) {
        case Fill::LeftToRight:
        case Fill::TopToBottom:
        case Fill::FrontToBack: FirstColour = firstColourBox, SecondColour = secondColourBox; break;
        case Fill::Single: SecondColour = singleColourBox; break;
        case Fill::ColourMap: break;
    }
    // With no form chosen the graph is explicit; -1 must not reach the lookup in kFormOfPosition.
    if (formIndex < 0) formIndex = 0;
    if (!Check(formIndex, graphType)) return false;
    const int32_t form = kFormOfPosition[formIndex];
    const int32_t coordinate = Clamped(coordinateIndex, 2);
    std::string x, y, z;
    // The expressions a form does not use hold variable names instead. An explicit cylindrical
    // surface stores "a", "r" and its expression; an implicit one stores its expression, "r" and
    // "z".
    if (form == Explicit) x = kVariables[coordinate][0], y = kVariables[coordinate][1], z = firstExpression;
    else if (form == Parametric) x = firstExpression, y = secondExpression, z = thirdExpression;
    else x = firstExpression, y = kVariables[coordinate][1], z = kVariables[coordinate][2];
    const bool curve = graphType == SpaceCurve;
    int32_t stepU = 0, stepV = 0, stepW = 0;
    float minWValue = 0, maxWValue = 0, stepsWValue = 0;
    const auto tooLarge = [](const Row& steps) {
        return DialogFields::RefuseIllegalData(DialogFields::MustBe(steps.caption, "a whole number that fits"));
    };
    if (!Steps(stepsU, stepU)) return tooLarge(stepsULabel);
    if (!Steps(curve ? stepsU : stepsV, stepV)) return tooLarge(curve ? stepsULabel : stepsVLabel);
    // The third range is read whatever the form, so it must hold numbers.
    if (!DialogFields::ReadNumber(minWLabel.caption, minW, minWValue) ||
        !DialogFields::ReadNumber(maxWLabel.caption, maxW, maxWValue) ||
        !DialogFields::ReadNumber(stepsWLabel.caption, stepsW, stepsWValue))
        return false;
    if (!Whole(stepsWValue, stepW)) return tooLarge(stepsWLabel);
    // The bounds need whole counts, so this follows the conversions, and it stops an oversized
    // graph before Apply samples it.
    if (!WithinBounds(curve, form == Implicit, stepU, stepV, stepW)) return false;
    // The table is indexed by the numeric value of Fill, so its order has to follow the
    // enumerators. Its pairs are the ones Load reads back.
    static constexpr int32_t kFillOf[] = {AlongX, AlongY, AlongZ, SingleColour, ColourMap};
    CSurface::Definition d;
    // This ID does not last: Apply gives a new graph its own, and CopyEdited leaves an edited
    // graph's ID alone.
    d.id = "0";
    d.name = graphName;
    d.graphType = graphType;
    d.coordType = coordinate + Cartesian;
    d.expX = x, d.expY = y, d.expZ = z;
    d.stepU = stepU, d.stepV = stepV;
    d.minU = TrimmedText::Blanks(minU), d.maxU = TrimmedText::Blanks(maxU);
    // A curve has one range, so its u bounds are repeated as the v bounds, just as its steps are.
    d.minV = curve ? d.minU : TrimmedText::Blanks(minV), d.maxV = curve ? d.maxU : TrimmedText::Blanks(maxV);
    d.fillStyle = kFillOf[static_cast<int>(fill)];
    d.firstColor = FirstColour, d.secondColor = SecondColour;
    d.material = MaterialCode, d.show = ShowChoice, d.smooth = SmoothnessChoice;
    g = CSurface::Init(d);
    // Init's result replaces g as a whole, so fields it is not given have to be set after it.
    g.MinW = minWValue, g.MaxW = maxWValue, g.StepW = stepW;
    if (fill == Fill::ColourMap) g.ColorName = ColourMaps()[Clamped(colourMapIndex, 4)];
    g.ShowTex = showTexture;
    if (showTexture) g.TexName = textureFile.empty() ? " " : textureFile;
    g.ShowTrans = transparent;
    // The inverse of Load's scaling: 3 on the control is stored as 0.3.
    if (transparent) g.TransAlpha = static_cast<float>(transparency) / 10;
    g.TexMode = TexModeChoice == 1 ? Overlap : Blend;
    g.FunForm = form;
    g.ShowColormap = showColourMap, g.ShowContour = showContour, g.ShowVector = showVector;
    g.ContourLevel = showContour ? 10 : 0;
    if (showTangent) {
        g.ShowTangent = true, g.TangentNum = 1;
        g.TangentX.Set(1, tangentX.empty() ? "0" : CSurface::StoredPosition(TrimmedText::Blanks(tangentX)));
        g.TangentY.Set(1, tangentY.empty() ? "1" : CSurface::StoredPosition(TrimmedText::Blanks(tangentY)));
    }
    if (showNormal) {
        g.ShowNormal = true, g.NormalNum = 1;
        g.NormalX.Set(1, normalX.empty() ? "0" : CSurface::StoredPosition(TrimmedText::Blanks(normalX)));
        g.NormalY.Set(1, normalY.empty() ? "1" : CSurface::StoredPosition(TrimmedText::Blanks(normalY)));
    }
    // CopyEdited does not carry DrawMode over, so this look reaches new graphs only.
    g.DrawMode = OwnLook;
    return true;
}

bool FunctionSurfaceDialog::Ok() {
    // Given has to look at the boxes as typed, before Clean rewrites their text.
    if (!Given(std::max(formIndex, 0), graphTypeIndex == 0 ? SpaceCurve : Surface) || !Clean()) return false;
    CSurface made;
    // The graph is built apart from the document, so a refusal up to here changes nothing but the
    // dialog's own fields.
    if (!Build(made)) return false;
    if (!Apply(made)) return false;
    // Edit mode ends only after success; a refused OK normally leaves the dialog open on the same
    // graph.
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
        // The graph is in the document before it is sampled, so both ways of failing below have to
        // take it out again.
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
        // The undo step comes after sampling has succeeded, so a failed attempt leaves none.
        DocumentIO::PushUndo();
        return true;
    }
    const auto graph = DocumentQueries::ElementWithID(doc.gSurfaces, editedID_);
    if (!graph) {
        Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
        // With the ID cleared, a further OK adds the definition as a new graph.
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
    // The saved text from before the change shows whether anything differed, so pressing OK on an
    // untouched dialog adds no undo step.
    const std::string before = graph->Save();
    CopyEdited(made, *graph);
    graph->GetPoints();
    // The selection may hold a separate object with the same ID, which would otherwise keep the
    // old definition. When it is the very same object, the work is already done.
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
