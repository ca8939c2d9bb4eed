// The toolbar tables.
#include "window/ToolbarTable.h"

#include <array>

namespace ToolbarTable {

namespace {

// Holds the contents of the two toolbars as constant tables and answers questions about them.
// Buttons picks a table by toolbar number, DropItems gives the entries of the drop-down buttons,
// and Hint goes through Buttons to find one status text. The tables are linked by numbers: a
// DropItem names its button by the index that button has in kToolbar2. Nothing here changes at run
// time, so the views handed out stay valid for the whole program. The one-letter constants only
// keep the rows short.
constexpr Style P = Style::Plain, S = Style::Separator, G = Style::Group, C = Style::Check, D = Style::DropDown;

// The index is written out in each row and is what Hint compares, so inserting a row means
// renumbering those after it. The array size must follow too: with too few rows the rest would be
// filled with index 0, Plain and empty texts, and one too many does not compile. A key does not
// tell what its button does: "barHelp" is Redo and runs "mnuFRedo", so go by the item. Tooltip and
// hint are separate texts and may differ, as in row 32.
constexpr std::array<Button, 36> kToolbar1 = {{
    {1, "barSep0", S, "", "", ""},
    {2, "barNew2D", P, "Create a new canvas", "Create a new canvas", "mnuFileNew"},
    {3, "barSep1", S, "", "", ""},
    {4, "barOpen", P, "Open File", "Open file", "mnuFileOpen"},
    {5, "barSave", P, "Save file", "Save file", "mnuFileSave"},
    {6, "barSaveAs", P, "Save file as", "Save file as", "mnuFileSaveAs"},
    {7, "barSep2", S, "", "", ""},
    {8, "barPrint", P, "Print", "Print", "mnuFilePrint"},
    {9, "barSep3", S, "", "", ""},
    {10, "barCut", P, "Cut the selected graphs", "Cut the selected graphs", "mnuEditCut"},
    {11, "barCopy", P, "Copy the selected graphs", "Copy the selected graphs", "mnuEditCopy"},
    {12, "barCopyAs", P, "Copy graph as bmp image", "Copy graphs as bitmap", "mnuEditCopyAs"},
    {13, "barPaste", P, "Paste", "Paste", "mnuEditPaste"},
    {14, "varDel", P, "Undo", "Undo", "mnuFUndo"},
    {15, "barHelp", P, "Redo", "Redo", "mnuFRedo"},
    {16, "barDele", P, "Delete the selected graphs", "Delete the selected graphs", "mnuEditDelete"},
    {17, "barSep7", S, "", "", ""},
    {18, "barHelp2", P, "Get online help", "Get online help", "mnuHelpCon"},
    {19, "barAnim2DCart", S, "", "", ""},
    {20, "barAnim2DPolar", G, "2d scene", "2D scene", "mnuFileNew2D"},
    {21, "bar3Ds", G, "3d scene", "3D scene", "mnuFileNew3D"},
    {22, "barSep8", S, "", "", ""},
    {23, "barAnim25DCart", C, "Show/Hide axis", "Show/Hide axis", "mnuViewAxis"},
    {24, "barAnim25DPolar", C, "Show/Hide grid", "Show/Hide grid", "mnuViewGrid"},
    {25, "barSnap", C, "Snap to the nearest grid node or not", "Snap to the nearest grid node or not", "mnuViewSnap"},
    {26, "barTrackLines", C, "Show/Hide coordinate lines of the selected point",
     "Show/Hide coordinate lines of the selected point", "mnuViewCoordLines"},
    {27, "barSep9", S, "", "", ""},
    {28, "barAnimStart", P, "Animation player", "Animation player", "mnuAMPlayer"},
    {29, "barAnimPause", P, "Add a parameter", "Add a parameter", "mnuMVar"},
    {30, "barAnimStop", P, "Generate a new parameter by computing", "Generate a new parameter by computing",
     "mnuMCompute"},
    {31, "barAnimFirst", P, "Translating animation", "Translating animation", "mnuMove"},
    {32, "barAnimPre", P, "Rotating animation", "Rotate animation", "mnuAMRotate"},
    {33, "barAnimNext", P, "Zooming animation", "Zoom animation", "mnuAMZoom"},
    {34, "barAnimLast", P, "Dynamic point animation", "Dynamic point animation", "mnuAMPath"},
    {35, "barAnimNormal", P, "Coloring animation", "Color animation", "mnuAMColor"},
    {36, "barAnimRev", P, "Add a locus", "Add a locus", "mnuLocus"},
}};

// Keys are unique only within one toolbar: "barSep7" is row 30 here and row 17 of the first table,
// so a lookup by key needs the toolbar as well. Rows 4 to 7 are the DropDown buttons, and
// kDropItems refers to them by these numbers; moving them means changing that table too. Here
// again the item decides: "barZoom" runs "mnuViewRotate" and "barZoomAll" runs "mnuViewZoom".
constexpr std::array<Button, 34> kToolbar2 = {{
    {1, "", S, "", "", ""},
    {2, "barPoints", P, "Select", "Select", "mnuSelect"},
    {3, "bar2Sep00", S, "", "", ""},
    {4, "barFun2DCart", D, "Add a point", "Add a point", "mnuDrawP"},
    {5, "barFun2DPolar", D, "Add a segment", "Add a segment", "mnuDrawSeg"},
    {6, "barFun25DCart", D, "Add a circle", "Add a circle", "mnuDrawCircle"},
    {7, "barFun25DPolar", D, "Add an arc", "Add an arc", "mnuDrawArc1"},
    {8, "barInter", P, "Add a triangle", "Add a triangle", "mnuDraw2Tri"},
    {9, "barGeomVec2D", P, "Add a parallelogram", "Add a parallelogram", "mnuDraw2Para4"},
    {10, "barGeomVecOp", P, "Add an equilateral triangle", "Add an equilateral triangle", "mnuDraw2TriEqual"},
    {11, "barGeomLine", P, "Add a rectangle", "Add a rectangle", "mnuDraw2Rect"},
    {12, "barGeomCircle", P, "Add a polygon", "Add a polygon", "mnuRegion"},
    {13, "barGeomEllipse", P, "Add a function curve", "Add function curves", "mnuDraw2Curve"},
    {14, "barGeomHyper", P, "Add text", "Add texts", "mnuDrawText"},
    {15, "barSep11", S, "", "", ""},
    {16, "barDengCha", P, "Add a cube", "Add a cube", "mnuDrawCube"},
    {17, "barDengBi", P, "Add a pyramid", "Add a pyramid", "mnuDrawPrism"},
    {18, "barGeom3DLine", P, "Add a cone", "Add a cone", "mnuDrawCone"},
    {19, "barGeomLengZhu", P, "Add a cylinder", "Add a cylinder", "mnuDrawCylinder"},
    {20, "barGeomLengZhui", P, "Add a sphere", "Add a sphere", "mnuDrawSphere"},
    {21, "barGeomLengTai", P, "Add 3d curves or function surfaces", "Add 3d curves or function surfaces", "mnuDraw2Sur"},
    {22, "barGeomYuanZhu", P, "Add a sector", "Add a sector", "mnuDraw2Fan"},
    {23, "barGeomYuanZhui", P, "Add a ribbon", "Add a ribbon", "mnuDraw2Ribbon"},
    {24, "barGeomYuanTai", P, "Add a spherical surface", "Add a spherical surface", "mnuDraw2Sphere"},
    {25, "barGeomSphere", P, "Add a surface of rotation", "Add a surface of rotation", "mnuDrawRot"},
    {26, "barLaShen", P, "Add an extruded surface", "Add an extruded surface", "mnuDraw2Stretch"},
    {27, "barSep16", S, "", "", ""},
    {28, "barCoord", P, "Add an intersection point", "Add an intersection point", "mnuInterP"},
    {29, "barLight", P, "Add an intersecting line", "Add an intersecting line", "mnuDraw2IntLine"},
    {30, "barSep7", S, "", "", ""},
    {31, "barISO", P, "ISO view", "ISO view", "mnuViewISO"},
    {32, "barMove", P, "Move", "Move", "mnuViewMove"},
    {33, "barZoom", P, "Rotate", "Rotate", "mnuViewRotate"},
    {34, "barZoomAll", P, "Zoom", "Zoom", "mnuViewZoom"},
}};

// The entries of one button stand together, in button order: two for button 4, four for 5, five
// for 6 and three for 7, which makes the 14 of the array size. The first entry of each group has
// the same menu item as the button itself, so button 5 and its entry "Segment" both run
// "mnuDrawSeg". Keep the two in step when either changes.
constexpr std::array<DropItem, 14> kDropItems = {{
    {4, "Free Point", "barFreePoint", "mnuDrawP"},
    {4, "Following Point", "barFollowP", "mnuDrawPFollow"},
    {5, "Segment", "barSegment", "mnuDrawSeg"},
    {5, "Line", "barLine", "mnuDrawLine"},
    {5, "Ray", "barRay", "mnuDrawRay"},
    {5, "Vector", "barVect", "mnuDrawVec"},
    {6, "Circle With Center Through Point", "barCircle1", "mnuDrawCircle"},
    {6, "Circle With Center And Radius", "barCircle2", ""},
    {6, "Circle Through 3 Points", "barCircle3", "mnuDraw3PC"},
    {6, "Internally Tangent Circle", "barCircle4", "mnuDraw2NQC"},
    {6, "Normal Direction Spatial Circle", "barCircle5", "mnuDraw23DCir"},
    {7, "Circular Arc", "barArc1", "mnuDrawArc1"},
    {7, "Circumcircular Arc", "barArc2", "mnuDrawArc3P"},
    {7, "Arc On Circle", "barArc3", "mnuDraw2ArcOnCir"},
}};

}  // namespace

// The span hides that the tables differ in length, 36 rows against 34, so callers must take the
// size from it. It views an array with static storage, so it can be kept without copying.
std::span<const Button> Buttons(int toolbar) {
    // Only 1 is tested for; any other number, 0 or 3 included, gets the second toolbar and not an
    // empty span.
    if (toolbar == 1) return kToolbar1;
    return kToolbar2;
}

std::span<const DropItem> DropItems() { return kDropItems; }

// Searches by the index field and not by array offset, so an index out of range is harmless:
// Hint(1, 5) gives "Save file", while Hint(1, 99) matches no row and gives "Ready". The result
// views constant text and needs no copy.
std::string_view Hint(int toolbar, int index) {
    // A matching row with an empty hint does not end the search; the loop runs on and, as no other
    // row has that index, falls through to the default below.
    for (const Button& button : Buttons(toolbar))
        if (button.index == index && !button.hint.empty()) return button.hint;
    return kReady;
}

}  // namespace ToolbarTable
