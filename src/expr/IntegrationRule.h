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
// abscissa of a sample that failed. distinct: whether the nodes fall on distinct floats (where one
// float holds them all, their agreement tells nothing: the error is the whole magnitude).
struct Estimate {
    std::optional<Piece> piece;
    float failedAt = 0;
    bool distinct = true;
};

// atFrom, atTo: the integrand's values at the ends where they are known already (NAN where not).
Estimate Kronrod(Integrand& f, double from, double to, const Range& range, float atFrom = NAN, float atTo = NAN);

// The estimates on the halves of a piece, as KronrodRow gives them (the right empty where the left fails).
using Halves = std::array<Estimate, 2>;
Halves KronrodHalves(Integrand& f, const Piece& whole, const Range& range);

// The estimates on consecutive pieces meeting at ends (ascending), Kronrod's one after another from the
// left, each piece's atFrom the atTo of the one before it, up to the first that fails. The samples are
// taken a few pieces to a batch, and again piece by piece where one has no value.
std::vector<Estimate> KronrodRow(Integrand& f, std::span<const double> ends, const Range& range);

// Whether the rule's nodes on the piece fall on distinct floats, the outermost over kOutermostUlps ulps inside
// its ends (nearer, rounding moves them by a good share of their distance to an end, where a singular point may lie).
constexpr double kOutermostUlps = 2;
bool NodesApart(const Piece& p, const Range& range);

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p);

// Floats a piece may hold for the rule on every float, at most.
constexpr int kEveryFloatMost = 128;

// The estimate on [from, to], a piece too narrow for the rule's nodes to fall on distinct floats, from
// the samples at every float in it (five to kEveryFloatMost, evenly spaced): each cell between floats
// integrated by the cubic through the four nearest samples, carried on beyond the outermost floats. The
// error counts the fourth difference about each cell (what the cubic misses: a jump between two floats,
// or |f| growing faster than a cubic) and the values' rounding. Nothing where a sample fails or the
// floats are not evenly spaced.
// differences: what the differences are taken for. On a piece without a feature they may be the values'
// independent rounding, which adds up as the root of their squares, not in line.
enum class Differences { Feature, Rounding };
std::optional<Piece> EveryFloat(Integrand& f, double from, double to, const Range& range,
                                Differences differences = Differences::Feature);

// The same in runs of at most kEveryFloatMost floats, at most most runs; nothing where one cannot be.
std::optional<Piece> EveryFloatInRuns(Integrand& f, double from, double to, const Range& range, double most,
                                      Differences differences = Differences::Feature);

}  // namespace Integration::detail
