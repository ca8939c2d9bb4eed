// The sector, ribbon and intersecting-line constructions, and the sphere dialog's opener.
#include "commands/DerivedSurfaceCommands.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace DerivedSurfaceCommands {

namespace {

// The selection sets the commands choose from.
enum class Set { Lines, Circles, Arcs, Curves, Surfaces, Regions, Fans, Ribbons };

// Has no default case, so a new Set value needs a case both here and in IDAt.
long Count(Set set) {
    const DocumentContainer& d = Doc();
    switch (set) {
        case Set::Lines: return d.gSelLines.count();
        case Set::Circles: return d.gSelCircles.count();
        case Set::Arcs: return d.gSelArcs.count();
        case Set::Curves: return d.gSelFunCurves.count();
        case Set::Surfaces: return d.gSelSurfaces.count();
        case Set::Regions: return d.gSelRegions.count();
        case Set::Fans: return d.gSelSectorSurfaces.count();
        case Set::Ribbons: return d.gSelRibbonSurfaces.count();
    }
    // Reached only by a value outside the enumeration; zero makes such a set count as empty, so it
    // is never chosen.
    return 0;
}

// The ID of entry index (from 1) of a set that holds it.
std::string IDAt(Set set, long index) {
    // Callers check Count first, because the entry is dereferenced at once. Indexes start at 1.
    const DocumentContainer& d = Doc();
    switch (set) {
        case Set::Lines: return d.gSelLines.Item(index)->ID;
        case Set::Circles: return d.gSelCircles.Item(index)->ID;
        case Set::Arcs: return d.gSelArcs.Item(index)->ID;
        case Set::Curves: return d.gSelFunCurves.Item(index)->ID;
        case Set::Surfaces: return d.gSelSurfaces.Item(index)->ID;
        case Set::Regions: return d.gSelRegions.Item(index)->ID;
        case Set::Fans: return d.gSelSectorSurfaces.Item(index)->ID;
        case Set::Ribbons: return d.gSelRibbonSurfaces.Item(index)->ID;
    }
    return {};
}

// An accepted pair: entry 1 of each set, or entries 1 and 2 of one set.
struct Pair {
    // The order matters: the ID from first becomes the earlier of the two IDs handed to the new
    // object.
    Set first, second;
};

// The IDs of the first pair in order that the selection holds.
template <size_t N>
std::optional<std::pair<std::string, std::string>> FirstPair(const std::array<Pair, N>& pairs) {
    // The order of the table decides, not the order of selection. With one line and two arcs
    // selected, Ribbon takes the line and arc 1, since Lines with Arcs comes before Arcs with
    // Arcs; arc 2 is ignored.
    for (const Pair& p : pairs) {
        if (p.first == p.second) {
            // A set paired with itself needs two entries, or one object would be joined to itself.
            // With a single entry the pair is passed over and the search goes on.
            if (Count(p.first) >= 2) return std::pair{IDAt(p.first, 1), IDAt(p.first, 2)};
        } else if (Count(p.first) >= 1 && Count(p.second) >= 1) {
            return std::pair{IDAt(p.first, 1), IDAt(p.second, 1)};
        }
    }
    return std::nullopt;
}

// Not every combination is accepted: circles pair only with circles and polygons only with
// polygons, and two lines match nothing.
constexpr std::array kRibbonPairs{
    Pair{Set::Lines, Set::Arcs},        Pair{Set::Lines, Set::Curves},      Pair{Set::Arcs, Set::Arcs},
    Pair{Set::Arcs, Set::Curves},       Pair{Set::Curves, Set::Curves},     Pair{Set::Curves, Set::Surfaces},
    Pair{Set::Surfaces, Set::Surfaces}, Pair{Set::Circles, Set::Circles},   Pair{Set::Regions, Set::Regions},
};

// Holds all ten combinations of the four sets, each with itself included, so any two objects from
// them are accepted. One polygon, one sector and one ribbon fail the first pair and match the
// second, polygon with sector.
constexpr std::array kInterLinePairs{
    Pair{Set::Regions, Set::Regions},  Pair{Set::Regions, Set::Fans},     Pair{Set::Regions, Set::Ribbons},
    Pair{Set::Regions, Set::Surfaces}, Pair{Set::Fans, Set::Fans},        Pair{Set::Fans, Set::Ribbons},
    Pair{Set::Fans, Set::Surfaces},    Pair{Set::Ribbons, Set::Ribbons},  Pair{Set::Ribbons, Set::Surfaces},
    Pair{Set::Surfaces, Set::Surfaces},
};

// In order of preference: Sector takes the first set that is not empty.
constexpr std::array kSectorBases{Set::Circles, Set::Arcs, Set::Curves, Set::Surfaces, Set::Regions};

constexpr float kOpacity = 0.3f;
// Blue is in the high byte and red in the low one, as in a Windows COLORREF; read as RRGGBB the
// value would be red.
constexpr int32_t kBlue = 0xFF0000;

}  // namespace

