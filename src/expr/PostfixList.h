// A token list in postfix order, the form on which expressions are differentiated.
#pragma once

#include "expr/PolishItem.h"

#include <cstdint>
#include <string>
#include <vector>

class PostfixList {
public:
    int32_t ElementCount() const { return static_cast<int32_t>(items_.size()); }
    void Clear() { items_.clear(); }
    // Makes room for this many items without changing the list.
    void Reserve(int32_t count) { items_.reserve(static_cast<size_t>(count < 0 ? 0 : count)); }

    // Inserts an item at Index (0 to the count); the items from Index on move up.
    // Any other position raises a SubscriptError and leaves the list unchanged.
    void Push(int32_t Index, int16_t Rank, const std::string& Data);
    // Appends an item: Push at the count.
    void Append(int16_t Rank, const std::string& Data);
    // Appends every item of another list.
    void Append(const PostfixList& other);
    void Append(PostfixList&& other);

    // Removes Num items from Index on; the items behind them move down. Items that do not all
    // exist raise a SubscriptError and leave the list unchanged.
    void Kill(int32_t Index, int32_t Num);

    // The item at Index; a SubscriptError outside 0 to count - 1.
    int16_t GetRank(int32_t Index) const { return At(Index).Rank; }
    const std::string& GetData(int32_t Index) const { return At(Index).Data; }

private:
    const PolishItem& At(int32_t Index) const;

    std::vector<PolishItem> items_;
};
