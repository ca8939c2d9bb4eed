// Defaults of the axes style, its tick steps, its 2D grids and background, and its text form.
#include "scene/AxisStyle.h"

#include "document/RecordText.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Holds the axes style's defaults, chooses round tick steps, and turns the 2D choices into
// vertices and the fields into a text line. Draw2DGrid gets its steps from Coord through
// GridStepsOver and hands them to EmitGridRun, which drops the lines outside the range.
// DrawBackground asks BackgroundDirection whether the style has two colours and blends them at the
// corners. Both drawing methods only add to the VertexPieces they are given.
void AxisStyle::SetDefault() {
    Show = true;
    ShowXYPanel = ShowXZPanel = ShowYZPanel = false;
    ShowXYXGrid = ShowXZXGrid = ShowYZYGrid = true;
    ShowXYYGrid = ShowXZZGrid = ShowYZZGrid = true;
    LabelNumX = LabelNumY = LabelNumZ = 2;
    XYPanelColor = XZPanelColor = YZPanelColor = kPanelColor;
    XYGridColor = XZGridColor = YZGridColor = kPanelGridColor;
    TitleX = "X";
    TitleY = "Y";
    TitleZ = "Z";
    XYPanelMaterial = XZPanelMaterial = YZPanelMaterial = 4;
    AxisColor = 0;
    AxisWidth = 1;
    BetterFonts = true;
}

namespace {

std::string SavedBoolean(bool value) { return value ? "1" : "0"; }

void UseGridColour(VertexPieces& pieces, int32_t colour) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    pieces.Colour(red, green, blue);
}

// The lines of constant x (across) or of constant y at lower + i * step, i from first to last,
// within [from, to]; each spans [acrossFrom, acrossTo].
void EmitGridRun(VertexPieces& pieces, bool constantX, double lower, double step, int32_t first, int32_t last,
             double from, double to, float acrossFrom, float acrossTo) {
    for (int32_t i = first; i <= last; ++i) {
        // Each position is computed from i instead of by repeated adding, so rounding errors do
        // not build up along the run.
        const auto at = static_cast<float>(lower + i * step);
        // Callers may pass indices that reach past either end of the range; those lines are
        // dropped here.
        if (at < from || at > to) continue;
        if (constantX) {
            pieces.Add(at, acrossFrom, 0);
            pieces.Add(at, acrossTo, 0);
        } else {
            pieces.Add(acrossFrom, at, 0);
            pieces.Add(acrossTo, at, 0);
        }
    }
}

// Step, first and last multiple in axis units; k counts the intervals, so there are k + 1 lines.
struct GridSteps {
    double step = 0, lower = 0, upper = 0;
    int32_t k = 0;
};

// Finds the steps in multiples of unit and scales them back. With unit pi, -2 pi to 2 pi becomes
// -2 to 2, which gives step 0.5 and k = 8, hence lines every half pi.
bool GridStepsOver(double vmin, double vmax, double unit, GridSteps& steps) {
    if (!AxisStyle::Coord(vmin / unit, vmax / unit, steps.step, steps.lower, steps.upper, steps.k)) return false;
    steps.step *= unit;
    steps.lower *= unit;
    steps.upper *= unit;
    return true;
}

void WidenAboutCentre(float& low, float& high, float span) {
    const float centre = (low + high) / 2;
    low = centre - span / 2;
    high = centre + span / 2;
}

}  // namespace

bool AxisStyle::Coord(double vmin, double vmax, double& step, double& lower, double& upper, int32_t& k) {
    const double range = vmax - vmin;
    // The negated test also turns away a range that is not a number.
    if (!std::isfinite(range) || !(range > 0)) return false;
    double power = std::pow(10.0, std::floor(std::log10(range)));
    // Rounding in log10 can miss by one power of ten near exact powers; these two corrections
    // bring the leading value back into 1 to 10.
    if (range / power >= 10) power *= 10;
    if (range / power < 1) power /= 10;
    const double leading = range / power;
    const double found = leading < 2 ? 0.2 * power : leading < 5 ? 0.5 * power : power;
    if (!(found > 0) || !std::isfinite(found)) return false;
    // The outputs are set only after the last check. For -1.3 to 2.4 the range 3.7 gives step 0.5,
    // lower -1, upper 2.5 and k = 7; upper may thus lie beyond vmax.
    step = found;
    lower = std::ceil(vmin / step) * step;
    upper = std::ceil(vmax / step) * step;
    // The quotient can fall just short of a whole number, so it is rounded, not cut off.
    k = static_cast<int32_t>(std::lrint((upper - lower) / step));
    return true;
}

