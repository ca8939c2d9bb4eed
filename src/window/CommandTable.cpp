// The table of named commands and their dispatch.
#include "window/CommandTable.h"

#include <array>

namespace CommandTable {

namespace {

// Turns a command name into the click of a menu item. DoCommand finds the name in this table and
// hands the row's item to Run, which looks it up in the handlers that Bind stored; menus can enter
// at Run and skip the table. The two halves meet only in the item's text, so an item spelled
// differently here and in Bind does nothing and reports no error. Names are matched letter for
// letter too, so respelling one cuts off whoever runs it by the old spelling. The array size is
// fixed: a surplus row fails to compile, while a missing one leaves an empty row at the end.
constexpr std::array<Row, 129> kRows = {{
    {"File-New", "mnuFileNew"},
    {"File-Open", "mnuFileOpen"},
    {"File-Save", "mnuFileSave"},
    {"File-SaveAs", "mnuFileSaveAs"},
    {"File-Print", "mnuFilePrint"},
    {"File-Exit", "mnuFileExit"},
    {"Edit-Undo", "mnuFUndo"},
    {"Edit-Redo", "mnuFRedo"},
    {"Edit-Cut", "mnuEditCut"},
    {"Edit-Copy", "mnuEditCopy"},
    {"Edit-Copy As BMP", "mnuEditCopyAs"},
    {"Edit-Paste", "mnuEditPaste"},
    {"Edit-Delete", "mnuEditDelete"},
    {"Edit-Delete All", "mnuEditDelAll"},
    {"Edit-Select All", "mnuEditSelAll"},
    {"Edit-Select All Points", "mnuSelPoints"},
    {"Edit-Select All Lines", "mnuSelLines"},
    {"Edit-Select All Circles", "mnuSelCircles"},
    {"Edit-Select All Arcs", "mnuSelArcs"},
    {"Edit-Select All Polygons", "mnuSelPoly"},
    {"Edit-Select All Texts", "mnuSelTexts"},
    {"Edit-Point Properties", "mnuEditPoint"},
    {"Edit-Line Properties", "mnuEditLine"},
    {"Edit-Region Properties", "mnuEditRegion"},
    {"View-2D", "mnuFileNew2D"},
    {"View-3D", "mnuFileNew3D"},
    {"View-Move", "mnuViewMove"},
    {"View-Zoom", "mnuViewZoom"},
    {"View-Rotate About X Axis", "mnuViewRotX"},
    {"View-Rotate About Y Axis", "mnuViewRotY"},
    {"View-Rotate About Z Axis", "mnuViewRotZ"},
    {"View-Track Ball", "mnuViewRotate"},
    {"View-ISO", "mnuViewISO"},
    {"View-Show/Hide Axis", "mnuViewAxis"},
    {"View-Show/Hide Grid", "mnuViewGrid"},
    {"View-Snap", "mnuViewSnap"},
    {"View-Coordinate Lines", "mnuViewCoordLines"},
    {"View-Hide Selected", "mnuDrawHideSel"},
    {"View-Show All", "mnuDisShowAll"},
    {"View-Show/Hide All Labels", "mnuDisShowLabels"},
    {"View-Show/Hide All Points", "mnuDisShowPoints"},
    {"View-Settings", "mnuViewSet"},
    {"Draw-Select", "mnuSelect"},
    {"Draw-Free Point", "mnuDrawP"},
    {"Draw-Following Point", "mnuDrawPFollow"},
    {"Draw-Middle Point", "mnuDrawMidP"},
    {"Draw-Equidistant Points", "mnuEP"},
    {"Draw-Epitaxial/Interpolated Point", "mnuDrawInterpP"},
    {"Draw-2D Directed Extension Point", "mnuDrawDirP"},
    {"Draw-Vertical Extension Point of Given Region", "mnuDrawRegionVP"},
    {"Draw-Intersection Point", "mnuInterP"},
    {"Draw-Segment", "mnuDrawSeg"},
    {"Draw-Line", "mnuDrawLine"},
    {"Draw-Ray", "mnuDrawRay"},
    {"Draw-Vector", "mnuDrawVec"},
    {"Draw-Connecting Line", "mnuDrawConnect"},
    {"Draw-Paralell Line", "mnuDrawParaLine"},
    {"Draw-Angle Bisector", "mnuDrawBisector"},
    {"Draw-Tangent Line", "mnuDrawTangent"},
    {"Draw-Vertical Line (Point to Line)", "mnuDrawVertLine"},
    {"Draw-Vertical Line (Point to Region)", "mnuDrawVertRegion"},
    {"Draw-Intersecting Line", "mnuDraw2IntLine"},
    {"Draw-Circle With Center Through Point", "mnuDrawCircle"},
    {"Draw-Circle With Center And Radius", ""},
    {"Draw-Circle Through 3 Points", "mnuDraw3PC"},
    {"Draw-Internally Tangent Circle", "mnuDraw2NQC"},
    {"Draw-Normal Direction Spatial Circle", "mnuDraw23DCir"},
    {"Draw-Circular Arc", "mnuDrawArc1"},
    {"Draw-Circumcircular Arc", "mnuDrawArc3P"},
    {"Draw-Arc On Circle", "mnuDraw2ArcOnCir"},
    {"Draw-Polygon", "mnuRegion"},
    {"Draw-Sector", "mnuDraw2Fan"},
    {"Draw-Ribbon", "mnuDraw2Ribbon"},
    {"Draw-Spherical Surface", "mnuDraw2Sphere"},
    {"Draw-Text", "mnuDrawText"},
    {"Draw-Curve", "mnuDraw2Curve"},
    {"Draw-Surface", "mnuDraw2Sur"},
    {"Draw-Surface of Rotation", "mnuDrawRot"},
    {"Draw-Stretching Surface", "mnuDraw2Stretch"},
    {"Draw-Triangle", "mnuDraw2Tri"},
    {"Draw-Equilateral Triangle", "mnuDraw2TriEqual"},
    {"Draw-Right Angled Triangle", "mnuDraw2TriRight"},
    {"Draw-Triangle-Circumcenter", "mnuTriWX"},
    {"Draw-Triangle-Incenter", "mnuTriNX"},
    {"Draw-Triangle-Orthocenter", "mnuTriCX"},
    {"Draw-Triangle-Barycenter", "mnuTriZX"},
    {"Draw-Triangle-Fermat point", "mnuTriFM"},
    {"Draw-Parallelogram", "mnuDraw2Para4"},
    {"Draw-Rectangle", "mnuDraw2Rect"},
    {"Draw-Square", "mnuDraw2Square"},
    {"Draw-Trapezoid", "mnuDraw2Trapezoid"},
    {"Draw-Cube", "mnuDrawCube"},
    {"Draw-Pyramid", "mnuDrawPrism"},
    {"Draw-Cone", "mnuDrawCone"},
    {"Draw-Cylinder", "mnuDrawCylinder"},
    {"Draw-Sphere", "mnuDrawSphere"},
    {"Draw-Show/Hide Button", "mnuDrawShowBtn"},
    {"Draw-Scroll Button", "mnuDrawScrollBtn"},
    {"Draw-Link Button", "mnuDrawLinkBtn"},
    {"Draw-Sample Button", "mnuDrawSampleBtn"},
    {"Draw-Command Button", "mnuDrawCmdBtn"},
    {"Draw-Corner Mark", "mnuDrawCorner"},
    {"Draw-Light", "mnuDrawLight"},
    {"Measurement-Parameter", "mnuMVar"},
    {"Measurement-Compute", "mnuMCompute"},
    {"Measurement-Distance", "mnuMDistance"},
    {"Measurement-Length", "mnuMLength"},
    {"Measurement-Slope", "mnuMSlope"},
    {"Measurement-Angle", "mnuMAngle"},
    {"Measurement-Radius", "mnuMRadius"},
    {"Measurement-Circum", "mnuMCircum"},
    {"Measurement-Area", "mnuMArea"},
    {"Measurement-Radius Angle", "mnuMRadAngle"},
    {"Measurement-Arc Length", "mnuMArcLength"},
    {"Measurement-Coordinate", "mnuMCoord"},
    {"Measurement-CoordinateX", "mnuMX"},
    {"Measurement-CoordinateY", "mnuMY"},
    {"Measurement-CoordinateZ", "mnuMZ"},
    {"Transform-Translation", "mnuTMoving"},
    {"Transform-Symmetrical", "mnuMirrorP"},
    {"Transform-Rotation", "mnuTRotate"},
    {"Transform-Scale", "mnuTZoom"},
    {"Animation-Player", "mnuAMPlayer"},
    {"Animation-Translation", "mnuMove"},
    {"Animation-Rotating", "mnuAMRotate"},
    {"Animation-Scaling", "mnuAMZoom"},
    {"Animation-Dynamic Point", "mnuAMPath"},
    {"Animation-Coloring", "mnuAMColor"},
    {"Animation-Add a Locus", "mnuLocus"},
}};

}  // namespace

// The span views a constant array of string literals, so it and the texts in its rows stay valid
// for the whole run and callers may keep them.
std::span<const Row> Rows() { return kRows; }

}  // namespace CommandTable

