// Selecting every object of a kind, every object at all, or nothing.
#pragma once

#include <cstdint>

class Position;
class CPoints;
class CLine;
class CLines;
class CCircle;
class CCircles;
class CArc;
class CSurface;
class CSurfaces;
class CArcs;
class CRegion;
class CRegions;
class CFunCurve;
class CFunCurves;
class CRotationSurface;
class CRotationSurfaces;
class CExtrudedSurface;
class CExtrudedSurfaces;
class CText;
class CTexts;
class CNote;
class CNotes;
class CButton;
class CButtons;
class CIntersectionLine;
class CIntersectionLines;
class CSectorSurface;
class CSectorSurfaces;
class CRibbonSurface;
class CRibbonSurfaces;
class CSphere;
class CSpheres;
class CLocus;
class CLoci;
class CPlayer;
class CPlayers;

namespace DocumentQueries {

// Adds the copy of one document object to its selection set, unless the set already holds its ID;
// the copy takes the object's defining fields and shares its point objects. A text or note is
// marked Selected, and so is a button.
void Select(CPoints& selection, const Position& p);
void Select(CLines& selection, const CLine& l);
void Select(CCircles& selection, const CCircle& c);
void Select(CArcs& selection, const CArc& a);
void Select(CRegions& selection, const CRegion& r);
void Select(CFunCurves& selection, const CFunCurve& c);
void Select(CSurfaces& selection, const CSurface& s);
void Select(CRotationSurfaces& selection, const CRotationSurface& s);
void Select(CExtrudedSurfaces& selection, const CExtrudedSurface& s);
void Select(CTexts& selection, CText& t);
void Select(CNotes& selection, CNote& n);
void Select(CButtons& selection, CButton& b);
void Select(CIntersectionLines& selection, const CIntersectionLine& l);
void Select(CSectorSurfaces& selection, const CSectorSurface& f);
void Select(CRibbonSurfaces& selection, const CRibbonSurface& r);
void Select(CSpheres& selection, const CSphere& s);
void Select(CLoci& selection, const CLocus& l);
// A player's copy holds its very animations; neither it nor they are marked Selected.
void Select(CPlayers& selection, const CPlayer& p);

// Codes of SelectAllOfType.
enum SelectCode : int32_t {
    kSelectLines = 12,
    kSelectCircles = 14,
    kSelectArcs = 15,
    kSelectTexts = 16,
    kSelectEverything = 17,
    kSelectNothing = 18,
    kSelectPoints = 19,
    kSelectPolygons = 20,
};

// Lines, circles, arcs, texts, points, polygons: every object of the kind not yet selected joins the
// selection, hidden ones too (a text is marked Selected). Everything: the selection is emptied, then
// every object is selected but spheres and buttons, and every player with all its animations, which
// are marked Selected, as are notes and texts. Nothing: the selection is emptied (ClearSelection:
// what was drawn selected takes its resting look) and gEditMode cleared. Any other code does nothing.
// Copies share the points, vertices, trace points and animations of the objects they stand for.
void SelectAllOfType(int32_t code);

}  // namespace DocumentQueries
