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

    std::string name = "Untitled";
    int32_t coordinateIndex = 0;  // 0 Cartesian, 1 polar, -1 none
    int32_t formIndex = 0;        // 0 explicit, 1 parametric, 2 implicit, 3 inequality, -1 none
    // The first expression (y(x), x(u) or f(x,y)), the parametric form's second one (y(u)), the
    // range and steps of x or u, and the y range of the implicit and inequality forms.
    std::string expression = "sin(x)", secondExpression, minU = "-6", maxU = "6", stepsU = "100", minV = "-6",
                maxV = "6";
    int32_t lineColour = 0xFF0000;  // blue
    std::string lineWidthText = "2";
    int32_t lineStyleIndex = 0;
    bool showGraph = true;
    Look inverse{false, 0x0000FF}, derivative{false, 0xFF00FF}, parity{false, 0xC0C000}, curvature{false, 0x008000},
        tangent{false, 0x000080}, normal{false, 0x004040};
    Look maximum{false, 0x004000, "2"}, minimum{false, 0x404080, "2"}, inflexion{false, 0x800080, "2"},
        root{false, 0x400040, "2"};
    bool showIntegral = false;
    int32_t integralColour = 0x0080FF;
    std::string integralFrom = "0", integralTo = "0";
    bool showLength = false;  // arc length
    std::string lengthFrom = "0", lengthTo = "0";
    PositionFrame curvaturePositions, tangentPositions, normalPositions;

    // The captions of the first and second expressions, and the rows the form and coordinates show.
    std::string ExpressionCaption() const;
    std::string SecondExpressionCaption() const { return coordinateIndex == 1 ? "r(u)" : "y(u)"; }
    bool ShowsSecondExpression() const { return formIndex == 1; }
    bool ShowsSteps() const { return formIndex < 2; }
    bool ShowsSecondRange() const { return formIndex >= 2; }
    enum class Range { MinU, MaxU, StepsU, MinV, MaxV };
    // The caption of a range box as the form and coordinates name it: "Min x", "Max u", "Steps a",
    // "Min r", ...
    std::string RangeCaption(Range range) const;
    // Whether the analysis controls of the "Extremum", "Root" and "Curvature" tabs are enabled, and
    // those of the other analysis tabs.
    bool PointAnalysesEnabled() const { return formIndex <= 0 && coordinateIndex == 0; }
    bool AnalysesEnabled() const { return formIndex <= 0; }

    // Fills the controls from the edited curve when the edit protocol names one; binds the dialog to it.
    void Form_Load();
    // OK. False, with a message, when the dialog stays open ("Input y(u) please." for an empty
    // expression box); true when it closes.
    bool Ok();
    // The ID of the curve the dialog edits; empty for a new one.
    const std::string& EditedID() const { return editedID_; }

private:

    std::string editedID_;
    // An expression box left empty would be cleaned to "0" and drawn as such: it is named instead.
    bool ExpressionsGiven() const;
    bool Clean();
    bool Check(int32_t form);
    bool Build(int32_t form, CFunCurve& curve);
    void Load(const CFunCurve& curve);
};
