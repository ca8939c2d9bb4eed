// The rule on one piece: the 15-point Gauss-Kronrod estimate, its error and its rounding floor.
#pragma once

#include "expr/IntegrationSamples.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace Integration::detail {

// The Kronrod estimate on [from, to] with its difference from the Gauss estimate as the error, or the
// abscissa of a sample that failed. distinct: whether the nodes fall on distinct floats; where a
// single float holds them all, the two rules' agreement tells nothing and the error is the whole
// magnitude.
struct Estimate {
    std::optional<Piece> piece;
    float failedAt = 0;
    bool distinct = true;
};

// atFrom, atTo: the integrand's values at the ends where they are known already (NAN where not).
Estimate Kronrod(Integrand& f, double from, double to, const Range& range, float atFrom = NAN, float atTo = NAN);

// The estimates on the halves of a piece split at its middle: Kronrod on the left half with the
// piece's values at its ends and middle, then, where the left has one, on the right half with the
// left's value at the middle (else an empty right). The samples of both are taken in one batch, and
// again half by half where one has no value.
using Halves = std::array<Estimate, 2>;
Halves KronrodHalves(Integrand& f, const Piece& whole, const Range& range);

// The estimates on consecutive pieces meeting at ends (ascending), Kronrod's one after another from the
// left, each piece's atFrom the atTo of the one before it: up to the first that fails, whose estimate
// is the last. The samples are taken a few pieces to a batch, and again piece by piece where one has
// no value.
std::vector<Estimate> KronrodRow(Integrand& f, std::span<const double> ends, const Range& range);

// Whether the rule's nodes on the piece fall on distinct floats, the outermost ones more than
// kOutermostUlps units of the last place inside its ends (nearer, rounding moves them by a good
// share of their distance to an end, where a singular point may lie).
constexpr double kOutermostUlps = 2;
bool NodesApart(const Piece& p, const Range& range);

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p);

// Floats a piece may hold for the rule on every float, at most.
constexpr int kEveryFloatMost = 128;

// The estimate on [from, to] from the samples at every float in it (at least five, at most
// kEveryFloatMost, evenly spaced): each cell between neighbouring floats integrated by the cubic
// through the four nearest samples, the cells beyond the outermost floats by that cubic carried on.
// The error counts the fourth difference of the five samples about each cell over its width (what
// the cubic misses: a jump between two floats, or a point whose |f| grows faster than a cubic
// follows), and the values' rounding. For a piece too
// narrow for the rule's nodes to fall on distinct floats; nothing where a sample fails or the floats
// are not evenly spaced.
std::optional<Piece> EveryFloat(Integrand& f, double from, double to, const Range& range);

// The same in runs of at most kEveryFloatMost floats, no more than most of them; nothing where a
// run cannot be measured so.
std::optional<Piece> EveryFloatInRuns(Integrand& f, double from, double to, const Range& range, double most);

}  // namespace Integration::detail
