// The fields a function graph's record opens with, for a curve ("C2") and a 3D graph ("C3", "SF")
// alike: the written ID, then the name, the kind of graph, the form and the coordinate system; and
// the look a 3D graph's and a swept surface's records carry.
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

// The fill style, colours, line, material, shown parts, smoothness, draw mode and colour map name, in
// that order: the same run of fields in a 3D graph's record and a swept surface's.
template <class Surface>
void ReadSurfaceLook(FieldCursor& fields, Surface& s) {
    s.FillStyle = fields.Int32();
    s.FirstColor = fields.Int32();
    s.SecondColor = fields.Int32();
    s.LineColor = fields.Int32();
    s.LineWidth = fields.Int32();
    s.Material = fields.Int32();
    s.Show = fields.Int32();
    s.Smoothness = fields.Int32();
    s.DrawMode = fields.Int32();
    s.ColorName = fields.Text();
}

}  // namespace GraphRecordHead
