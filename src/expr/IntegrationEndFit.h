// The parts next to a singular end that no node of the rule reaches: shells halving towards the
// point integrated by the rule, and a fit of the samples for what lies nearer than the innermost.
#pragma once

#include "expr/IntegrationSamples.h"

#include <optional>

namespace Integration::detail {

// A fit is made no nearer to its point than this many units of its last place: nearer, the rounding
// of the abscissas spoils it (unless a shell measured on every float checks it).
constexpr double kNearestFitUlps = 8;

// The integral over the end piece of the width given at the bound on the side given (+1 the lower bound), about the
// singular point there (the bound, or a point just beyond it): shells halving towards the bound, by the rule while
// their nodes fall on distinct floats, and for the part nearer than the innermost shell a fit of the samples (or the
// part the shells' integrals tell), its error how far it misses the rule's innermost shell, scaled to the part. Nothing
// where no fit tells that shell to the aimed accuracy or the rule cannot measure it. smallerPart: the range holds less
// than the integral measured beyond it (its pieces' rounding counts against the whole). notes: what the fit found.
struct EndNotes {
    double order = 0;         // the order of the power fit about the point (0 without one)
    bool lastShells = false;  // the part nearest came from shells too wide for the piece's halves
    bool beyond = false;      // the fit's point lies beyond the bound (its part is finite)
    bool drifting = false;    // the fit's order drifts towards the point: its error is no rounding
    double placeOpen = 0;     // what its point's place, as far as rounding lets it be told, leaves open of the part
};
std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range,
                               bool smallerPart = false, EndNotes* notes = nullptr);

// Whether the fit about the located point at the end on the side given (+1 the lower bound) counts the factor of
// another located point beside it: one just beyond the bound, or the range's other end, within reach of its samples.
bool PointBeside(const Range& range, double side);

// Whether the samples 1, 2 and 4 floats inside the bound (times scale) change as beside a singular point within a few
// floats: nodes sharing floats cannot see it. Beyond the nearest floats (scale above 1) a failing sample shows one too.
// ratio: how far the nearer difference must exceed the farther (2^q for d^-q); by default less shrinking than a smooth
// curve's halving (kSmoothFloatsRatio: a point leaving the curve smooth a few dozen floats off shows none).
constexpr double kWithinFloatsRatio = 0.75, kSmoothFloatsRatio = 0.65;
bool PointWithinFloats(Integrand& f, double side, const Range& range, int scale = 1,
                       double ratio = kWithinFloatsRatio);

// Whether the kPoleFloats floats nearest inside the bound show a simple pole five floats or more beyond it: those 1, 2
// and 4 floats in flatten towards the bound as far as PointWithinFloats shows no point, as never beside a pole at the
// bound; and 1/f is nearly straight, its slope changing by kPoleLineShare or less (a double pole bends it), within that
// share of a step of a quadratic (a divisor the arithmetic rounds coarsely leaves it).
constexpr size_t kPoleFloats = 256;
constexpr double kPoleLineShare = 0.05;
bool SimplePoleBeyond(Integrand& f, double side, const Range& range);

// Whether the samples at the floats nearest inside the bound bend both ways beyond their rounding, as no power about a
// point does: the arithmetic rounds them coarser than x moves (9 - x^2 near 3 steps by an ulp of 9), placing no point.
bool FloatsRounded(Integrand& f, double side, const Range& range);

}  // namespace Integration::detail
