// What the tools share: their distance, the snap to whole numbers, the selection test, new document
// points and their link records, and the figure points that stand for document points.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace ToolSupport {

// Distance in space from (x, y, z) to p, summed in double and stored as a Single.
float Distance(float x, float y, float z, const Position& p);

// The nearest whole number, halves going to the even one (2.5 gives 2, 3.5 gives 4).
float Snapped(float value);

// Whether the document is a 2D one, where the tools place everything in z = 0.
bool IsFlat();

// Where the cursor ray from its far end to its near end meets the horizontal plane z = height;
// false, with x and y untouched, when the ray runs along the plane.
bool RayAtHeight(const Position& far, const Position& near, double height, double& x, double& y);

// Whether a selection set holds an object with this ID.
bool IsSelected(const std::string& id);

// Fails, changing nothing, unless the IDs the next objects of these kinds take, in this order,
// are free and the counter can give them.
void CheckNextIDs(std::initializer_list<std::string_view> tags);

// Adds a document point with the next ID and automatic label, of this kind and draw mode.
std::shared_ptr<Position> AddPoint(float x, float y, float z, int32_t ptype, int32_t drawMode);

// Appends to the point a link record naming the figure built on it, in this role.
void Link(Position& point, const std::string& figureID, int16_t geType, int16_t pos, int32_t cType = 0);
// Takes back the link record Link appended last, when it still names the figure.
void Unlink(Position& point, const std::string& figureID);

// The figure's own point takes the document point's ID, coordinates, kind and label.
void Mirror(Position& figurePoint, const Position& document);

// A new point with only the coordinates of p.
std::shared_ptr<Position> CopyOf(const Position& p);

}  // namespace ToolSupport
