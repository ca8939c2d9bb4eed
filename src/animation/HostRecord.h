// What the object a point lies on records of it: the point's place and parameters in each of the
// object's entries naming it, kept so that they can be put back exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Position;

class HostRecord {
public:
    // The record of the document point p on the object its first parent names; empty for a point
    // that lies on nothing.
    static HostRecord Of(const Position& p);

    // The records of the document points, in their order, as Of gives each: one pass over each
    // host's lying points, whatever number of them lies on it.
    static std::vector<HostRecord> OfEach(const std::vector<const Position*>& points);

    // Whether the object recorded nothing of the point: it lies on nothing, or its host does not name it.
    bool Empty() const { return entries_.empty(); }

    // Puts the record back into its object: each entry's parameters and place. False, changing
    // nothing, when the record is empty or the object no longer holds those entries.
    bool PutBack() const;

private:
    struct Entry {
        int32_t index = 0;  // 1-based
        std::array<float, 3> parameters{};
        float x = 0, y = 0, z = 0;
    };

    std::string pointID_;
    std::string hostID_;
    std::vector<Entry> entries_;
};
