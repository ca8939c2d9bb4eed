// The document points a run left marks on, visited without a pass over the document.
#include "document/RunMarkedPoints.h"

#include "document/DocumentContainer.h"
#include "figures/Position.h"

#include <algorithm>
#include <utility>

bool RunMarkedPoints::Marked(const Position& p) {
    return p.LeftHost || p.RunStart || p.RunLeft;
}

std::vector<std::shared_ptr<Position>> RunMarkedPoints::Points() {
    const CPoints& points = Doc().gPoints;
    std::vector<std::shared_ptr<Position>> marked;
    // With the list not known to be complete, every point is walked and the IDs are rebuilt from
    // nothing. The walk follows the document, so its result needs no sorting.
    if (!known_) {
        ids_.clear();
        for (const auto& p : points)
            if (Marked(*p)) {
                ids_.insert(p->ID);
                marked.push_back(p);
            }
        known_ = true;
        return marked;
    }
    std::vector<std::pair<long, std::shared_ptr<Position>>> found;
    for (auto it = ids_.begin(); it != ids_.end();) {
        const long at = points.PositionOfID(*it);
        auto p = at == 0 ? nullptr : points.Item(at);
        if (!p || !Marked(*p)) {
            // erase returns the next element, so the iterator is not stepped again here.
            it = ids_.erase(it);
            continue;
        }
        found.emplace_back(at, std::move(p));
        ++it;
    }
    // A hash set has no order of its own; sorting by position gives the same order as the full
    // walk.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    marked.reserve(found.size());
    for (auto& [at, p] : found) marked.push_back(std::move(p));
    return marked;
}
