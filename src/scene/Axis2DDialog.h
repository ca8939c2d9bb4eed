// The axis dialog of 2D documents: axis, ticks, grids, background style, fonts, scales and the
// legend. Everything is written on OK only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Axis2DDialog {
public:
    static constexpr int32_t kStyles = 19;  // background style pictures

    int32_t ScaleType = 1;                   // "Square", "Equal", "Custom"
    std::string RatioX = "1", RatioY = "1";  // custom ratio x : y
    bool ShowAxis = false;                   // "Show Axis"
    bool UsePi = false;                      // "Use π To Label Ticks"
    bool ShowLegend = false;                 // "Show Legend"
    bool ShowSecondaryTicks = false;         // "Show Secondary Ticks"
    bool ShowPrimaryGrid = false;            // "Show Primary Grid"
    bool ShowSecondaryGrid = false;          // "Show Secondary Grid"
    bool ShowBackground = false;             // "Show Background"
    bool ShowShadow = false;                 // "Show Shadow"
    bool BetterFonts = false;                // "Better Fonts"
    std::string AxisWidth = "1";             // axis width, 1 to 5
    // Axis colour, primary and secondary grid colour, first and second background colour.
    std::array<int32_t, 5> Colour{};
    int32_t SelStyle = 2;                   // background style, 1 to 19

    void Form_Load();
    // The ratio boxes are enabled with "Custom" only.
    bool RatiosEnabled() const { return ScaleType == 3; }
    // The style picture the outline frames (0-based).
    int32_t FramedStyle() const { return SelStyle >= 1 ? SelStyle - 1 : 1; }
    // Checks the width and (with "Custom") the ratios; on a bad one shows "Illegal data exist." and
    // returns false with nothing written. Otherwise writes every choice and sets gAxisDlgOK.
    bool Ok();
    // Writes nothing; gAxisDlgOK becomes false.
    void Cancel();
};
