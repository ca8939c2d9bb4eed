// The positions of a point on a path, step by step.
#include "animation/PathSteps.h"

#include "expr/PostfixProgram.h"
#include "kernel/PlanarGeometry.h"

#include <cmath>

namespace {

Position PointAt(float x, float y, float z) {
    Position p;
    p.SetCoordinates(x, y, z);
    return p;
}

}  // namespace

namespace PathSteps {

std::optional<Position> OnLine(const Position& begin, const Position& finish, int16_t start, int16_t end,
                               int16_t step) {
    // A step strictly inside means end - start is at least 2, so the divisor below is never zero.
    // For the window 10..15 the span is 4: step 11 stands a quarter of the way along and step 14
    // at the finish.
    if (!(start < step && step < end)) return std::nullopt;
    const auto span = static_cast<float>(static_cast<int16_t>(end - start - 1));
    const auto k = static_cast<float>(step - start);
    const float dx = (finish.x - begin.x) / span, dy = (finish.y - begin.y) / span, dz = (finish.z - begin.z) / span;
    return PointAt(begin.x + k * dx, begin.y + k * dy, begin.z + k * dz);
}

std::optional<Position> OnCircle(const Position& centre, const Position& first, float radius, int16_t start,
                                 int16_t end, int16_t step) {
    if (!(start < step && step < end)) return std::nullopt;
    // For the window 0..5 this is 6.2832 / 4 = 1.5708, a quarter turn per step. Only the direction
    // of first is used; the distance from the centre comes from radius.
    const auto angleStep = static_cast<float>(6.2832 / static_cast<int16_t>(end - start - 1));
    const float theta = Geometry::GetAngle(centre, first) + static_cast<float>(step - start) * angleStep;
    return PointAt(static_cast<float>(centre.x + double(radius) * std::cos(double(theta))),
              static_cast<float>(centre.y + double(radius) * std::sin(double(theta))), 0);
}

std::optional<Position> OnCurve(const std::vector<std::array<float, 3>>& samples, int16_t start, int16_t end,
                                int16_t step) {
    // Both ends count here, unlike on a line or circle, so the window 3..6 reads rows 0 to 3.
    if (!(start <= step && step <= end)) return std::nullopt;
    const auto row = static_cast<size_t>(step - start);
    if (row >= samples.size()) return std::nullopt;
    const auto& [x, y, z] = samples[row];
    constexpr float kMarker = PostfixProgram::kUndefinedMarker;
    // An undefined z also rejects the sample, although the point returned takes z = 0 and not the
    // sample's own.
    if (x == kMarker || y == kMarker || z == kMarker) return std::nullopt;
    return PointAt(x, y, 0);
}

}  // namespace PathSteps
