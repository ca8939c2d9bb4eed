// The "2D Function Graph Properties" dialog's logic: the controls' values, the values at opening (a
// new curve, or the curve it edits, which it keeps until it closes), the form-dependent rows, the
// position lists, and OK, which checks everything before it makes or changes a curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CFunCurve;

class FunctionCurveDialog {
public:
    // One analysis's switch and look (colour, width or size, symbol item).
    struct Look {
        bool check = false;
        int32_t colour = 0;
        std::string widthText = "1";  // width or size list text
        int32_t symbolIndex = 0;      // symbol list item, -1 for none
    };
    // The position frame of curvature circles, tangents or normals.
    struct PositionFrame {
        bool expression = false;  // "Expression" chosen, else "Values"
        std::string expressionText;
        std::string input;                // the box of the value to add
        std::vector<std::string> entries;  // the list
        int32_t selected = -1;
        void Add();
        void Remove();
        void Reset();
    };

    std::string Text1 = "Untitled";
    int32_t Combo1Index = 0;  // 0 Cartesian, 1 polar, -1 none
    int32_t Combo3Index = 0;  // 0 explicit, 1 parametric, 2 implicit, 3 inequality, -1 none
    std::string Text2 = "sin(x)", Text3, Text4 = "-6", Text5 = "6", Text6 = "100", Text10 = "-6", Text11 = "6";
    int32_t LineColour = 0xFF0000;  // blue
    std::string Combo2Text = "2";
    int32_t Combo18Index = 0;  // style item
    bool Check3 = true;        // "Show Function Graph"
    Look inverse{false, 0x0000FF}, derivative{false, 0xFF00FF}, parity{false, 0xC0C000}, curvature{false, 0x008000},
        tangent{false, 0x000080}, normal{false, 0x004040};
    Look maximum{false, 0x004000, "2"}, minimum{false, 0x404080, "2"}, inflexion{false, 0x800080, "2"},
        root{false, 0x400040, "2"};
    bool Check4 = false;  // integral
    int32_t IntColour = 0x0080FF;
    std::string Text13, Text14;
    bool Check13 = false;  // arc length
    std::string Text17, Text18;
    PositionFrame curvaturePositions, tangentPositions, normalPositions;

    // The captions and rows the form and coordinates show.
    std::string Label3() const;
    bool ShowsSecondExpression() const { return Combo3Index == 1; }
    bool ShowsSteps() const { return Combo3Index < 2; }
    bool ShowsSecondRange() const { return Combo3Index >= 2; }
    // Whether the analysis controls of the "Extremum", "Root" and "Curvature" tabs are enabled, and
    // those of the other analysis tabs.
    bool PointAnalysesEnabled() const { return Combo3Index <= 0 && Combo1Index == 0; }
    bool AnalysesEnabled() const { return Combo3Index <= 0; }

    // Fills the controls from the edited curve when the edit protocol names one; binds the dialog to it.
    void Form_Load();
    // OK. False, with a message, when the dialog stays open; true when it closes.
    bool Command1_Click();
    // The ID of the curve the dialog edits; empty for a new one.
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
    bool Clean();
    bool Check(int32_t form);
    bool Build(int32_t form, CFunCurve& curve);
    void Load(const CFunCurve& curve);
};
