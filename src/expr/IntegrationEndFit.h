// The fits that integrate the part next to a singular end that no sample reaches.
#pragma once

#include "expr/IntegrationSamples.h"

#include <optional>

namespace Integration::detail {

// A fit is checked against the fit over scales this many times farther out (at least 4 times, as far
// as the range reaches), which shares no sample with it: what the fits supply counts only where the
// two agree within the error allowed.
constexpr double kIndependentScales = 8;

// A fit next to a point is made no nearer than this many units of the last place of the point:
// nearer, the rounding of the abscissas spoils the fit.
constexpr double kNearestFitUlps = 8;

// The integral over the distances [near, near + width] from the point p on the side given (+1
// above), where the rule's nodes cannot go: at a bound p from 0, or up to a bound the stretch
// without a value about a pole just outside it reaches. f is fitted as a + c d^-q (or a + c log d)
// to its values at d = fitAt, 2 fitAt and 4 fitAt. Nothing where the fit fails or, from 0, diverges.
std::optional<double> EndIntegral(Integrand& f, double p, double side, double fitAt, double near, double width,
                                  const Range& range);

// EndIntegral with its error: how far the fit over independent scales farther out differs.
// Nothing where either fit fails, fitAt is nearer than kNearestFitUlps or the range leaves no room
// for the second.
std::optional<Piece> CheckedEndIntegral(Integrand& f, double p, double side, double fitAt, double near, double width,
                                        const Range& range);

// The integral over the end piece of the width given at the bound on the side given (+1 the lower
// bound), whose halves reach the stretch without a value there: shells halving towards the bound
// as long as their nodes have values, and the fit of EndIntegral beyond them about the point the
// stretch surrounds (the bound itself, or a pole just outside it), checked by CheckedEndIntegral.
// Nothing where the fit fails.
std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range);

}  // namespace Integration::detail
