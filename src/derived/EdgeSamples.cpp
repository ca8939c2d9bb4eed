// Sampling the object a sector or ribbon is built on.
#include "derived/EdgeSamples.h"

#include "document/DocumentContainer.h"
#include "common/VbError.h"
#include "document/DocumentLookup.h"

namespace EdgeSamples {

namespace {

using DocumentQueries::ElementWithID;
using Points = std::vector<std::shared_ptr<Position>>;

// The polygon's vertices and its first one again, written into the points there, new ones made
// only where the list is short.
bool TakeVertices(const CRegion& region, Points& points, int32_t& last) {
    const int32_t k = region.PTNum();
    if (k < 1) return false;
    const auto vertex = [&](int32_t i) -> const Position& {
        const auto& p = region.Points(i);
        if (!p) throw ObjectNotSetError();
        return *p;
    };
    for (int32_t i = 1; i <= k; ++i) vertex(i);  // a missing vertex fails before anything changes
    if (points.size() < size_t(k) + 1) points.resize(size_t(k) + 1);
    for (int32_t i = 0; i <= k; ++i) {
        auto& slot = points[size_t(i)];
        if (!slot) slot = std::make_shared<Position>();
        const Position& from = vertex(i == k ? 1 : i + 1);
        slot->SetCoordinates(from.x, from.y, from.z);
    }
    last = k;
    return true;
}

// Replaces the points by the 51 samples; false when the object gave fewer.
template <class Sampled>
bool TakeSamples(const Sampled& sample, Points& points, int32_t& last) {
    Points fresh;
    sample(fresh);
    if (fresh.size() < 51) return false;
    fresh.resize(51);
    points = std::move(fresh);
    last = 50;
    return true;
}

// Fills the points from the object the ID names; false, leaving them, when none of a kind taken.
bool TakeFrom(const std::string& id, Lines lines, Points& points, int32_t& last) {
    DocumentContainer& doc = Doc();
    const std::string tag = id.substr(0, 2);
    if (tag == "CR") {
        const auto c = ElementWithID(doc.gCircles, id);
        return c && TakeSamples([&](Points& out) { int32_t n = 51; c->Points(n, out); }, points, last);
    }
    if (tag == "AR") {
        const auto a = ElementWithID(doc.gArcs, id);
        return a && TakeSamples([&](Points& out) { int32_t n = 51; a->Points(n, out); }, points, last);
    }
    if (tag == "C2") {
        const auto f = ElementWithID(doc.gFunCurves, id);
        return f && TakeSamples([&](Points& out) { int32_t n = 51; f->Points(n, out); }, points, last);
    }
    if (tag == "C3") {
        const auto s = ElementWithID(doc.gSurfaces, id);
        return s && TakeSamples([&](Points& out) { out = s->Points(); }, points, last);
    }
    if (tag == "LN" && lines == Lines::Taken) {
        const auto l = ElementWithID(doc.gLines, id);
        return l && TakeSamples([&](Points& out) { int16_t n = 51; l->Points(n, out); }, points, last);
    }
    if (tag == "RG") {
        const auto r = ElementWithID(doc.gRegions, id);
        return r && TakeVertices(*r, points, last);
    }
    return false;
}

}  // namespace

bool Take(const std::string& id, Lines lines, Points& points, int32_t& last) {
    if (TakeFrom(id, lines, points, last)) return true;
    points.clear();
    last = 0;
    return false;
}

}  // namespace EdgeSamples
