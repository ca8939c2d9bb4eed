// The token list: checked insertion, removal and reading of items.
#include "expr/PostfixList.h"

#include "common/VbError.h"

#include <iterator>
#include <utility>

// Positions are checked against the current count before the vector is touched, so a refused call
// throws with the list unchanged. Appending needs no position and skips the check.
void PostfixList::Push(int32_t Index, int16_t Rank, const std::string& Data) {
    if (Index < 0 || Index > ElementCount()) throw SubscriptError();
    items_.insert(items_.begin() + Index, PolishItem{Rank, Data});
}

void PostfixList::Append(int16_t Rank, const std::string& Data) { items_.push_back(PolishItem{Rank, Data}); }

void PostfixList::Append(const PostfixList& other) {
    if (&other == this) {
        // Inserting a vector's own range into itself is undefined, since growth invalidates the
        // source iterators.
        const std::vector<PolishItem> copy = items_;
        items_.insert(items_.end(), copy.begin(), copy.end());
        return;
    }
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

void PostfixList::Append(PostfixList&& other) {
    if (&other == this) {
        Append(static_cast<const PostfixList&>(other));
    } else if (items_.empty()) {
        items_ = std::move(other.items_);
    } else {
        // Only the items' contents are moved: the other list keeps its count, with unspecified
        // texts.
        items_.insert(items_.end(), std::make_move_iterator(other.items_.begin()),
                      std::make_move_iterator(other.items_.end()));
    }
}

void PostfixList::Kill(int32_t Index, int32_t Num) {
    // Subtracting Num avoids the overflow Index + Num could have. With 5 items, Index 3 and Num 3
    // throw (3 > 2); Index 5 and Num 0 remove nothing.
    if (Index < 0 || Num < 0 || Index > ElementCount() - Num) throw SubscriptError();
    items_.erase(items_.begin() + Index, items_.begin() + Index + Num);
}

const PolishItem& PostfixList::At(int32_t Index) const {
    // Unlike in Push, the count itself is refused.
    if (Index < 0 || Index >= ElementCount()) throw SubscriptError();
    return items_[static_cast<size_t>(Index)];
}
