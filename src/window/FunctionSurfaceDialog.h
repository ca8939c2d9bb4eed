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
    enum class Box { Picture2, Picture3, Picture4 };
    // The fill-style options of the "Color" tab.
    enum class Fill { Option1, Option2, Option3, Option4, Option16 };

    static const std::vector<std::string>& Coordinates();  // Combo1
    static const std::vector<std::string>& GraphTypes();   // Combo2
    static const std::vector<std::string>& Materials();    // List1
    static const std::vector<std::string>& ColourMaps();   // Combo4
    // The forms Combo3 lists for a coordinate system and graph type (list positions); none for
    // positions outside the lists.
    static std::vector<std::string> FormsOf(int32_t coordinate, int32_t graphType);

    std::string Text1 = "Untitled";
    int32_t Combo1Index = -1, Combo2Index = -1, Combo3Index = -1;  // -1: no selection
    std::vector<std::string> Combo3Entries;
    std::string Text2 = "u", Text3 = "v", Text4 = "sin(u)*sin(v)";
    std::string Text5 = "-3", Text6 = "3", Text7 = "30", Text8 = "-3", Text9 = "3", Text10 = "30";
    std::string Text19 = "-3", Text20 = "3", Text21 = "20";
    Row Label2{"x(u,v)"}, Label3{"y(u,v)"}, Label4{"z(u,v)"};
    Row Label17{"Min u"}, Label18{"Max u"}, Label19{"Steps u"};
    Row Label20{"Min v"}, Label21{"Max v"}, Label22{"Steps v"};
    Row Label24{"Min z"}, Label25{"Max z"}, Label26{"Steps z"};
    // Check1-3 and Option11-13; Check4, Check5, Text14 and Text15; Text16 and Text17.
    bool analysesEnabled = true, positionEnabled = true, secondPositionEnabled = true;
    std::string Check4Caption = "Show Tangent Plane", Check5Caption = "Show Normal Line";
    Fill fill = Fill::Option16;
    bool gradientsEnabled = true;  // Option1, Option2, Option3 and Option16
    int32_t FirstColour = 255, SecondColour = 0xFF0000;  // the values OK stores
    int32_t Picture2 = 255, Picture3 = 0xFF0000, Picture4 = 255;  // what the boxes show
    int32_t Combo4Index = 0;
    int32_t List1Index = 3, MaterialCode = 4;
    int32_t ShowChoice = 3;        // Option5-7: points, grid, surface
    int32_t SmoothnessChoice = 3;  // Option8-10: flat, smooth, smoothest
    bool Check1 = false, Check2 = false, Check3 = false;  // colour map, contour, vector
    int32_t PartialChoice = 0;  // Option11-13, not stored
    bool Check4 = false, Check5 = false;  // tangent, normal
    std::string Text14, Text16, Text15, Text17;  // tangent x, y; normal x, y
    bool Check6 = false;  // texture
    std::string Text18;
    int32_t TexModeChoice = 1;  // 1 "Overlap" (Option15), 2 "Blend" (Option14)
    bool Check7 = false;        // transparent
    int32_t Slider1 = 0;        // 0 to 10

    // A selection of Combo1, Combo2 or Combo3, by the user or by code: runs its handler.
    void ChooseCoordinate(int32_t index);
    void ChooseGraphType(int32_t index);
    void ChooseForm(int32_t index);
    // A selection of List1: the material code follows it.
    void ChooseMaterial(int32_t index);
    // A click on a colour box: asks for a colour; a cancelled colour dialog changes nothing.
    void PickColour(Box box);
    // The "..." button: asks for the texture file; a cancelled file dialog changes nothing.
    void ChooseTexture();

    // Fills the controls for a new graph, or from the graph the edit protocol names, which the
    // dialog then edits until it closes.
    void Form_Load();
    // OK. False, with a message where one is due, when the dialog stays open; true when it closes.
    bool Command1_Click();
    // The ID of the graph the dialog edits; empty for a new one.
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void ApplyEnablingRule();
    void Load(const CSurface& graph);
    bool Clean();
    bool Check(int32_t position, int32_t graphType);
    bool Build(CSurface& graph);
    bool Apply(CSurface& made);
};
