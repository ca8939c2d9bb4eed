// Lying points of a figure: appending, the unset check, the record fields and the document copy.
#include "figures/LyingPointList.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <utility>

namespace {

ObjectNotSetError Unset(int32_t index, const std::string& owner) {
    return ObjectNotSetError("lying point " + std::to_string(index) + " of " + owner);
}

}  // namespace

// Stores the point first, then its parameter under the index Append returns. The count comes in by
// value, so the caller's own count is not changed here.
int32_t LyingPointList::Add(int32_t count, std::shared_ptr<Position> point, float parameter) {
    const int32_t next = points_.Append(count, std::move(point));
    SetParameter(next, parameter);
    return next;
}

// Closes the gaps in place, keeping the order: of four points with the second dropped, 3 moves to
// 2, 4 to 3, and count becomes 3.
bool LyingPointList::Drop(int32_t& count, const std::unordered_set<std::string>& ids) {
    int32_t kept = 0;
    for (int32_t i = 1; i <= count; ++i) {
        const auto point = Point(i);
        // An empty entry has no ID to match, so it is kept and still counted.
        if (point && ids.contains(point->ID)) continue;
        if (++kept == i) continue;
        SetPoint(kept, point);
        // All parameters move along with their point, or it would take over those of a dropped
        // one.
        for (size_t which = 0; which < parameters_.size(); ++which) SetParameter(kept, Parameter(i, which), which);
    }
    const bool dropped = kept != count;
    count = kept;
    return dropped;
}

void LyingPointList::CheckSet(int32_t count, const std::string& owner) const {
    for (int32_t i = 1; i <= count; ++i)
        if (!Point(i)) throw Unset(i, owner);
}

// Each point gives its ID and then one number per parameter list, each followed by a space; an
// unset point throws, so no partial record is returned.
std::string LyingPointList::Record(int32_t count, const std::string& owner) const {
    std::string fields;
    for (int32_t i = 1; i <= count; ++i) {
        const auto point = Point(i);
        if (!point) throw Unset(i, owner);
        fields += point->ID + ' ';
        for (const auto& parameter : parameters_) fields += NumberText::FormatSingle(parameter.Item(i)) + ' ';
    }
    return fields;
}

void LyingPointList::CopyIntoDocument(const Position& lying) {
    // An ID absent from the document's points is passed over silently.
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, lying.ID);
    // A point a path step carried off its host stands where the step put it.
    if (point && !point->LeftHost) {
        point->CopyCoordinatesFrom(lying);
        Doc().changed.Mark(point);
    }
}
