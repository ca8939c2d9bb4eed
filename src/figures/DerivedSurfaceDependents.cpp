// Which derived surfaces depend on a point, by the tag of each reference they hold, and their rebuild.
#include "figures/DerivedSurfaceDependents.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace DerivedSurfaceDependents {

namespace {

// The kinds of reference a surface's field may depend on the point through.
enum Tags : uint8_t { kPoint = 1, kLine = 2, kCircle = 4, kArc = 8, kRegion = 16, kAny = 31 };

bool Names(const std::shared_ptr<Position>& part, const std::string& id) { return part && part->ID == id; }

uint8_t TagOf(const std::string& reference) {
    const std::string tag = reference.substr(0, 2);
    if (tag == "PT") return kPoint;
    if (tag == "LN") return kLine;
    if (tag == "CR") return kCircle;
    if (tag == "AR") return kArc;
    if (tag == "RG") return kRegion;
    return 0;
}

// Whether the object named by reference, of one of the allowed kinds, is the point or has an own
// point standing for it.
bool DependsOn(const std::string& reference, uint8_t allowed, const std::string& id) {
    const DocumentContainer& doc = Doc();
    switch (TagOf(reference) & allowed) {
        case kPoint: return reference == id;
        case kLine: {
            const auto line = DocumentQueries::ElementWithID(doc.gLines, reference);
            return line && (Names(line->pBegin, id) || Names(line->pEnd, id));
        }
        case kCircle: {
            const auto c = DocumentQueries::ElementWithID(doc.gCircles, reference);
            return c && (Names(c->StoredPCenter(), id) || Names(c->PCircleR, id) || Names(c->PCircleR2, id) ||
                         (c->HasPCircleR3() && Names(c->PCircleR3(), id)));
        }
        case kArc: {
            const auto a = DocumentQueries::ElementWithID(doc.gArcs, reference);
            return a && (Names(a->pBegin, id) || Names(a->pEnd, id) || Names(a->pMid(), id) ||
                         Names(a->StoredCenter(), id));
        }
        case kRegion: {
            const auto r = DocumentQueries::ElementWithID(doc.gRegions, reference);
            if (!r) return false;
            for (int32_t k = 1; k <= r->PTNum(); ++k)
                if (Names(r->Points(k), id)) return true;
            return false;
        }
        default: return false;
    }
}

// Calls visit(surface ID, its rebuild) for every reference of every surface that depends on the
// point, in the rebuild order.
using Visit = std::function<void(const std::string& id, const std::function<void()>& rebuild)>;

// A swept surface's parent: any figure, or a sector or ribbon built on the point.
bool ParentDependsOn(const std::string& reference, const std::string& id) {
    const DocumentContainer& doc = Doc();
    const std::string_view tag = std::string_view(reference).substr(0, 2);
    if (tag == "FA") {
        const auto f = DocumentQueries::ElementWithID(doc.gSectorSurfaces, reference);
        return f && (DependsOn(f->LKID, kAny, id) || DependsOn(f->LKID2, kAny, id));
    }
    if (tag == "RB") {
        const auto r = DocumentQueries::ElementWithID(doc.gRibbonSurfaces, reference);
        return r && (DependsOn(r->LKID, kAny & ~kPoint, id) || DependsOn(r->LKID2, kAny & ~kPoint, id));
    }
    return DependsOn(reference, kAny, id);
}

void ForEachDependent(const Position& point, const Visit& visit) {
    const DocumentContainer& doc = Doc();
    const std::string& id = point.ID;
    for (const auto& f : doc.gSectorSurfaces)
        for (const std::string* reference : {&f->LKID, &f->LKID2})
            if (DependsOn(*reference, kAny, id)) visit(f->ID, [&] { f->InitPos(); });
    for (const auto& r : doc.gRibbonSurfaces)
        for (const std::string* reference : {&r->LKID, &r->LKID2})
            if (DependsOn(*reference, kAny & ~kPoint, id)) visit(r->ID, [&] { r->InitPos(); });
    for (const auto& s : doc.gSpheres)
        for (const std::string* reference : {&s->LKID, &s->LKID2})
            if (DependsOn(*reference, kPoint, id)) visit(s->ID, [&] { s->InitPos(); });
    // The swept surfaces come after the sectors and ribbons they may sweep, each rebuilt once.
    for (const auto& s : doc.gRotationSurfaces)
        if (DependsOn(s->RotCenterID, kPoint | kLine, id) || ParentDependsOn(s->RotObjID, id))
            visit(s->ID, [&] { s->GetPoints(); });
    for (const auto& s : doc.gExtrudedSurfaces)
        if (ParentDependsOn(s->ObjID, id)) visit(s->ID, [&] { s->GetPoints(); });
}

}  // namespace

std::vector<std::string> On(const Position& point) {
    std::vector<std::string> ids;
    ForEachDependent(point, [&](const std::string& id, const std::function<void()>&) { ids.push_back(id); });
    return ids;
}

void Rebuild(const Position& point) {
    ForEachDependent(point, [](const std::string&, const std::function<void()>& rebuild) { rebuild(); });
}

}  // namespace DerivedSurfaceDependents
