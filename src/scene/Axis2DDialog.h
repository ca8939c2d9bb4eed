// The axis dialog of 2D documents: axis, ticks, grids, background style, fonts, scales and the
// legend. Everything is written on OK only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Axis2DDialog {
public:
    static constexpr int32_t kStyles = 19;  // background style pictures

    int32_t ScaleType = 1;                  // "Square", "Equal", "Custom"
    std::string Text1 = "1", Text2 = "1";   // custom ratio x : y
    bool Check1 = false;                    // "Show Axis"
    bool Check6 = false;                    // "Use π To Label Ticks"
    bool Check9 = false;                    // "Show Legend"
    bool Check5 = false;                    // "Show Secondary Ticks"
    bool Check2 = false;                    // "Show Primary Grid"
    bool Check3 = false;                    // "Show Secondary Grid"
    bool Check4 = false;                    // "Show Background"
    bool Check7 = false;                    // "Show Shadow"
    bool Check8 = false;                    // "Better Fonts"
    std::string Combo1Text = "1";           // axis width, 1 to 5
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
    bool Command1_Click();
    // Writes nothing; gAxisDlgOK becomes false.
    void Command2_Click();
};
