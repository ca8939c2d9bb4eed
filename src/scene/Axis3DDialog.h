// The axis dialog of 3D documents: axis and its style, the three coordinate panels, their grids,
// label counts and titles, scales and the legend. Everything is written on OK only; the panel,
// grid, label and title choices only while the axes are shown in panel style.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Axis3DDialog {
public:
    // "Artdeco" ... "Winter": materials 1 to 13.
    static const std::vector<std::string>& Materials();

    bool ShowAxis = false;                                // " Show Axis"
    int32_t AxisStyle = 1;                                // "Panel Style", "Line Style"
    int32_t ScaleType = 1;                                // "Square", "Equal", "Custom"
    std::array<std::string, 3> Ratio = {"1", "1", "1"};   // custom ratio x : y : z
    bool ShowLegend = false;                              // "Show Legend"
    // Per panel XY, XZ, YZ: shown, colour, material list position (-1: none).
    std::array<bool, 3> PanelShown{};
    std::array<int32_t, 3> PanelColour{};
    std::array<int32_t, 3> PanelMaterial{};
    // Grid directions XY: x, y; XZ: x, z; YZ: y, z; and each panel's grid colour.
    std::array<bool, 6> GridShown{};
    std::array<int32_t, 3> GridColour{};
    std::array<std::string, 3> Intervals;                 // label intervals of x, y, z
    std::array<std::string, 3> Titles;                    // titles of x, y, z

    void Form_Load();
    bool RatiosEnabled() const { return ScaleType == 3; }
    // Checks the ratios (with "Custom") and, when they are taken, the interval counts; on a bad one
    // shows "Illegal data exist." and returns false with nothing written. Otherwise writes and sets
    // gAxisDlgOK.
    bool Ok();
    // Writes nothing; gAxisDlgOK becomes false.
    void Cancel();
};
