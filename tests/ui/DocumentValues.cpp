// Every value a document shows, taken and compared.
#include "ui/DocumentValues.h"

#include "animation/CLocus.h"
#include "annotations/CNote.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRotationSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <cmath>
#include <exception>
#include <map>
#include <sstream>
#include <utility>

namespace {

// Three floats go in for each place, so an index that Difference reports in a list of places leads
// back to its point: index 7 is 2 * 3 + 1, the y of the third.
void Push(std::vector<float>& values, const Position& p) { values.insert(values.end(), {p.x, p.y, p.z}); }

void Push(std::vector<float>& values, const std::vector<SurfaceSamples::Point>& points) {
    for (const SurfaceSamples::Point& p : points) values.insert(values.end(), {p.x, p.y, p.z});
}

void Push(std::vector<float>& values, const std::vector<CurveSample>& samples) {
    for (const CurveSample& s : samples) values.insert(values.end(), {s.x, s.y, s.z});
}

void Push(std::vector<float>& values, const std::vector<Position>& points) {
    for (const Position& p : points) Push(values, p);
}

// Null entries add nothing, so a list that lacks one point is three floats shorter and Difference
// reports it even if all the other points agree.
void Push(std::vector<float>& values, const std::vector<std::shared_ptr<Position>>& points) {
    for (const auto& p : points)
        if (p) Push(values, *p);
}

// Equal values, or both NaN.
bool Same(float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// Nine significant digits tell any two different floats apart, so values reported as differing do
// not print alike. When at is the list's length, this list ended first and its size alone is
// given.
std::string Shown(const std::vector<float>& values, size_t at) {
    std::ostringstream text;
    text.precision(9);
    text << "(" << values.size() << " values)";
    if (at < values.size()) text << " " << values[at];
    return text.str();
}

}  // namespace

// The reference points into entries_ and holds until the next Add, which may move the entries;
// take fills one entry completely before it adds another.
DocumentValues::Entry& DocumentValues::Add(const std::string& id, const char* what) {
    entries_.push_back({id, what, {}});
    return entries_.back();
}

DocumentValues DocumentValues::Now() {
    const DocumentContainer& doc = Doc();
    DocumentValues taken;
    // What a figure cannot give (a point it names gone) is taken as no values.
    const auto take = [&](const std::string& id, const char* what, const auto& fill) {
        // The entry goes in before it is filled, so an object without values is still compared for
        // being there.
        Entry& entry = taken.Add(id, what);
        try {
            fill(entry.values);
        } catch (const std::exception&) {
            // Values pushed before the exception are dropped, and the changed kind becomes part of
            // the key Difference looks up. Two takings that both failed on an object agree; if the
            // other one has samples, the lookup for "no values" finds nothing and the object is
            // reported.
            entry.values.clear();
            entry.what = "no values";
        }
    };
    for (const auto& p : doc.gPoints) take(p->ID, "place", [&](auto& v) { Push(v, *p); });
    for (const auto& line : doc.gLines)
        take(line->ID, "ends", [&](auto& v) {
            if (line->pBegin) Push(v, *line->pBegin);
            if (line->pEnd) Push(v, *line->pEnd);
        });
    for (const auto& circle : doc.gCircles)
        take(circle->ID, "centre and radius", [&](auto& v) {
            Push(v, *circle->PCenter());
            v.push_back(circle->R());
        });
    for (const auto& arc : doc.gArcs)
        take(arc->ID, "samples", [&](auto& v) {
            int32_t count = 0;
            std::vector<std::shared_ptr<Position>> points;
            arc->Points(count, points);
            Push(v, points);
        });
    for (const auto& region : doc.gRegions) take(region->ID, "vertices", [&](auto& v) { Push(v, region->Vertices()); });
    for (const auto& curve : doc.gFunCurves)
        take(curve->ID, "samples", [&](auto& v) {
            const CurveSamples& s = curve->Samples();
            // The four rows run on in one list in this order, so a reported index counts across
            // them: with 10 samples in curve, indexes 0 to 29 are its own and 30 is the x of the
            // first sample in dev.
            for (const auto* row : {&s.curve, &s.dev, &s.dev2, &s.jo}) Push(v, *row);
        });
    for (const auto& surface : doc.gSurfaces)
        take(surface->ID, "samples", [&](auto& v) {
            const SurfaceSamples& s = surface->Samples();
            Push(v, s.curve);
            Push(v, s.grid);
            Push(v, s.lattice);
            v.insert(v.end(), s.value.begin(), s.value.end());
        });
    for (const auto& sector : doc.gSectorSurfaces) take(sector->ID, "profile", [&](auto& v) { Push(v, sector->Profile()); });
    for (const auto& ribbon : doc.gRibbonSurfaces) take(ribbon->ID, "profile", [&](auto& v) { Push(v, ribbon->Profile()); });
    // A sphere whose centre or point is gone keeps the grid it had, which its record does not
    // hold: a reading leaves it without one. Only its radius is compared then.
    for (const auto& sphere : doc.gSpheres)
        take(sphere->ID, "grid", [&](auto& v) {
            v.push_back(sphere->R);
            using DocumentQueries::ElementWithID;
            // A plain return, unlike an exception, keeps the radius pushed above and the kind
            // "grid", so the radius is still compared.
            if (!ElementWithID(doc.gPoints, sphere->LKID) || !ElementWithID(doc.gPoints, sphere->LKID2)) return;
            Push(v, sphere->CenterPos());
            // Both bounds are included: NumA() 4 and NumB() 3 give 5 * 4 = 20 places, or 60
            // floats, after the radius and the centre's three.
            for (int32_t i = 0; i <= sphere->NumA(); ++i)
                for (int32_t j = 0; j <= sphere->NumB(); ++j) Push(v, sphere->SpherePos(i, j));
        });
    for (const auto& surface : doc.gRotationSurfaces) take(surface->ID, "grid", [&](auto& v) { Push(v, surface->Grid().grid); });
    for (const auto& surface : doc.gExtrudedSurfaces) take(surface->ID, "grid", [&](auto& v) { Push(v, surface->Grid().grid); });
    for (const auto& line : doc.gIntersectionLines)
        take(line->ID, "segments", [&](auto& v) {
            // Segments are numbered from 1. A line with none leaves an empty entry, which the
            // other taking must have too.
            for (int32_t i = 1; i <= line->LineNum(); ++i) {
                const CLine& segment = line->Lines(i);
                if (segment.pBegin) Push(v, *segment.pBegin);
                if (segment.pEnd) Push(v, *segment.pEnd);
            }
        });
    // A trace shows the slots it holds, each with its step: a slot never recorded draws nothing,
    // whether the list has room for it or not.
    for (const auto& locus : doc.gLoci)
        take(locus->ID, "trace", [&](auto& v) {
            for (int32_t k = 0; k < int32_t(locus->Points.size()); ++k)
                if (locus->Held(k)) {
                    // Slots 2 and 5 held give 2, x, y, z, 5, x, y, z, so the same place recorded
                    // at another step counts as a difference.
                    v.push_back(float(k));
                    Push(v, locus->Slot(k));
                }
        });
    for (const auto& note : doc.gNotes) take(note->ID, "value", [&](auto& v) { v.push_back(note->Value); });
    return taken;
}

// IDs add up over calls. Difference applies the set of the taking it is called on to both sides
// and ignores the set of read.
void DocumentValues::LeaveOut(const std::unordered_set<std::string>& ids) {
    leftOut_.insert(ids.begin(), ids.end());
}

// Looks up each live entry by ID and kind and stops at the first mismatch. The returned text, not
// id, tells whether the takings agree: id is set before each comparison, so after a full match it
// holds the last object compared.
std::string DocumentValues::Difference(const DocumentValues& read, std::string& id) const {
    std::map<std::pair<std::string, std::string>, const Entry*> found;
    for (const Entry& entry : read.entries_)
        if (!leftOut_.contains(entry.id)) found[{entry.id, entry.what}] = &entry;
    for (const Entry& live : entries_) {
        if (leftOut_.contains(live.id)) continue;
        const auto other = found.find({live.id, live.what});
        id = live.id;
        if (other == found.end()) return live.id + "'s " + live.what + " are not read back";
        const std::vector<float>& again = other->second->values;
        // What is matched leaves the map, so whatever remains after the loop exists in read alone.
        found.erase(other);
        // Stops at the first unequal pair or at the end of the shorter list: live 1, 2, 3 against
        // 1, 2 stops at 2, which is the end of one list but not of both, and so a difference.
        size_t at = 0;
        while (at < live.values.size() && at < again.size() && Same(live.values[at], again[at])) ++at;
        if (at == live.values.size() && at == again.size()) continue;
        return live.id + "'s " + live.what + " differ at " + std::to_string(at) + ": live " + Shown(live.values, at) +
               ", read back " + Shown(again, at);
    }
    if (found.empty()) return {};
    id = found.begin()->first.first;
    return id + " is read back but not live";
}
