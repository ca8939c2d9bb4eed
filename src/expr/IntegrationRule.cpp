// The 15-point Gauss-Kronrod rule on one piece, its error against the 7-point Gauss rule, its rounding floor.
#include "expr/IntegrationRule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>

namespace Integration::detail {

namespace {

// How many times the samples' own rounding a piece's error estimate may be (the rule's weights spread one
// sample's error) before the piece is refined further.
constexpr double kFloorFactor = 4;

// Abscissas of the 15-point Kronrod rule on [-1, 1] from the outside in (the odd ones are the 7-point
// Gauss rule's), and the weights of both; the middle node is 0.
constexpr std::array<double, 8> kKronrodNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrodWeights = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> kGaussWeights = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                                 0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// The weights carrying the three outermost nodes' values on one side to the piece's end (Lagrange's, at 1).
constexpr double Carry(double t, double u, double v) { return (1 - u) * (1 - v) / ((t - u) * (t - v)); }
constexpr std::array<double, 3> kCarry = {Carry(kKronrodNodes[0], kKronrodNodes[1], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[1], kKronrodNodes[0], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[2], kKronrodNodes[0], kKronrodNodes[1])};

// What the rule cannot see between an end and its outermost node (a jump there): the value at the end
// against the parabola through the three outermost nodes (outermost first), over the gap; 0 without one.
double GapError(double outer, double second, double third, double gap, float atEnd) {
    if (std::isnan(atEnd)) return 0;
    return std::fabs(atEnd - (kCarry[0] * outer + kCarry[1] * second + kCarry[2] * third)) * gap;
}

// The integral over t in [a, b] of the cubic through the values at t = 0, 1, 2, 3 (Newton's forward form).
double CubicIntegral(const std::array<double, 4>& v, double a, double b) {
    const double d1 = v[1] - v[0], d2 = v[2] - 2 * v[1] + v[0], d3 = v[3] - 3 * v[2] + 3 * v[1] - v[0];
    const auto primitive = [&](double t) {
        return v[0] * t + d1 * t * t / 2 + d2 * (t * t * t / 3 - t * t / 2) / 2 +
               d3 * (t * t * t * t / 4 - t * t * t + t * t) / 6;
    };
    return primitive(b) - primitive(a);
}

// What the cubic through the samples at t = 0, 1, 2, 3 misses of the integral from 0 to t, per unit
// of their fourth difference: the integral of t (t - 1) (t - 2) (t - 3) / 24.
double CubicMiss(double t) { return t * t * (t * (t * (t / 5 - 1.5) + 11.0 / 3) - 3) / 24; }

// The rule's nodes and what is computed at each, lane by lane: the nodes from left to right and a
// sixteenth lane (the middle again, of weight 0) that pads the loops to whole vectors.
constexpr size_t kNodes = 15, kLanes = 16;
struct NodeLanes {
    std::array<double, kLanes> nodes;
    std::array<float, kLanes + 1> abscissas;  // and NAN after the lanes
    std::array<double, kLanes> values;  // moved to the nodes
    // The terms of the sums: the weighted shares of the floor, the Kronrod weights times the values and
    // their magnitudes, the Gauss weights times the values, and both times the places (first moments).
    std::array<double, kLanes> floor, kronrod, magnitude, kronrodMoment, gauss, gaussMoment;
};

// The tables by lane, the nodes from left to right: the node's place on [-1, 1], the weights, and the
// weights times the place. The Gauss rule's nodes are the odd ones; its weights are 0 on the others.
struct LaneTables {
    std::array<double, kLanes> place{}, kronrod{}, kronrodMoment{}, gauss{}, gaussMoment{};
};
constexpr LaneTables MakeLaneTables() {
    LaneTables w;
    for (size_t i = 0; i < kNodes; ++i) {
        const size_t row = std::min(i, kNodes - 1 - i);
        const double t = i < kNodes / 2 ? -kKronrodNodes[row] : kKronrodNodes[row];
        w.place[i] = t;
        w.kronrod[i] = kKronrodWeights[row];
        w.kronrodMoment[i] = kKronrodWeights[row] * t;
        if (i % 2 == 1) {
            w.gauss[i] = kGaussWeights[row / 2];
            w.gaussMoment[i] = kGaussWeights[row / 2] * t;
        }
    }
    return w;
}
constexpr LaneTables kLane = MakeLaneTables();

// The nodes on centre -+ half and their abscissas as Abscissa places them; whether these are distinct
// floats. The abscissas never fall as the nodes rise: the padding lane, the middle's again, repeats
// the last node's only where the nodes from the middle on repeat one another.
[[gnu::target_clones("avx2", "default")]] bool PlaceNodes(double centre, double half, const Range& range,
                                                          NodeLanes& lanes) {
    const float from = range.from, to = range.to;
    const float above = NextFloat(from, to), below = NextFloat(to, from);
#pragma omp simd
    for (size_t i = 0; i < kLanes; ++i) {
        lanes.nodes[i] = centre + kLane.place[i] * half;
        const auto single = static_cast<float>(lanes.nodes[i]);
        lanes.abscissas[i] = single <= from ? above : (single >= to ? below : single);
    }
    lanes.abscissas[kLanes] = NAN;
    uint32_t repeated = 0;
#pragma omp simd reduction(| : repeated)
    for (size_t i = 0; i < kLanes; ++i) repeated |= static_cast<uint32_t>(lanes.abscissas[i] == lanes.abscissas[i + 1]);
    return !repeated;
}

// Each node's value moved from its abscissa along the slope between its neighbours, and the sums' terms.
[[gnu::target_clones("avx2", "default")]] void MoveToNodes(const float* sampled, NodeLanes& lanes) {
    // Lane i + 1 of these is node i; the padding lane's neighbours are the last node's.
    std::array<double, kLanes + 2> at, value;
#pragma omp simd
    for (size_t i = 0; i < kLanes; ++i) at[i + 1] = lanes.abscissas[i];
#pragma omp simd
    for (size_t i = 0; i < kNodes; ++i) value[i + 1] = sampled[i];
    at[0] = at[1], value[0] = value[1];
    at[kLanes] = at[kLanes + 1] = at[kNodes], value[kLanes] = value[kLanes + 1] = value[kNodes];
#pragma omp simd
    for (size_t i = 0; i < kLanes; ++i) {
        const double run = at[i + 2] - at[i];
        // The quotient taken on every lane and kept by a mask: a branch would stop the vectorizing.
        const double quotient = (value[i + 2] - value[i]) / run;
        const uint64_t keep = uint64_t{0} - static_cast<uint64_t>(run > 0);
        const double slope = std::bit_cast<double>(std::bit_cast<uint64_t>(quotient) & keep);
        const double sample = value[i + 1];
        const double moved = sample + slope * (lanes.nodes[i] - at[i + 1]);
        lanes.values[i] = moved;
        lanes.floor[i] = kLane.kronrod[i] * (FLT_EPSILON * std::fabs(sample) + 0.5 * Ulp(lanes.abscissas[i]) * std::fabs(slope));
        lanes.kronrod[i] = kLane.kronrod[i] * moved;
        lanes.magnitude[i] = kLane.kronrod[i] * std::fabs(moved);
        lanes.kronrodMoment[i] = kLane.kronrodMoment[i] * moved;
        lanes.gauss[i] = kLane.gauss[i] * moved;
        lanes.gaussMoment[i] = kLane.gaussMoment[i] * moved;
    }
}

// A piece whose samples are queued in f.batchAt: its nodes, the index of the first in the batch, and
// the integrand at its ends for the gaps (NAN where there is none): none at a bound of the range, which
// is never sampled; where not known already, queued after the nodes.
struct QueuedPiece {
    std::array<double, 2> ends;
    NodeLanes lanes;
    bool distinct;
    size_t first;
    std::array<float, 2> atEnds;
    std::array<bool, 2> queued;
};

// The piece's nodes queued in f.batchAt, then its ends without a value yet (atFrom, atTo: NAN where unknown).
void Queue(Integrand& f, double from, double to, const Range& range, float atFrom, float atTo, QueuedPiece& q) {
    q.ends = {from, to};
    q.distinct = PlaceNodes((from + to) / 2, (to - from) / 2, range, q.lanes);
    q.first = f.batchAt.size();
    f.batchAt.insert(f.batchAt.end(), q.lanes.abscissas.begin(), q.lanes.abscissas.begin() + kNodes);
    q.atEnds = {atFrom, atTo};
    for (size_t j = 0; j < q.ends.size(); ++j) {
        const bool bound = q.ends[j] == range.from || q.ends[j] == range.to;
        if (bound) q.atEnds[j] = NAN;
        q.queued[j] = !bound && std::isnan(q.atEnds[j]);
        if (q.queued[j]) f.batchAt.push_back(static_cast<float>(q.ends[j]));
    }
}

// The queued ends' values from the batch whose first failure is failed (an end after it is sampled
// alone). An end without a value is no failure of the piece: failedAt stays.
void TakeEnds(Integrand& f, size_t failed, const std::optional<float>& failedAt, QueuedPiece& q) {
    for (size_t j = 0, k = q.first + kNodes; j < q.ends.size(); ++j) {
        if (!q.queued[j]) continue;
        if (k < failed) q.atEnds[j] = f.batchValues[k];
        else if (k > failed) q.atEnds[j] = Sample(f, static_cast<float>(q.ends[j])).value_or(NAN);
        ++k;
    }
    f.failedAt = failedAt;
}

// The estimate on a queued piece from its samples in the batch, every node with a value.
Estimate Rule(Integrand& f, QueuedPiece& q) {
    const auto [from, to] = q.ends;
    const double centre = (from + to) / 2, half = (to - from) / 2;
    NodeLanes& lanes = q.lanes;
    const float* sampled = f.batchValues.data() + q.first;
    Piece piece{from, to};
    if (lanes.abscissas[7] == static_cast<float>(centre)) piece.atMiddle = sampled[7];
    // Each value moved from the single abscissa it was sampled at to the node, along the slope
    // between its neighbours: the abscissa's rounding (an ulp of 8 times 300 for sin(300x)) is
    // mostly taken out, and what is left of it is the piece's floor.
    MoveToNodes(sampled, lanes);
    // The Gauss estimate, and the first moments about the centre by both rules: where the values are
    // symmetric about the centre but the function is not (the steps of a staircase falling between the
    // same nodes on either side) only the moments tell. Summed node by node from the left.
    double kronrodMoment = 0;
    #pragma GCC unroll 15
    for (size_t i = 0; i < kNodes; ++i) {
        piece.floor += lanes.floor[i];
        piece.value += lanes.kronrod[i];
        piece.magnitude += lanes.magnitude[i];
        kronrodMoment += lanes.kronrodMoment[i];
    }
    double gauss = 0, gaussMoment = 0;
    #pragma GCC unroll 7
    for (size_t i = 1; i < kNodes; i += 2) {
        gauss += lanes.gauss[i];
        gaussMoment += lanes.gaussMoment[i];
    }
    piece.value *= half;
    piece.magnitude *= half;
    piece.floor *= kFloorFactor * half;
    const std::array<double, kLanes>& v = lanes.values;
    const double gap = half * (1 - kKronrodNodes[0]);
    piece.atFrom = q.atEnds[0], piece.atTo = q.atEnds[1];
    piece.error = std::fabs(piece.value - gauss * half) + std::fabs(kronrodMoment - gaussMoment) * half +
                  GapError(v[0], v[1], v[2], gap, piece.atFrom) + GapError(v[14], v[13], v[12], gap, piece.atTo);
    // Nodes on a single float tell nothing of the piece beyond that float's value.
    if (lanes.abscissas[0] == lanes.abscissas[kNodes - 1]) piece.error = std::max(piece.error, piece.magnitude);
    return {piece, 0, q.distinct};
}

// Pieces whose samples share a batch, at most: their nodes and ends fill the batch run's block.
constexpr size_t kRowPieces = 15;

// The estimates on the row's pieces as KronrodRow gives them, their samples taken in one batch; their
// count. ends: the pieces' ends in order; known: the integrand there where known already (NAN elsewhere).
size_t SampleRow(Integrand& f, const double* ends, const float* known, const Range& range, std::span<QueuedPiece> row,
                 Estimate* estimates) {
    f.batchAt.clear();
    // A joint queued by the piece before is known to the next: a stand-in keeps it from the batch twice.
    for (size_t k = 0; k < row.size(); ++k) {
        const float atFrom = k == 0 ? known[0] : (row[k - 1].queued[1] ? 0.0f : row[k - 1].atEnds[1]);
        Queue(f, ends[k], ends[k + 1], range, atFrom, known[k + 1], row[k]);
    }
    // A sample without a value: the pieces one after the other, each leaving the failures it alone would.
    if (!SampleBatchDefined(f)) {
        for (size_t k = 0; k < row.size(); ++k) {
            const float atFrom = k == 0 ? known[0] : estimates[k - 1].piece->atTo;
            estimates[k] = Kronrod(f, ends[k], ends[k + 1], range, atFrom, known[k + 1]);
            if (!estimates[k].piece) return k + 1;
        }
        return row.size();
    }
    const size_t count = f.batchAt.size();
    for (size_t k = 0; k < row.size(); ++k) {
        if (k > 0) row[k].atEnds[0] = row[k - 1].atEnds[1];
        TakeEnds(f, count, f.failedAt, row[k]);
        estimates[k] = Rule(f, row[k]);
    }
    return row.size();
}

}  // namespace

Estimate Kronrod(Integrand& f, double from, double to, const Range& range, float atFrom, float atTo) {
    QueuedPiece q;
    f.batchAt.clear();
    Queue(f, from, to, range, atFrom, atTo, q);
    const std::optional<float> failedBefore = f.failedAt;
    const size_t failed = SampleBatch(f, true);
    if (failed < kNodes) return {std::nullopt, q.lanes.abscissas[failed]};
    TakeEnds(f, failed, failedBefore, q);
    return Rule(f, q);
}

Halves KronrodHalves(Integrand& f, const Piece& whole, const Range& range) {
    const std::array<double, 3> ends = {whole.from, (whole.from + whole.to) / 2, whole.to};
    const std::array<float, 3> known = {whole.atFrom, whole.atMiddle, whole.atTo};
    std::array<QueuedPiece, 2> row;
    Halves halves;
    SampleRow(f, ends.data(), known.data(), range, row, halves.data());
    return halves;
}

std::vector<Estimate> KronrodRow(Integrand& f, std::span<const double> ends, const Range& range) {
    std::vector<Estimate> estimates(ends.size() - 1);
    std::array<QueuedPiece, kRowPieces> row;
    std::array<float, kRowPieces + 1> known;
    size_t done = 0;
    while (done < estimates.size()) {
        const size_t n = std::min(kRowPieces, estimates.size() - done);
        known.fill(NAN);
        if (done > 0) known[0] = estimates[done - 1].piece->atTo;
        done += SampleRow(f, ends.data() + done, known.data(), range, {row.data(), n}, estimates.data() + done);
        if (!estimates[done - 1].piece) break;
    }
    estimates.resize(done);
    return estimates;
}

bool NodesApart(const Piece& p, const Range& range) {
    const double centre = (p.from + p.to) / 2, half = (p.to - p.from) / 2;
    const double gap = half * (1 - kKronrodNodes[0]);
    if (gap <= kOutermostUlps * Ulp(static_cast<float>(p.from)) || gap <= kOutermostUlps * Ulp(static_cast<float>(p.to)))
        return false;
    NodeLanes lanes;
    return PlaceNodes(centre, half, range, lanes);
}

std::optional<Piece> EveryFloat(Integrand& f, double from, double to, const Range& range, Differences differences) {
    // The floats in [from, to] strictly inside the range, which is never sampled at its bounds.
    auto first = static_cast<float>(from);
    if (double(first) < from) first = NextFloat(first, HUGE_VALF);
    if (first <= range.from) first = NextFloat(range.from, range.to);
    f.batchAt.clear();
    for (float x = first; double(x) <= to && x < range.to; x = NextFloat(x, HUGE_VALF)) {
        if (f.batchAt.size() == size_t(kEveryFloatMost)) return std::nullopt;
        f.batchAt.push_back(x);
    }
    const size_t n = f.batchAt.size();
    if (n < 5) return std::nullopt;
    const double h = double(f.batchAt[1]) - f.batchAt[0];
    for (size_t k = 1; k < n; ++k)
        if (double(f.batchAt[k]) - f.batchAt[k - 1] != h) return std::nullopt;
    const std::optional<float> failedBefore = f.failedAt;
    const size_t failed = SampleBatch(f, true);
    if (failed < n) {
        f.failedAt = failedBefore;  // the rule's own nodes had values: no failure of the piece
        return std::nullopt;
    }
    Piece piece{from, to};
    // The differences' terms summed in line, signed and squared, and the values' relative rounding.
    double inLine = 0, fourths = 0, fifths = 0, squares = 0, rounding = 0;
    // Cell by cell, t counted in floats from the first of the four samples the cubic goes through.
    const auto cell = [&](size_t base, double a, double b) {
        const std::array<double, 4> at = {f.batchValues[base], f.batchValues[base + 1], f.batchValues[base + 2],
                                          f.batchValues[base + 3]};
        // The fourth difference over the five samples about the cell, which the cubic misses by its
        // kernel there, and the fifth over six: what that leading term leaves, and the samples' rounding.
        const float* v = f.batchValues.data() + std::min(base, n - 5);
        const double fourth = v[4] - 4.0 * v[3] + 6.0 * v[2] - 4.0 * v[1] + v[0];
        const float* u = f.batchValues.data() + std::min(base, n - 6);
        const double fifth = n > 5 ? u[5] - 5.0 * u[4] + 10.0 * u[3] - 10.0 * u[2] + 5.0 * u[1] - u[0] : fourth;
        const double largest = std::max({std::fabs(at[0]), std::fabs(at[1]), std::fabs(at[2]), std::fabs(at[3])});
        const double width = (b - a) * h;
        piece.value += h * CubicIntegral(at, a, b);
        piece.magnitude += width * (std::fabs(at[1]) + std::fabs(at[2])) / 2;
        const double missed = h * std::fabs(CubicMiss(b) - CubicMiss(a)) * fourth, left = width * fifth / 2;
        inLine += std::fabs(missed) + std::fabs(left);
        fourths += missed, fifths += left, squares += missed * missed + left * left;
        rounding += width * kFloorFactor * FLT_EPSILON * largest;
    };
    for (size_t k = 0; k + 1 < n; ++k) {
        const size_t base = std::min(k > 0 ? k - 1 : 0, n - 4);
        cell(base, double(k - base), double(k - base) + 1);
    }
    cell(0, (from - f.batchAt[0]) / h, 0);
    cell(n - 4, 3, 3 + (to - f.batchAt[n - 1]) / h);
    // Independent rounding cancels in the signed sums and grows as the root of the squares, which count
    // it some four times over (a fifth difference of it is about sixteen times its size); a trend of the
    // differences stays whole in the signed sums.
    const double quadrature = std::fabs(fourths) + std::fabs(fifths) + std::sqrt(squares) / 2;
    piece.error = (differences == Differences::Rounding ? std::min(inLine, quadrature) : inLine) + rounding;
    piece.floor = piece.error;
    return piece;
}

std::optional<Piece> EveryFloatInRuns(Integrand& f, double from, double to, const Range& range, double most,
                                      Differences differences) {
    const double ulp = std::max(Ulp(static_cast<float>(from)), Ulp(static_cast<float>(to)));
    const double runs = std::ceil((to - from) / (ulp * (kEveryFloatMost - 2)));
    if (runs > most) return std::nullopt;
    Piece whole{from, to};
    for (double k = 0; k < runs; ++k) {
        const std::optional<Piece> run =
            EveryFloat(f, from + (to - from) * k / runs, from + (to - from) * (k + 1) / runs, range, differences);
        if (!run) return std::nullopt;
        whole.value += run->value;
        whole.error += run->error;
        whole.magnitude += run->magnitude;
        whole.floor += run->floor;
    }
    return whole;
}

bool TooNarrow(const Piece& p) {
    const double width = p.to - p.from;
    const double reach = std::max(std::fabs(p.from), std::fabs(p.to));
    return width <= 64 * FLT_EPSILON * reach || width < 1e-30;
}

}  // namespace Integration::detail
