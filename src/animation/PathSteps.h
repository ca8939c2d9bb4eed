// Where a point running along a line, once around a circle or along a curve stands at a step.
#pragma once

#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace PathSteps {

// The line from begin to end over the window start..end: strictly inside it the point stands at
// begin + (step - start) × (end - begin) / (end - start - 1), so it leaves begin at once and reaches
// the end at end - 1. Nothing outside the window; a window of one step has no step inside.
std::optional<Position> OnLine(const Position& begin, const Position& finish, int16_t start, int16_t end, int16_t step);

// Once around the circle of centre and radius, from the direction of first seen from the centre:
// strictly inside the window the point stands (step - start) angle steps of 6.2832 / (end - start - 1)
// past that direction, in the plane z = 0; it is back on it at end - 1. Nothing outside the window.
std::optional<Position> OnCircle(const Position& centre, const Position& first, float radius, int16_t start,
                                 int16_t end, int16_t step);

// Along the samples of a curve taken at one per window step: sample step - start for a step from
// start to end inclusive, in the plane z = 0. Nothing outside the window, past the samples, or on
// an undefined sample.
std::optional<Position> OnCurve(const std::vector<std::array<float, 3>>& samples, int16_t start, int16_t end,
                                 int16_t step);

}  // namespace PathSteps
