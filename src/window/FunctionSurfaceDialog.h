// The "3D Function Graph Properties" dialog's logic: its controls as values, the three combos that
// list the forms and label, show and enable the fields, the values at opening (a new graph, or the
// graph it edits, which it keeps until it closes), the colour and texture choices, and OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSurface;

class FunctionSurfaceDialog {
public:
    // A label with its field: the label's caption and whether both are shown.
    struct Row {
        std::string caption;
        bool shown = true;
    };
    // The colour boxes: "First color", "Second color" and the one beside "Single".
    enum class Box { First, Second, Single };
    // The fill-style options of the "Color" tab, in the order of the stored fill codes 1, 3, 2, 4, 5.
    enum class Fill { LeftToRight, TopToBottom, FrontToBack, Single, ColourMap };

    // The entries of the coordinate, graph type, material and colour map lists.
    static const std::vector<std::string>& Coordinates();
    static const std::vector<std::string>& GraphTypes();
    static const std::vector<std::string>& Materials();
    static const std::vector<std::string>& ColourMaps();
    // The forms the form list holds for a coordinate system and graph type (list positions); none
    // for positions outside the lists.
    static std::vector<std::string> FormsOf(int32_t coordinate, int32_t graphType);

    std::string graphName = "Untitled";
    int32_t coordinateIndex = -1, graphTypeIndex = -1, formIndex = -1;  // -1: no selection
    std::vector<std::string> formEntries;
    std::string firstExpression = "u", secondExpression = "v", thirdExpression = "sin(u)*sin(v)";
    // The ranges of u (or the first variable), v (or the second) and the third variable, as typed.
    std::string minU = "-3", maxU = "3", stepsU = "30", minV = "-3", maxV = "3", stepsV = "30";
    std::string minW = "-3", maxW = "3", stepsW = "20";
    Row firstExpressionLabel{"x(u,v)"}, secondExpressionLabel{"y(u,v)"}, thirdExpressionLabel{"z(u,v)"};
    Row minULabel{"Min u"}, maxULabel{"Max u"}, stepsULabel{"Steps u"};
    Row minVLabel{"Min v"}, maxVLabel{"Max v"}, stepsVLabel{"Steps v"};
    Row minWLabel{"Min z"}, maxWLabel{"Max z"}, stepsWLabel{"Steps z"};
    // The colour map, contour and vector switches and the partial-derivative options; the tangent and
    // normal switches with their x fields; their y fields.
    bool analysesEnabled = true, positionEnabled = true, secondPositionEnabled = true;
    std::string tangentCaption = "Show Tangent Plane", normalCaption = "Show Normal Line";
    Fill fill = Fill::ColourMap;
    bool gradientsEnabled = true;  // the three gradient options and "Colormap"
    int32_t FirstColour = 255, SecondColour = 0xFF0000;  // the values OK stores
    int32_t firstColourBox = 255, secondColourBox = 0xFF0000, singleColourBox = 255;  // what the boxes show
    int32_t colourMapIndex = 0;
    int32_t materialIndex = 3, MaterialCode = 4;
    int32_t ShowChoice = 3;        // 1 points, 2 grid, 3 surface
    int32_t SmoothnessChoice = 3;  // 1 flat, 2 smooth, 3 smoothest
    bool showColourMap = false, showContour = false, showVector = false;
    int32_t PartialChoice = 0;  // original, partial in x, partial in y; not stored
    bool showTangent = false, showNormal = false;
    std::string tangentX, tangentY, normalX, normalY;  // the positions
    bool showTexture = false;
    std::string textureFile;
    int32_t TexModeChoice = 1;  // 1 "Overlap", 2 "Blend"
    bool transparent = false;
    int32_t transparency = 0;  // 0 to 10

    // A selection of a coordinate system, graph type or form, by the user or by code: runs its
    // handler.
    void ChooseCoordinate(int32_t index);
    void ChooseGraphType(int32_t index);
    void ChooseForm(int32_t index);
    // A selection in the material list: the material code follows it.
    void ChooseMaterial(int32_t index);
    // A click on a colour box: asks for a colour; a cancelled colour dialog changes nothing.
    void PickColour(Box box);
    // The "..." button: asks for the texture file; a cancelled file dialog changes nothing.
    void ChooseTexture();

    // Fills the controls for a new graph, or from the graph the edit protocol names, which the
    // dialog then edits until it closes.
    void Form_Load();
    // OK. False, with a message where one is due, when the dialog stays open; true when it closes.
    bool Ok();
    // The ID of the graph the dialog edits; empty for a new one.
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
    void CoordinateChanged();
    void GraphTypeChanged();
    void FormChanged();
    void ApplyEnablingRule();
    void Load(const CSurface& graph);
    // Whether every box the form and graph type need holds something ("Input Min x please." names
    // the first that does not); read before cleaning, which would turn an empty box into "0".
    bool Given(int32_t position, int32_t graphType) const;
    bool Clean();
    bool Check(int32_t position, int32_t graphType);
    bool WithinBounds(bool curve, bool implicit, int32_t stepU, int32_t stepV, int32_t stepW) const;
    bool Build(CSurface& graph);
    bool Apply(CSurface& made);
};
