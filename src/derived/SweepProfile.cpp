// The profiles of the parent kinds, one source per kind tag.
#include "derived/SweepProfile.h"

#include "document/DocumentContainer.h"
#include "derived/CSectorSurface.h"
#include "derived/CSectorSurfaces.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRibbonSurfaces.h"
#include "document/DocumentLookup.h"

#include <array>
#include <memory>

namespace {

using Point = SweepProfile::Point;

Point At(const Position& p) { return {p.x, p.y, p.z}; }

// The points a GetRotPoints of the figures filled, slots 0 to last.
std::vector<Point> Copied(const std::vector<std::shared_ptr<Position>>& points, size_t count) {
    std::vector<Point> profile;
    profile.reserve(count);
    // An empty slot still yields a value-initialised point, so later samples keep their column. A
    // list shorter than count gives a shorter profile.
    for (size_t i = 0; i < count && i < points.size(); ++i) profile.push_back(points[i] ? At(*points[i]) : Point{});
    return profile;
}

std::vector<Point> OfPoint(const std::string& id) {
    const auto p = DocumentQueries::ElementWithID(Doc().gPoints, id);
    return p ? std::vector<Point>{At(*p)} : std::vector<Point>{};
}

std::vector<Point> OfLine(const std::string& id) {
    const auto l = DocumentQueries::ElementWithID(Doc().gLines, id);
    // A line lacking either end has no profile, which callers see as an empty list, the same as
    // for an ID not found.
    if (!l || !l->pBegin || !l->pEnd) return {};
    return {At(*l->pBegin), At(*l->pEnd)};
}

// The figures sample 30 steps: 31 points.
template <class Collection>
std::vector<Point> Sampled(const Collection& collection, const std::string& id) {
    const auto figure = DocumentQueries::ElementWithID(collection, id);
    if (!figure) return {};
    int32_t n = 0;
    std::vector<std::shared_ptr<Position>> points;
    // The figure fills both arguments. The n it sets is not used, because the number of points
    // copied is fixed below.
    figure->GetRotPoints(n, points);
    return Copied(points, 31);
}

std::vector<Point> OfCircle(const std::string& id) { return Sampled(Doc().gCircles, id); }
std::vector<Point> OfArc(const std::string& id) { return Sampled(Doc().gArcs, id); }
std::vector<Point> OfCurve(const std::string& id) { return Sampled(Doc().gFunCurves, id); }

std::vector<Point> OfSpaceCurve(const std::string& id) {
    const auto curve = DocumentQueries::ElementWithID(Doc().gSurfaces, id);
    if (!curve) return {};
    // The space curve returns its list instead of filling one, so the list's own size sets the
    // count.
    const auto points = curve->GetRotPoints();
    return Copied(points, points.size());
}

// The vertices and the first again: the count the polygon gives.
std::vector<Point> OfPolygon(const std::string& id) {
    const auto region = DocumentQueries::ElementWithID(Doc().gRegions, id);
    // Checked before the vertices are asked for, so a polygon without any gives an empty profile.
    if (!region || region->PTNum() < 1) return {};
    int32_t n = 0;
    std::vector<std::shared_ptr<Position>> points;
    region->GetRotPoints(n, points);
    // The count follows the polygon: a triangle gives 4 points, its three vertices and the first
    // again.
    return Copied(points, size_t(n));
}

// A sector's or ribbon's outline as it hands it out; empty when a parent is gone.
template <class Collection>
std::vector<Point> Outlined(const Collection& collection, const std::string& id) {
    const auto surface = DocumentQueries::ElementWithID(collection, id);
    if (!surface) return {};
    std::vector<Point> profile;
    for (const Position& p : surface->Profile()) profile.push_back(At(p));
    return profile;
}

std::vector<Point> OfSector(const std::string& id) { return Outlined(Doc().gSectorSurfaces, id); }
std::vector<Point> OfRibbon(const std::string& id) { return Outlined(Doc().gRibbonSurfaces, id); }

struct Row {
    std::string_view tag;
    SweepProfile::Source source;
};

// SourceOf searches this table, so a new kind needs a row here and a function of the Source
// signature. Whether it may also turn about a point is decided apart, in TurnsAboutCentre.
constexpr std::array kSources{
    Row{"PT", OfPoint},   Row{"LN", OfLine},         Row{"CR", OfCircle},  Row{"AR", OfArc},
    Row{"C2", OfCurve},   Row{"C3", OfSpaceCurve},   Row{"RG", OfPolygon}, Row{"FA", OfSector},
    Row{"RB", OfRibbon},
};

}  // namespace

SweepProfile::Source SweepProfile::SourceOf(std::string_view tag) {
    for (const Row& row : kSources)
        if (row.tag == tag) return row.source;
    return nullptr;
}

std::vector<SweepProfile::Point> SweepProfile::Of(const std::string& parentID) {
    // Only the first two characters choose the source, so "CR0001" goes to OfCircle. A shorter or
    // empty ID is no error: substr from 0 gives what there is, no row matches, and the null source
    // becomes an empty profile.
    const Source source = SourceOf(std::string_view(parentID).substr(0, 2));
    return source ? source(parentID) : std::vector<Point>{};
}

bool SweepProfile::TurnsAboutCentre(const std::string& parentID) {
    const std::string_view tag = std::string_view(parentID).substr(0, 2);
    // CSurRot::GetPoints asks this only when the surface turns about a point; with a line as the
    // axis, every kind in the table may be swept.
    return tag == "PT" || tag == "LN" || tag == "C2";
}
