// Dropping the references of one step of a cycle.
#include "document/CycleCut.h"

#include "derived/CExtrudedSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRotationSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/DependencyReferences.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

namespace CycleCut {

namespace {

using Kind = OrderedKind;

// The kind whose references a node of the kind reads: a construction's are its figure's.
Kind ObjectKind(Kind kind) {
    switch (kind) {
        case Kind::LineConstruction: return Kind::Line;
        case Kind::CircleConstruction: return Kind::Circle;
        case Kind::ArcConstruction: return Kind::Arc;
        case Kind::RegionConstruction: return Kind::Region;
        // A kind that is no construction comes back unchanged, and IsConstruction tells the two
        // apart by that alone.
        default: return kind;
    }
}

bool IsConstruction(Kind kind) { return ObjectKind(kind) != kind; }

void Clear(std::string& id, std::string_view named) {
    if (!id.empty() && id == named) id.clear();
}

// Covers the same four fields that AddSourceAndReferences reads. An ID standing in several of them
// is cleared in each, since one left behind would keep the link: with LKID "A", LKID2 "B" and
// LKID3 "A", dropping "A" leaves only "B".
template <class Object>
void ClearSources(Object& object, std::string_view named) {
    for (std::string* id : {&object.LKID, &object.LKID2, &object.LKID3, &object.LKID4}) Clear(*id, named);
}

// Closes the gaps in the 1-based parent list and keeps the order of the rest. With parents A, B, C
// and B named, A goes to place 1, C to place 2, and ParentNum falls from 3 to 2.
void DropParentEntries(Position& point, std::string_view named) {
    std::vector<std::string> kept;
    for (int32_t i = 1; i <= point.ParentNum; ++i)
        if (point.Parent(i) != named) kept.push_back(point.Parent(i));
    for (size_t i = 0; i < kept.size(); ++i) point.SetParent(static_cast<int32_t>(i + 1), kept[i]);
    point.ParentNum = static_cast<int32_t>(kept.size());
}

// The references by which the object names the parent as what it is built on.
void DropParent(Kind kind, void* object, std::string_view parent) {
    // A construction's node holds the same object as its figure's node, so the cast follows the
    // figure's kind. The pointer carries no type of its own: kind and object must come from the
    // same node.
    switch (ObjectKind(kind)) {
        case Kind::Point: {
            // Which of the two places counts depends on the point's type, so the parent is dropped
            // from both.
            auto& point = *static_cast<Position*>(object);
            ClearSources(point, parent);
            DropParentEntries(point, parent);
            break;
        }
        case Kind::Line: ClearSources(*static_cast<CLine*>(object), parent); break;
        case Kind::Circle: ClearSources(*static_cast<CCircle*>(object), parent); break;
        case Kind::Arc: ClearSources(*static_cast<CArc*>(object), parent); break;
        case Kind::Region: ClearSources(*static_cast<CRegion*>(object), parent); break;
        case Kind::Sector:
        case Kind::Ribbon: {
            auto& blended = *static_cast<BlendedSurfaceFields*>(object);
            Clear(blended.LKID, parent);
            Clear(blended.LKID2, parent);
            break;
        }
        case Kind::Sphere: {
            auto& sphere = *static_cast<CSphere*>(object);
            Clear(sphere.LKID, parent);
            Clear(sphere.LKID2, parent);
            Clear(sphere.Center, parent);
            break;
        }
        case Kind::IntersectionLine: {
            auto& line = *static_cast<CIntersectionLine*>(object);
            Clear(line.LKID, parent);
            Clear(line.LKID2, parent);
            break;
        }
        case Kind::RotationSurface: {
            // RotAngle stays as it is: the words of an expression can only lead to notes, and Cut
            // passes over note parents.
            auto& surface = *static_cast<CRotationSurface*>(object);
            Clear(surface.RotCenterID, parent);
            Clear(surface.RotObjID, parent);
            break;
        }
        case Kind::ExtrudedSurface: Clear(static_cast<CExtrudedSurface*>(object)->ObjID, parent); break;
        // Function curves and graphs come here, as their records name what they depend on only by
        // expression words.
        default: break;
    }
}

// The lying point by which the object places the child.
void DropChild(Kind kind, void* object, std::string_view child) {
    if (IsConstruction(kind)) return;  // it places the figure's own points
    const std::unordered_set<std::string> ids{std::string(child)};
    // These are the kinds whose own children are lying points; the other kinds place none outside
    // a construction.
    switch (kind) {
        case Kind::Line: static_cast<CLine*>(object)->DropStruP(ids); break;
        case Kind::Circle: static_cast<CCircle*>(object)->DropStruP(ids); break;
        case Kind::Arc: static_cast<CArc*>(object)->DropStruP(ids); break;
        case Kind::Region: static_cast<CRegion*>(object)->DropStruP(ids); break;
        case Kind::FunCurve: static_cast<CFunCurve*>(object)->DropStruP(ids); break;
        default: break;
    }
}

bool Names(const std::vector<std::string_view>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether a record still builds the child on the parent.
bool Linked(const DerivationOrder::Link& link) {
    DependencyReferences::References own, construction;
    // Both records are read afresh, because either side alone can make the link: the child by
    // naming its parent, or the parent by placing the child. Of takes no construction kind, hence
    // ObjectKind; which of the two lists is searched then depends on whether the node was a
    // construction.
    DependencyReferences::Of(ObjectKind(link.childKind), link.child, own, construction);
    if (Names((IsConstruction(link.childKind) ? construction : own).parents, link.parentID)) return true;
    DependencyReferences::Of(ObjectKind(link.parentKind), link.parent, own, construction);
    return Names((IsConstruction(link.parentKind) ? construction : own).children, link.childID);
}

}  // namespace

// Tries the steps in turn and stops at the first one whose link is gone, since one missing link
// opens the cycle. Say line L begins at point P, and P is an intersection whose LKID is L. The
// step from P to L fails, because pBegin still names P; the step from L to P clears LKID and
// succeeds. An empty cycle gives false.
bool Cut(const std::vector<DerivationOrder::Link>& cycle) {
    for (const DerivationOrder::Link& link : cycle) {
        // A figure stands on its construction, and a note's value is named by its expression's words.
        if (link.child == link.parent || link.parentKind == Kind::Note) continue;
        DropParent(link.childKind, link.child, link.parentID);
        DropChild(link.parentKind, link.parent, link.childID);
        if (!Linked(link)) return true;
    }
    return false;
}

}  // namespace CycleCut
