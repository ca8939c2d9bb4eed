// The points lying on a figure, each with the parameters that place it on the figure (a fraction of
// a line, an angle on a circle or an arc, box fractions on a polygon). The figure keeps the count in
// use (its StruPNum); the lists hold entries 1 to that count and grow on demand.
#pragma once

#include "common/IndexedList.h"
#include "figures/Position.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class LyingPointList {
public:
    explicit LyingPointList(size_t parameterCount) : parameters_(parameterCount) {}

    // Index 0 exists but is never used; only a negative index fails (subscript error).
    std::shared_ptr<Position> Point(int32_t index) const { return points_.Item(index); }
    void SetPoint(int32_t index, std::shared_ptr<Position> point) { points_.Set(index, std::move(point)); }
    float Parameter(int32_t index, size_t which = 0) const { return parameters_.at(which).Item(index); }
    void SetParameter(int32_t index, float value, size_t which = 0) { parameters_.at(which).Set(index, value); }

    // Sets the entry after the last of count in use, with its first parameter; returns the new count.
    int32_t Add(int32_t count, std::shared_ptr<Position> point, float parameter);

    // Takes out the entries whose point's ID is one of ids, the later ones moving up, and lowers
    // count; whether there were any.
    bool Drop(int32_t& count, const std::unordered_set<std::string>& ids);

    // Entries 1 to count must hold a point; an empty one is an unset object of the owner ("line LN0001").
    void CheckSet(int32_t count, const std::string& owner) const;
    // Entries 1 to count as the record writes them: the point's ID and its parameters, each field
    // followed by a blank. An empty entry fails as in CheckSet.
    std::string Record(int32_t count, const std::string& owner) const;

    // Copies the lying point's coordinates into the first document point with its ID, but for one a
    // path step carried off its host (Position::LeftHost).
    static void CopyIntoDocument(const Position& lying);

private:
    IndexedList<std::shared_ptr<Position>> points_;
    std::vector<IndexedList<float>> parameters_;
};
