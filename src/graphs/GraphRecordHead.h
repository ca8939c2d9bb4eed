// The fields a function graph's record opens with, for a curve ("C2") and a 3D graph ("C3", "SF")
// alike: the written ID, then the name, the kind of graph, the form and the coordinate system.
#pragma once

#include "document/FieldCursor.h"

#include <string_view>

namespace GraphRecordHead {

// Reads them into the graph and returns the written ID, which the reader maps once the record is read.
template <class Graph>
std::string_view Read(FieldCursor& fields, Graph& graph) {
    const std::string_view writtenID = fields.Field();
    graph.NameS = fields.Text();
    graph.GraphType = fields.Int32();
    graph.FunForm = fields.Int32();
    graph.CoordType = fields.Int32();
    return writtenID;
}

}  // namespace GraphRecordHead
