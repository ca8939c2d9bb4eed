// Filling the selection with copies of the document's objects.
#include "document/SelectAll.h"

#include "document/AnimationWalk.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"

#include <memory>
#include <vector>

namespace DocumentQueries {

// Each Select adds the copy of one document object to its selection set, unless the set already
// holds its ID; the copy takes the object's defining fields and shares its point objects.

void Select(CPoints& selection, const Position& p) {
    // The ID is asked for first, so selecting a point twice keeps the first copy, even if the
    // point has changed in between. The other overloads keep the same rule. This copy is made from
    // the point's coordinates and ptype.
    if (!selection.Contains(p.ID)) selection.Add(p.ID, p.x, p.y, p.z, p.ptype, "", "", 0, p.ID);
}

void Select(CLines& selection, const CLine& l) {
    if (!selection.Contains(l.ID))
        selection.Add(l.ID, l.lt, l.GELineWidth(), l.GELineStyle, l.ForeColor, l.pBegin, l.pEnd, l.LType, "", "", l.ID);
}

// The stored radius: the copy derives the same radius as the circle in every kind, and writes the
// same record.
void Select(CCircles& selection, const CCircle& c) {
    // The third radius point is fetched only when the circle says it has one; otherwise null is
    // passed in its place.
    if (!selection.Contains(c.ID))
        selection.Add(c.ID, c.Filled, c.GELineWidth(), c.GELineStyle, c.ForeColor, c.CType, c.PCircleR, c.PCircleR2,
                      c.HasPCircleR3() ? c.PCircleR3() : nullptr, c.StoredR(), c.ID);
}

// The stored centre: the copy shares it, and reading it adds no point to the document.
void Select(CArcs& selection, const CArc& a) {
    if (!selection.Contains(a.ID))
        selection.Add(a.ID, a.AT, a.GELineWidth(), a.GELineStyle, a.GEColor, a.AType, a.pBegin, a.StoredCenter(),
                      a.pEnd, a.pMid(), a.ID);
}

// The vertex count and the vertex list are passed side by side, so they have to agree, as they do
// where ReadRegion adds a region.
void Select(CRegions& selection, const CRegion& r) {
    if (!selection.Contains(r.ID)) selection.Add(r.ID, r.ForeColor, r.Alpha, r.PTNum(), r.Vertices(), r.ID);
}

// The curve is handed over whole instead of field by field, as surfaces and spheres are.
void Select(CFunCurves& selection, const CFunCurve& c) {
    if (!selection.Contains(c.ID)) selection.Add(c, c.ID);
}

void Select(CSurfaces& selection, const CSurface& s) {
    if (!selection.Contains(s.ID)) selection.Add(s, s.ID);
}

// The line's colour and its two linked IDs are all that is passed. No points go along, unlike a
// locus, which hands over its Points with their count.
void Select(CIntersectionLines& selection, const CIntersectionLine& l) {
    if (!selection.Contains(l.ID)) selection.Add(l.ID, l.ForeColor, l.LKID, l.LKID2, l.ID);
}

void Select(CLoci& selection, const CLocus& l) {
    if (!selection.Contains(l.ID))
        selection.Add(l.ID, l.ForeColor, l.PTNum, l.Points, l.LKID, l.LKID2, l.ForeColor2, l.FillStyle, l.ColorName,
                      l.ID);
}

void Select(CSectorSurfaces& selection, const CSectorSurface& f) {
    if (!selection.Contains(f.ID)) selection.Add(f.ID, f.ForeColor, f.Alpha, f.LKID, f.LKID2, f.ID);
}

void Select(CRibbonSurfaces& selection, const CRibbonSurface& r) {
    if (!selection.Contains(r.ID)) selection.Add(r.ID, r.ForeColor, r.Alpha, r.LKID, r.LKID2, r.ID);
}

void Select(CSpheres& selection, const CSphere& s) {
    if (!selection.Contains(s.ID)) selection.Add(s, s.ID);
}

// The centre and the turned object are passed as IDs, so the copy names the same parents as the
// surface in the document.
void Select(CRotationSurfaces& selection, const CRotationSurface& s) {
    if (!selection.Contains(s.ID))
        selection.Add(s.ID, s.NameS, s.RotCenterID, s.RotObjID, s.RotAngle, s.StepU, s.StepV, s.FillStyle, s.FirstColor,
                      s.SecondColor, s.Material, s.Show, s.Smoothness, s.ID);
}

void Select(CExtrudedSurfaces& selection, const CExtrudedSurface& s) {
    if (!selection.Contains(s.ID))
        selection.Add(s.ID, s.NameS, s.ObjID, s.DX, s.DY, s.DZ, s.StepU, s.StepV, s.FillStyle, s.FirstColor,
                      s.SecondColor, s.Material, s.Show, s.Smoothness, s.ID);
}

// A note's copy keeps all three measured objects, so what is read from the copy names them all.
void Select(CNotes& selection, CNote& n) {
    // The mark is set before the set is asked, so a note that already has a copy there is marked
    // too. Buttons and texts follow the same order.
    Doc().changed.Set(&n, n.Selected, true);
    if (!selection.Contains(n.ID))
        selection.Add(n.ID, n.PosX, n.PosY, n.Decim, n.VarName, n.NoteType, n.Para1, n.Para2, n.Para3, n.ID);
}

void Select(CButtons& selection, CButton& b) {
    Doc().changed.Set(&b, b.Selected, true);
    if (!selection.Contains(b.ID))
        selection.Add(b.ID, b.BTType, b.PosX, b.PosY, b.Status, b.ObjIDs, b.Label, b.PathType, b.Para1, b.ID);
}

void Select(CTexts& selection, CText& t) {
    Doc().changed.Set(&t, t.Selected, true);
    if (!selection.Contains(t.ID))
        selection.Add(t.ID, t.PosX, t.PosY, t.PosZ, t.TType, t.Content, t.FontSize, t.ForeColor, t.ID);
}

void Select(CPlayers& selection, const CPlayer& p) {
    // Slot 0 stays null and animations count from 1, hence the size less one as the count. Null
    // animations are left out and the rest close up: AniNum 3 with the second one null gives a
    // null slot, the first and the third animation, and a count of 2.
    std::vector<std::shared_ptr<CAnimation>> animations(1);
    for (int32_t j = 1; j <= p.AniNum; ++j)
        if (auto animation = p.anis(j)) animations.push_back(std::move(animation));
    if (!selection.Contains(p.ID))
        selection.Add(p.ID, p.Status, p.PosX, p.PosY, p.AniRunMode, static_cast<int32_t>(animations.size() - 1),
                      animations, p.ID);
}

namespace {

// Every element of the kind is selected and, as the band selects, drawn selected at once.
template <class Collection>
void SelectEvery(const Collection& document, Collection& selection) {
    // The collection is const but the objects its pointers lead to are not, so they can be marked
    // here and passed to the overloads that take a plain reference.
    for (const auto& element : document) {
        // Decided at compile time for each kind: one without a DrawMode member skips this line and
        // still compiles. The look is set on every element, also on one whose copy is already in
        // the selection.
        if constexpr (requires { element->DrawMode; })
            Doc().changed.Set(element, element->DrawMode, DrawMode::Selected);
        // Overload resolution on the collection and the element picks the Select, so a new kind
        // needs its own overload before SelectEvery can take it.
        Select(selection, *element);
    }
}

void SelectEverything() {
    // Clearing has to come first: it returns what was drawn selected to its resting look, so a
    // later call would undo the marks and empty the sets filled below.
    ClearSelection();
    DocumentContainer& d = Doc();
    SelectEvery(d.gPoints, d.gSelPoints);
    SelectEvery(d.gLines, d.gSelLines);
    SelectEvery(d.gCircles, d.gSelCircles);
    SelectEvery(d.gArcs, d.gSelArcs);
    SelectEvery(d.gRegions, d.gSelRegions);
    SelectEvery(d.gFunCurves, d.gSelFunCurves);
    SelectEvery(d.gSurfaces, d.gSelSurfaces);
    SelectEvery(d.gIntersectionLines, d.gSelIntersectionLines);
    SelectEvery(d.gLoci, d.gSelLoci);
    SelectEvery(d.gSectorSurfaces, d.gSelSectorSurfaces);
    SelectEvery(d.gRibbonSurfaces, d.gSelRibbonSurfaces);
    SelectEvery(d.gRotationSurfaces, d.gSelRotationSurfaces);
    SelectEvery(d.gExtrudedSurfaces, d.gSelExtrudedSurfaces);
    SelectEvery(d.gNotes, d.gSelNotes);
    SelectEvery(d.gTexts, d.gSelTexts);
    SelectEvery(d.gPlayers, d.gSelPlayers);
    // Selecting a player leaves its animations unmarked, so they are marked in a walk of their
    // own. The flag is written directly, not through Doc().changed.
    ForEachAnimation([](CAnimation& animation) { animation.Selected = true; });
}

}  // namespace

// The codes for a single kind only add: lines chosen after circles leave the circles selected.
// Just the codes for everything and for nothing empty the selection first.
void SelectAllOfType(int32_t code) {
    DocumentContainer& d = Doc();
    switch (code) {
        case kSelectLines:
            SelectEvery(d.gLines, d.gSelLines);
            break;
        case kSelectCircles:
            SelectEvery(d.gCircles, d.gSelCircles);
            break;
        case kSelectArcs:
            SelectEvery(d.gArcs, d.gSelArcs);
            break;
        case kSelectTexts:
            SelectEvery(d.gTexts, d.gSelTexts);
            break;
        case kSelectEverything:
            SelectEverything();
            break;
        case kSelectNothing:
            ClearSelection();
            // The edit mode is reset only here; selecting everything also clears the old selection
            // but leaves gEditMode as it was.
            d.gEditMode = 0;
            break;
        case kSelectPoints:
            SelectEvery(d.gPoints, d.gSelPoints);
            break;
        case kSelectPolygons:
            SelectEvery(d.gRegions, d.gSelRegions);
            break;
        default:
            break;
    }
}

}  // namespace DocumentQueries
