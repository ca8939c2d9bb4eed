// Points dividing the first fitting selected object into n equal parts (the stretch between two
// points, a line, a circle from its point on the circle, an arc from its begin), as the middle point
// (n = 2) and the Equidistant Points dialog make them. Points on a line, circle or arc are also its
// lying points, placed by the figure itself, so that the command and later moves agree.
#pragma once

#include <cstdint>
#include <string>

namespace DividingPoints {

// True when the selection holds 2 points, a line, a circle or an arc; false after showing prompt.
bool SelectionFits(const std::string& prompt);
// Makes the n - 1 points, in order, each kind 9, labelled and drawn in the construction colour;
// nothing for n below 2. Returns the number made. The caller has checked the selection.
int32_t Divide(int16_t n);

}  // namespace DividingPoints