void Sector() {
    DocumentContainer& doc = Doc();
    std::optional<Set> base;
    // Once base is set, later sets are no longer counted, so a selected circle wins over a
    // selected arc.
    for (Set set : kSectorBases)
        if (!base && Count(set) >= 1) base = set;
    // Checked before an ID is taken, so a refusal uses up no number and leaves the document as it
    // was.
    if (doc.gSelPoints.count() < 1 || !base) {
        ConstructionFrame::Refuse("Please select 1 point and 1 circle, or 1 arc, or 1 function curve, or 1 polygon. ");
        return;
    }
    const std::string apex = doc.gSelPoints.Item(1)->ID;
    const std::string baseID = IDAt(*base, 1);
    const std::string id = doc.TakeNextID("FA");
    doc.gSectorSurfaces.Add(id, 0, kOpacity, apex, baseID, id);
    // Add appends, so the new sector is the entry at count(). InitPos works on it before Done
    // takes the snapshot.
    doc.gSectorSurfaces.Item(doc.gSectorSurfaces.count())->InitPos();
    ConstructionFrame::Done();
}

void Ribbon() {
    const auto edges = FirstPair(kRibbonPairs);
    if (!edges) {
        ConstructionFrame::Refuse(
            "Please select 1 segment and 1 arc, or 1 segment and 1 curve, or 2 arcs, or 1 arc and a curve, or 2 "
            "curves, or 1 curve and a surface, or 2 surfaces, or 2 circles, or 2 polygons. ");
        return;
    }
    // From here on the steps are those of Sector: take an ID, add, rebuild the last entry, then
    // record.
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("RB");
    doc.gRibbonSurfaces.Add(id, 0, kOpacity, edges->first, edges->second, id);
    doc.gRibbonSurfaces.Item(doc.gRibbonSurfaces.count())->InitPos();
    ConstructionFrame::Done();
}

void IntersectingLine() {
    const auto surfaces = FirstPair(kInterLinePairs);
    if (!surfaces) {
        ConstructionFrame::Refuse(
            "Please select 2 polygons, or 1 polygon and 1 sector, or 1 polygon and 1 ribbon, or 1 polygon and 1 "
            "surface, or 2 sectors, or 1 sector and 1 ribbon, or 1 ribbon and 1 surface. ");
        return;
    }
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("IL");
    doc.gIntersectionLines.Add(id, kBlue, surfaces->first, surfaces->second, id);
    // The counterpart of InitPos in the other two commands, and likewise run before the snapshot.
    doc.gIntersectionLines.Item(doc.gIntersectionLines.count())->InitLines();
    ConstructionFrame::Done();
}

// Opens whatever is selected; unlike the three commands above, it checks and refuses nothing.
void SphericalSurface() { Ui().ShowDialog(kSphereForm, false); }

}  // namespace DerivedSurfaceCommands