// Binding an item again replaces its earlier handler. The name is copied into the key, so the
// caller's text need not outlive the call.
void CommandDispatcher::Bind(std::string_view item, Handler handler) {
    handlers_[std::string(item)] = std::move(handler);
}

// Tests for the key alone: an item bound to an empty handler counts as bound, though Run does
// nothing for it.
bool CommandDispatcher::IsBound(std::string_view item) const { return handlers_.contains(std::string(item)); }

// Scans the rows in order. "File-New" matches the first row and runs "mnuFileNew"; "file-new"
// matches none, and the loop ends without effect.
void CommandDispatcher::DoCommand(std::string_view name) const {
    for (const CommandTable::Row& row : CommandTable::Rows()) {
        if (row.name != name) continue;
        // A row may name a command that has no item, as "Draw-Circle With Center And Radius" does.
        // It is accepted here and ends without a lookup.
        if (!row.item.empty()) Run(row.item);
        // The first match settles it, even when nothing ran, so a second row with the same name
        // would never be reached.
        return;
    }
}

// Takes the item's name, not the command's: "mnuFileNew" works here, "File-New" finds nothing.
void CommandDispatcher::Run(std::string_view item) const {
    // Uses find because operator[] would insert an entry for an unknown item, which a const method
    // cannot do.
    const auto found = handlers_.find(std::string(item));
    // The second test skips an empty handler, whose call would throw std::bad_function_call. The
    // handler runs from inside the map, so it must not rebind its own item while running; what it
    // throws reaches the caller.
    if (found != handlers_.end() && found->second) found->second();
}
