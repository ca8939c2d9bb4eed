// Dividing a selected object into equal parts.
#include "commands/DividingPoints.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

namespace DividingPoints {

namespace {

using namespace ConstructionFrame;
using DocumentQueries::ElementWithID;

constexpr int32_t kDividing = 9;
constexpr int32_t kConstructionColour = 5;

// The point k of n between two points: P1 + k (P2 - P1) / n.
void BetweenPoints(const Position& p1, const Position& p2, int16_t n) {
    const float dx = (p2.x - p1.x) / n, dy = (p2.y - p1.y) / n, dz = (p2.z - p1.z) / n;
    for (int16_t k = 1; k < n; ++k) {
        Position place;
        place.SetCoordinates(p1.x + k * dx, p1.y + k * dy, p1.z + k * dz);
        const auto point = AddLabelledPoint(place, kDividing, p1.ID, p2.ID);
        point->SetDrawMode(kConstructionColour);
        point->Para1 = n;
        point->Pos = k;
    }
}

// A lying point of the host under the next ID: the host places it, then the document point is
// made at that place.
template <class Host, class Entry>
void OnHost(Host& host, int16_t n, Entry addEntry) {
    Doc().changed.Mark(&host);
    for (int16_t k = 1; k < n; ++k) {
        auto lying = std::make_shared<Position>();
        lying->ID = Doc().NextID("PT");
        lying->ptype = kDividing;
        addEntry(lying, k);
        host.UpdateStru();
        const auto point = AddLabelledPoint(*lying, kDividing, host.ID);
        point->SetDrawMode(kConstructionColour);
        // An arc's division points keep their part in the document point, where a move reads it.
        point->Para1 = lying->Para1;
        point->Pos = lying->Pos;
    }
}

}  // namespace

bool SelectionFits(const std::string& prompt) {
    const DocumentContainer& doc = Doc();
    const long points = doc.gSelPoints.count(), lines = doc.gSelLines.count();
    const long circles = doc.gSelCircles.count(), arcs = doc.gSelArcs.count();
    if (points >= 2 || lines >= 1 || circles >= 1 || arcs >= 1) return true;
    return Refuse(prompt);
}

int32_t Divide(int16_t n) {
    DocumentContainer& doc = Doc();
    if (n < 2) return 0;
    if (doc.gSelPoints.count() >= 2) {
        BetweenPoints(*doc.gSelPoints.Item(1), *doc.gSelPoints.Item(2), n);
    } else if (doc.gSelLines.count() >= 1) {
        const auto line = ElementWithID(doc.gLines, doc.gSelLines.Item(1)->ID);
        if (!line) return 0;
        OnHost(*line, n, [&](std::shared_ptr<Position> lying, int16_t k) {
            line->AddStruP(std::move(lying), float(k) / n);
        });
    } else if (doc.gSelCircles.count() >= 1) {
        const auto circle = ElementWithID(doc.gCircles, doc.gSelCircles.Item(1)->ID);
        if (!circle) return 0;
        const float step = 6.2832f / n;
        OnHost(*circle, n, [&](std::shared_ptr<Position> lying, int16_t k) {
            circle->AddStruP(std::move(lying), k * step);
        });
    } else {
        const auto arc = ElementWithID(doc.gArcs, doc.gSelArcs.Item(1)->ID);
        if (!arc) return 0;
        const float step = arc->RadiusAngle() / n;
        OnHost(*arc, n, [&](std::shared_ptr<Position> lying, int16_t k) {
            lying->Para1 = n;
            lying->Pos = k;
            arc->AddStruP(std::move(lying), k * step);
        });
    }
    return n - 1;
}

}  // namespace DividingPoints
