// Slot 0 of the loci taken at step 0.
#include "animation/LocusStart.h"

#include "animation/CPlayer.h"
#include "animation/StepZeroWriting.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool Traces(const CLocus& locus) {
    for (int32_t k = 1; k < static_cast<int32_t>(locus.Points.size()); ++k)
        if (locus.Held(k)) return true;
    return false;
}

// When the locus's player drives a point along a path that its step 0 does not place, step 0 leaves
// that point where the step before left it, and the step-0 place of the text is no place of the run:
// the slot of that step, the last of a forward run or step 1 of a backward one. Nothing otherwise.
std::optional<int32_t> SlotBeforeStepZero(const CLocus& locus) {
    const auto player = DocumentQueries::ElementWithID(Doc().gPlayers, locus.ACID);
    if (!player) return std::nullopt;
    bool leaves = false;
    for (int32_t i = 1; i <= player->AniNum && !leaves; ++i) {
        const auto a = player->anis(i);
        leaves = a && a->Kind() == AnimationKind::PointOnPath && !a->PathPlaces(0);
    }
    if (!leaves) return std::nullopt;
    const auto mode = static_cast<RunMode>(player->AniRunMode);
    const bool backward = mode == RunMode::ReverseRepeat || mode == RunMode::Reverse;
    return backward ? 1 : std::max<int32_t>(player->Steps, 1);
}

}  // namespace

void LocusStart::FromStepZero(long after, bool onlyMissing) {
    const DocumentContainer& doc = Doc();
    std::vector<std::shared_ptr<CLocus>> waiting;
    for (long i = after + 1; i <= doc.gLoci.count(); ++i) {
        const auto locus = doc.gLoci.Item(i);
        if (!locus->Created && !(onlyMissing && locus->Held(0)) && Traces(*locus)) waiting.push_back(locus);
    }
    if (waiting.empty()) return;
    // A locus whose point is gone has no start: its slot 0 is left empty, unrecorded.
    std::vector<std::pair<std::shared_ptr<CLocus>, std::optional<Position>>> starts;
    std::vector<std::shared_ptr<CLocus>> atStepZero;
    for (const auto& locus : waiting) {
        if (const auto before = SlotBeforeStepZero(*locus))
            starts.emplace_back(locus, locus->Held(*before) ? std::optional<Position>(locus->Slot(*before)) : std::nullopt);
        else
            atStepZero.push_back(locus);
    }
    if (!atStepZero.empty()) {
        StepZeroWriting writing;
        for (const auto& locus : atStepZero) {
            const auto point = DocumentQueries::ElementWithID(doc.gPoints, locus->LKID);
            starts.emplace_back(locus, point ? std::optional<Position>(*point) : std::nullopt);
        }
        writing.Restore();
    }
    for (const auto& [locus, start] : starts) {
        if (start)
            locus->Record(0, start->x, start->y, start->z);
        else if (!locus->Points.empty())
            locus->Points[0].reset();
    }
}
