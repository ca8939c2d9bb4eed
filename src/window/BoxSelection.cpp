// Adding the objects inside the band to the selection.
#include "window/BoxSelection.h"

#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"

namespace BoxSelection {

namespace {

// Tests the objects of eight document collections against a rectangle and puts a copy of each one
// that passes into the matching selection set. Select runs Pass once per collection; Pass filters
// the objects, marks the accepted ones as selected and calls the AddCopy overload for their type.
// Lines and arcs bring EndPicked as a further test, the other kinds a test that rejects nothing.
struct Box {
    float x1, y1, x2, y2;
};

// An end point of a line or arc lies under the release: the document point with its ID is picked.
bool EndPicked(const std::shared_ptr<Position>& end, const Position& rayFar, const Position& rayNear) {
    // A missing end, or one whose ID the document does not hold, counts as not picked and so does
    // not keep its line or arc out.
    if (!end || !Doc().gPoints.Contains(end->ID)) return false;
    const auto point = Doc().gPoints.Item(end->ID);
    return point->Pick(*point, rayFar, rayNear);
}

// The copies the selection sets hold, as the selection tool makes them.
void AddCopy(CPoints& selection, const Position& p) {
    // The copy carries the original's ID, by which the Contains test in Pass recognises an object
    // that is already selected.
    selection.Add(p.ID, p.x, p.y, p.z, p.ptype, "", "", 0, p.ID);
}
void AddCopy(CLines& selection, const CLine& l) {
    selection.Add(l.ID, l.lt, l.GELineWidth(), l.GELineStyle, l.ForeColor, l.pBegin, l.pEnd, l.LType, l.LKID, l.LKID2,
                  l.ID);
}
void AddCopy(CCircles& selection, const CCircle& c) {
    // PCircleR3 is asked for only when HasPCircleR3 confirms it; otherwise the copy gets a null
    // pointer in its place.
    selection.Add(c.ID, c.Filled, c.GELineWidth(), c.GELineStyle, c.ForeColor, c.CType, c.PCircleR, c.PCircleR2,
                  c.HasPCircleR3() ? c.PCircleR3() : nullptr, c.StoredR(), c.ID);
}
void AddCopy(CArcs& selection, const CArc& a) {
    selection.Add(a.ID, a.AT, a.GELineWidth(), a.GELineStyle, a.GEColor, a.AType, a.pBegin, a.StoredCenter(), a.pEnd,
                  a.pMid(), a.ID);
}
// The copy shares the trace's slots.
void AddCopy(CLoci& selection, const CLocus& l) { DocumentQueries::Select(selection, l); }
void AddCopy(CFunCurves& selection, const CFunCurve& c) { DocumentQueries::Select(selection, c); }
void AddCopy(CSurfaces& selection, const CSurface& s) { selection.Add(s, s.ID); }
void AddCopy(CRegions& selection, const CRegion& r) {
    selection.Add(r.ID, r.ForeColor, r.Alpha, r.PTNum(), r.Vertices(), r.ID);
}

// Walks the document's collection while adding to the selection's, so the range being walked does
// not grow under the loop.
template <class Collection, class EndTest>
void Pass(const Collection& document, Collection& selection, const Box& box, EndTest&& endPicked) {
    for (const auto& object : document) {
        // Skipping what is already selected lets a second band over the same objects add no
        // duplicates.
        if (object->Hide || selection.Contains(object->ID)) continue;
        // The end test comes last, so its lookup and pick run only for objects that lie in the
        // box.
        if (!object->BoxSel(box.x1, box.y1, box.x2, box.y2) || endPicked(*object)) continue;
        Doc().changed.Set(object, object->DrawMode, DrawMode::Selected);
        AddCopy(selection, *object);
    }
}

}  // namespace

void Select(float x1, float y1, float x2, float y2, const Position& rayFar, const Position& rayNear) {
    DocumentContainer& doc = Doc();
    const Box box{x1, y1, x2, y2};
    const auto none = [](const auto&) { return false; };
    Pass(doc.gPoints, doc.gSelPoints, box, none);
    // With the release on end point B of a line inside the box, EndPicked is true for pEnd and the
    // line is skipped; B itself was already offered to the pass over the points.
    Pass(doc.gLines, doc.gSelLines, box, [&](const CLine& l) {
        return EndPicked(l.pBegin, rayFar, rayNear) || EndPicked(l.pEnd, rayFar, rayNear);
    });
    Pass(doc.gCircles, doc.gSelCircles, box, none);
    Pass(doc.gArcs, doc.gSelArcs, box, [&](const CArc& a) {
        return EndPicked(a.pBegin, rayFar, rayNear) || EndPicked(a.pEnd, rayFar, rayNear);
    });
    Pass(doc.gRegions, doc.gSelRegions, box, none);
    Pass(doc.gLoci, doc.gSelLoci, box, none);
    Pass(doc.gFunCurves, doc.gSelFunCurves, box, none);
    Pass(doc.gSurfaces, doc.gSelSurfaces, box, none);
}

}  // namespace BoxSelection
