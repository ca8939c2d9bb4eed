// The user's choices for the look of the coordinate system, kept between openings of the axis
// dialogs and drawn by the scene's furniture (scene/AxesDrawing): axis colour and width, the 2D
// grids, background and pi ticks, the 3D panels, label counts and titles. Show mirrors the
// document's gShowAxis, which the toolbar's axis button and both axis dialogs set together.
#pragma once

#include <cstdint>
#include <string>

class VertexPieces;

class AxisStyle {
public:
    static constexpr int32_t kPanelColor = 204 + 204 * 256 + 204 * 65536;
    static constexpr int32_t kPanelGridColor = 153 + 153 * 256 + 153 * 65536;
    static constexpr int32_t kGreen = 255 * 256;
    static constexpr int32_t kWhite = 0xFFFFFF;

    bool Show = false;
    bool ShowXYPanel = false;
    bool ShowXZPanel = false;
    bool ShowYZPanel = false;
    bool ShowXYXGrid = true;
    bool ShowXZXGrid = true;
    bool ShowYZYGrid = true;
    int32_t LabelNumX = 2;
    int32_t LabelNumY = 2;
    int32_t LabelNumZ = 2;
    std::string TitleX = "X";
    std::string TitleY = "Y";
    std::string TitleZ = "Z";
    bool ShowXYYGrid = true;
    bool ShowXZZGrid = true;
    bool ShowYZZGrid = true;
    int32_t XYPanelColor = kPanelColor;
    int32_t XZPanelColor = kPanelColor;
    int32_t YZPanelColor = kPanelColor;
    int32_t XYGridColor = kPanelGridColor;
    int32_t XZGridColor = kPanelGridColor;
    int32_t YZGridColor = kPanelGridColor;
    int32_t XYPanelMaterial = 4;  // "Metal"
    int32_t XZPanelMaterial = 4;
    int32_t YZPanelMaterial = 4;
    int32_t AxisColor = 0;
    int32_t AxisWidth = 1;
    bool BetterFonts = false;
    int32_t AxisStyle = 1;  // 1 panels, 2 lines
    // 2D choices.
    bool ShowprimaryGrid = false;
    bool ShowSecondaryGrid = false;
    bool ShowBackground = false;
    int32_t BackStyle = 2;
    int32_t BackColor = kGreen;
    int32_t BackColor2 = kWhite;
    int32_t PriGridColor = kGreen;
    int32_t SecGridColor = kGreen;
    bool ShowShadow = false;
    bool ShowSecondaryLabel = true;
    bool ShowPI = false;

    // Stored codes of AxisStyle and BackStyle.
    enum Style : int32_t { kPanelStyle = 1, kLineStyle = 2 };
    enum Background : int32_t { kFlatBackground = 1, kBackgroundStyles = 19 };

    // Restores the 3D choices and BetterFonts; AxisStyle and the 2D choices stay.
    void SetDefault();

    // Tick steps over [vmin, vmax]: step is 0.2, 0.5 or 1 times the largest power of ten not above
    // the range as the range's leading digits lie in [1, 2), [2, 5) or [5, 10); lower and upper are
    // the smallest multiples of step at or above vmin and vmax, k the steps between them. False,
    // with nothing set, for an empty, reversed or not finite range.
    static bool Coord(double vmin, double vmax, double& step, double& lower, double& upper, int32_t& k);

    // The 2D grids over the given ranges (x steps in multiples of pi with ShowPI; with equal scales
    // both ranges widened to the larger about their centres): secondary lines at the half steps in
    // SecGridColor, then primary lines in PriGridColor, each when shown. They test no depth, so
    // whatever is drawn after them lies over them.
    void Draw2DGrid(float minX, float maxX, float minY, float maxY, bool equalScales, VertexPieces& pieces) const;
    // The 2D background when shown, over the window's square -1..1 (drawn with identity matrices):
    // flat in BackColor for style 1, else running from BackColor to BackColor2 along the style's
    // direction. It tests no depth.
    void DrawBackground(VertexPieces& pieces) const;
    // The direction, in y-up coordinates, a two-colour style runs from BackColor to BackColor2:
    // style 2 to the right, each further style 20 degrees clockwise. False for a flat style.
    static bool BackgroundDirection(int32_t style, float& dx, float& dy);

    // The fields as one line of blank-separated values in declared order, without AxisStyle:
    // Booleans "1"/"0", numbers in decimal, titles "@"-wrapped.
    std::string Save() const;
};
