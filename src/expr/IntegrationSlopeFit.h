// The least-squares fit a + d^-q (c + b d + e d^2) of samples beside a singular point: a power times
// a smooth factor, whose slope a power fit a + c d^-q takes for part of its constant and exponent.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace Integration::detail {

// Samples a slope fit takes, at most.
constexpr size_t kSlopeSamples = 128;

// The exponent of a slope fit is sought within this of the order it is given.
constexpr double kSlopeOrderReach = 0.05;

struct SlopeFitted {
    double a = 0, c = 0, b = 0, e = 0, q = 0;
};

// The fit through the values v at the increasing distances d (six to kSlopeSamples), each weighted by
// d^-order: for each q a linear least-squares problem, and q leaves least (within kSlopeOrderReach of
// order, below highest). Nothing where the least lies at an edge of that search or has no solution.
std::optional<SlopeFitted> FitPowerSlope(std::span<const double> d, std::span<const double> v, double order, double highest);

}  // namespace Integration::detail