void AxisStyle::Draw2DGrid(float minX, float maxX, float minY, float maxY, bool equalScales,
                           VertexPieces& pieces) const {
    if (!ShowprimaryGrid && !ShowSecondaryGrid) return;
    if (equalScales) {
        // For x -4..4 and y -3..3 the span is 8, and y becomes -4..4 as well.
        const float span = std::max(maxX - minX, maxY - minY);
        WidenAboutCentre(minX, maxX, span);
        WidenAboutCentre(minY, maxY, span);
    }
    GridSteps xs, ys;
    // Both axes are worked out before anything is emitted, so an unusable range on either one
    // leaves out the whole grid.
    if (!GridStepsOver(minX, maxX, ShowPI ? std::numbers::pi : 1, xs) || !GridStepsOver(minY, maxY, 1, ys)) return;
    DrawState state = DrawState::Lines(1);
    state.depthTest = false;
    pieces.Use(state);
    if (ShowSecondaryGrid) {
        UseGridColour(pieces, SecGridColor);
        // Half lines run from half a step below lower to half a step above upper, k + 2 in all.
        // With lower -1, step 0.5 and k = 7 they go from -1.25 to 2.75; in the range -1.3 to 2.4
        // the last is dropped.
        EmitGridRun(pieces, true, xs.lower - xs.step / 2, xs.step, 0, xs.k + 1, minX, maxX, minY, maxY);
        EmitGridRun(pieces, false, ys.lower - ys.step / 2, ys.step, 0, ys.k + 1, minY, maxY, minX, maxX);
    }
    if (ShowprimaryGrid) {
        UseGridColour(pieces, PriGridColor);
        EmitGridRun(pieces, true, xs.lower, xs.step, 0, xs.k, minX, maxX, minY, maxY);
        EmitGridRun(pieces, false, ys.lower, ys.step, 0, ys.k, minY, maxY, minX, maxX);
    }
}

bool AxisStyle::BackgroundDirection(int32_t style, float& dx, float& dy) {
    // On false dx and dy stay as they were, so DrawBackground's zeros remain for a flat style.
    if (style <= kFlatBackground || style > kBackgroundStyles) return false;
    // The 18 two-colour styles share the full circle: style 2 has angle 0, style 11 has 180
    // degrees and runs to the left.
    const double angle = (style - 2) * 2 * std::numbers::pi / (kBackgroundStyles - 1);
    dx = static_cast<float>(std::cos(angle));
    dy = static_cast<float>(-std::sin(angle));
    return true;
}

void AxisStyle::DrawBackground(VertexPieces& pieces) const {
    if (!ShowBackground) return;
    float first[3] = {}, second[3] = {};
    Colours::SplitColor(BackColor, first[0], first[1], first[2]);
    Colours::SplitColor(BackColor2, second[0], second[1], second[2]);
    float dx = 0, dy = 0;
    const bool twoColours = BackgroundDirection(BackStyle, dx, dy);
    // The gradient's ends are the corners furthest along its direction, so it is linear over the
    // square and the two triangles give it exactly.
    const float reach = std::abs(dx) + std::abs(dy);
    DrawState state = DrawState::Faces(DrawState::Primitive::Triangles, false);
    pieces.Use(state);
    const auto corner = [&](float x, float y) {
        // t is 0 at the corner where the gradient starts and 1 at the opposite one. For style 2
        // the left corners get 0 and the right ones 1. A flat style must skip the division, as its
        // reach is 0.
        const float t = twoColours ? 0.5f + (x * dx + y * dy) / (2 * reach) : 0;
        pieces.Colour(first[0] + t * (second[0] - first[0]), first[1] + t * (second[1] - first[1]),
                      first[2] + t * (second[2] - first[2]));
        pieces.Add(x, y, 0);
    };
    corner(-1, -1);
    corner(1, -1);
    corner(1, 1);
    corner(-1, -1);
    corner(1, 1);
    corner(-1, 1);
}

std::string AxisStyle::Save() const {
    std::string line;
    const auto put = [&line](const std::string& value) {
        if (!line.empty()) line += ' ';
        line += value;
    };
    // The sequence of these runs is the text format: values are told apart by place alone, so a
    // new or moved field shifts all that follow.
    for (bool value : {Show, ShowXYPanel, ShowXZPanel, ShowYZPanel, ShowXYXGrid, ShowXZXGrid, ShowYZYGrid})
        put(SavedBoolean(value));
    for (int32_t value : {LabelNumX, LabelNumY, LabelNumZ}) put(std::to_string(value));
    for (const std::string* title : {&TitleX, &TitleY, &TitleZ}) put(RecordText::Wrap(*title));
    for (bool value : {ShowXYYGrid, ShowXZZGrid, ShowYZZGrid}) put(SavedBoolean(value));
    for (int32_t value : {XYPanelColor, XZPanelColor, YZPanelColor, XYGridColor, XZGridColor, YZGridColor,
                          XYPanelMaterial, XZPanelMaterial, YZPanelMaterial, AxisColor, AxisWidth})
        put(std::to_string(value));
    put(SavedBoolean(BetterFonts));
    for (bool value : {ShowprimaryGrid, ShowSecondaryGrid, ShowBackground}) put(SavedBoolean(value));
    for (int32_t value : {BackStyle, BackColor, BackColor2, PriGridColor, SecGridColor}) put(std::to_string(value));
    for (bool value : {ShowShadow, ShowSecondaryLabel, ShowPI}) put(SavedBoolean(value));
    return line;
}
