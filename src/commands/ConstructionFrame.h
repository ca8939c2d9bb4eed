// The steps every construction of the Draw menu shares: the refusal prompt, own copies of selected
// points, link records on document points, dependent points with their labels, and the one undo
// snapshot at the end.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ConstructionFrame {

// Kinds of figure a link record names.
enum class LinkKind : int16_t { Line = 2, Circle = 3, Region = 4, Arc = 5 };

// Shows the command's prompt (OK only, no icon, the program's title); returns false for the caller
// to return.
bool Refuse(const std::string& prompt);

// A figure's own point standing for the document point with this ID (ID, coordinates, kind).
std::shared_ptr<Position> OwnCopy(const Position& selected);

// Appends a new link record to the document point with this ID and marks the point; a point that
// is gone gets nothing.
void Link(const std::string& pointID, LinkKind kind, const std::string& figureID, int16_t role,
          int32_t circleKind = 0, int32_t arcKind = 0);

// Adds a labelled dependent point at place under the next ID: kind, LKID, LKID2, Pos 0; the label
// follows gLastLabel, which becomes it.
std::shared_ptr<Position> AddLabelledPoint(const Position& place, int32_t ptype, const std::string& lkid = {},
                                           const std::string& lkid2 = {});
// Adds a hidden auxiliary point (kind 2, no label) under the next ID.
std::shared_ptr<Position> AddHiddenPoint(const Position& place);

// Ends a construction that changed the document: one undo snapshot.
void Done();

}  // namespace ConstructionFrame
