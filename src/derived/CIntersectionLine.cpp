// The intersecting line: finding its segments, and its hit test.
#include "derived/CIntersectionLine.h"

#include "derived/CSectorSurface.h"
#include "derived/CRibbonSurface.h"
#include "derived/TrianglePairs.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "graphs/CSurface.h"
#include "kernel/RegionRegionIntersection.h"

#include <algorithm>

// Turns two surface IDs into line segments and tests a pick ray against them. The first two
// letters of an ID choose the document collection to search, and the triangles found there feed
// InitLines, which stores a segment for each crossing pair. Pick reads only those stored segments,
// so InitLines must run again after a surface changes.
std::vector<std::shared_ptr<CRegion>> CIntersectionLine::TrianglesOf(const std::string& id) {
    using DocumentQueries::ElementWithID;
    const DocumentContainer& doc = Doc();
    const std::string tag = id.substr(0, 2);
    std::vector<std::shared_ptr<CRegion>> triangles;
    if (tag == "RG") {
        if (const auto r = ElementWithID(doc.gRegions, id)) {
            int32_t count = 0;
            r->GetRegions(count, triangles);
            // Entry 0 is unused, so 3 triangles need 4 entries; the list ends at the reported
            // count whatever length it had.
            triangles.resize(size_t(std::max(count, 0)) + 1);
        }
    } else if (tag == "FA") {
        if (const auto f = ElementWithID(doc.gSectorSurfaces, id)) triangles = f->GetRegions();
    } else if (tag == "RB") {
        if (const auto r = ElementWithID(doc.gRibbonSurfaces, id)) triangles = r->GetRegions();
    } else if (tag == "SF") {
        if (const auto s = ElementWithID(doc.gSurfaces, id)) triangles = s->GetRegions();
    }
    return triangles;
}

void CIntersectionLine::InitLines() {
    // Old segments go first, so a vanished surface leaves none behind.
    lines_.clear();
    const auto first = TrianglesOf(LKID);
    const auto second = TrianglesOf(LKID2);
    TrianglePairs::Overlapping(first, second, [&](const CRegion& a, const CRegion& b) {
        std::shared_ptr<Position> begin, end;
        if (Geometry::RegionRegionInter(a.Vertices(), b.Vertices(), begin, end))
            lines_.push_back(CLine::Line1(std::move(begin), std::move(end)));
    });
}

// Stops at the first segment hit. Hide is not looked at here.
bool CIntersectionLine::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    for (const auto& line : lines_)
        if (line->Pick(posP, posB, posE)) return true;
    return false;
}
