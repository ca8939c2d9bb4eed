// The user's choices for the look of the coordinate system, kept between openings of the axis
// dialogs. Nothing draws from it: the canvas draws its axes and grid with fixed looks.
#pragma once

#include <cstdint>
#include <string>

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

    // Restores the 3D choices and BetterFonts; AxisStyle and the 2D choices stay.
    void SetDefault();
};
