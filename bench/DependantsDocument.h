// The benchmark document of the drag and animation benchmarks: a free point A at the origin with n
// dependent objects, half middle points between A and random free points, half segments from A to them.
#pragma once

#include <cstdint>
#include <string>

class Position;

namespace DependantsDocument {

// Resets the document, makes a 2D view and fills it; returns A's ID. The free points are the same
// for every call (fixed seed).
std::string Make(int dependants);

// Records on the point that the line lineID is built on it, as its end pos (1 or 2).
void LinkToLine(Position& point, const std::string& lineID, int16_t pos);

}  // namespace DependantsDocument
