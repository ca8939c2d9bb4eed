// The whole rebuild after a change: the drag's passes over every figure, then the derived surfaces.
#include "tools/ChangeRebuild.h"

#include "document/DocumentContainer.h"
#include "tools/DependentRebuild.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Every point's coordinates as stored, in collection order.
void TakePlaces(std::vector<uint32_t>& places) {
    places.clear();
    for (const auto& p : Doc().gPoints)
        for (const float c : {p->x, p->y, p->z}) places.push_back(std::bit_cast<uint32_t>(c));
}

// Whether every point stands where the places say, to the bit.
bool StandAt(const std::vector<uint32_t>& places) {
    // A pass that added or removed points counts as movement; the check also keeps the index below
    // within bounds.
    if (places.size() != size_t(Doc().gPoints.count()) * 3) return false;
    size_t i = 0;
    for (const auto& p : Doc().gPoints)
        for (const float c : {p->x, p->y, p->z})
            if (places[i++] != std::bit_cast<uint32_t>(c)) return false;
    return true;
}

}  // namespace

void ChangeRebuild::Run() {
    UntilSettled([] {
        DependentRebuild::FigurePoints();
        DependentRebuild::CurveLyingPoints();
        DependentRebuild::LyingPointsOf([](const std::string&) { return true; });
        DependentRebuild::Constructions(false);
    });
    // Waits for the points to settle, as the surfaces are built on them.
    DerivedSurfaces();
}

void ChangeRebuild::UntilSettled(const std::function<void()>& passes) {
    // At least one round, so the passes run even in a document without points. With 4 points there
    // are at most 4 rounds, and one is enough when the first moves nothing.
    const long rounds = std::max(1L, long(Doc().gPoints.count()));
    std::vector<uint32_t> before;
    before.reserve(size_t(Doc().gPoints.count()) * 3);
    for (long round = 0; round < rounds; ++round) {
        // Taken afresh each round, so a round is compared with the one before it and not with the
        // starting places.
        TakePlaces(before);
        passes();
        if (StandAt(before)) break;
    }
}

void ChangeRebuild::DerivedSurfaces() {
    const DocumentContainer& d = Doc();
    for (const auto& fan : d.gSectorSurfaces) fan->InitPos();
    for (const auto& ribbon : d.gRibbonSurfaces) ribbon->InitPos();
    for (const auto& sphere : d.gSpheres) sphere->InitPos();
    for (const auto& surface : d.gRotationSurfaces) surface->GetPoints();
    for (const auto& surface : d.gExtrudedSurfaces) surface->GetPoints();
    // Comes last, so the lines are derived from surfaces already brought up to date above.
    DependentRebuild::IntersectingLines();
}
