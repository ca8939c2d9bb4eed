// Slot 0 of the loci taken at step 0.
#include "animation/LocusStart.h"

#include "animation/StepZeroWriting.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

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
    {
        StepZeroWriting atStepZero;
        for (const auto& locus : waiting) {
            const auto point = DocumentQueries::ElementWithID(doc.gPoints, locus->LKID);
            starts.emplace_back(locus, point ? std::optional<Position>(*point) : std::nullopt);
        }
        atStepZero.Restore();
    }
    for (const auto& [locus, start] : starts) {
        if (start)
            locus->Record(0, start->x, start->y, start->z);
        else if (!locus->Points.empty())
            locus->Points[0].reset();
    }
}
