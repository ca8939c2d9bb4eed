// The first look at a range: grids refined while they alias, ladders towards the bounds, located jumps.
#include "expr/IntegrationSurvey.h"

#include "expr/Integration.h"
#include "expr/IntegrationPoints.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <utility>

namespace Integration::detail {

namespace {

// The grid's values and marks: written over whole each time the grid is made, so that they grow
// without being zero-filled.
using GridValues = std::vector<double, UninitializedAllocator<double>>;
using GridMarks = std::vector<float, UninitializedAllocator<float>>;

// The samples of a ladder towards a bound: abscissa and value.
using Rungs = std::vector<std::pair<float, double>>;

// The grid's first cells (the ladders' first rungs lie half their spacing from the bounds). It is
// doubled, up to kFinestGrid, while more than one cell in kCellsPerTurn turns (MarkTurns), or while it
// misses what lies between its samples (Unresolved: kMidpointMisses of kMidpointChecks samples at
// offsets from kFirstOffset, spread over kOffsetSpread of a cell, off by kMidpointMiss).
constexpr int kGridSamples = 64;
constexpr int kFinestGrid = 16384;
// Cells are kept this many units of the last place of x wide at least: finer, the rounding of the
// abscissas reads as jumps and turns.
constexpr double kFinestCellUlps = 64;
constexpr int kCellsPerTurn = 4;
// A grid that turns at more than this share of its cells aliases so deeply that the grid twice as fine would turn at
// more than one cell in kCellsPerTurn too: that one is skipped for the grid four times as fine.
constexpr double kAliasedTurns = 0.75;
constexpr size_t kMidpointChecks = 16;
constexpr double kMidpointMiss = 0.1;
constexpr int kMidpointMisses = 3;
constexpr double kFirstOffset = 0.2;
constexpr double kOffsetSpread = 0.6;

// A cell of the grid whose difference is this many times both neighbours' holds a jump or a pole:
// it is located by bisection and the range is cut there.
constexpr double kJumpContrast = 4;

// The samples at the middles of the range's cells into values (NAN where there is no value); the
// largest magnitude among them. The loops run without branches, vectorized: the abscissas are kept off
// the bounds as Abscissa keeps them. Built for AVX2 and for any x86-64 (as the scans of the grid
// below), chosen when the program loads; the arithmetic is the same.
[[gnu::target_clones("avx2", "default")]] double Grid(Integrand& f, const Range& range, int cells,
                                                      GridValues& values) {
    const double from = range.from, spacing = (double(range.to) - range.from) / cells;
    const float bottom = range.from, top = range.to;
    const float lowest = NextFloat(bottom, top), highest = NextFloat(top, bottom);
    f.batchAt.clear();  // grown without copying what it held
    f.batchAt.resize(static_cast<size_t>(cells));
    float* at = f.batchAt.data();
#pragma omp simd
    for (int k = 0; k < cells; ++k) {
        const auto single = static_cast<float>(from + (k + 0.5) * spacing);
        at[k] = single <= bottom ? lowest : (single >= top ? highest : single);
    }
    SampleBatch(f, false);
    values.clear();
    values.resize(static_cast<size_t>(cells));
    const float* sampled = f.batchValues.data();
    double* out = values.data();
    float largest = 0;
#pragma omp simd reduction(max : largest)
    for (int k = 0; k < cells; ++k) {
        out[k] = sampled[k];
        const float magnitude = std::fabs(sampled[k]);
        largest = std::max(largest, magnitude <= FLT_MAX ? magnitude : 0.0f);
    }
    return largest;
}

// Changes between the grid's samples within this share of its largest value are the values'
// rounding: a sum of terms larger than itself (the slopes of many corners) carries the terms' rounding.
constexpr double kScaleRounding = 1e-5;

// What the grid's values may differ by through rounding alone: a few units of the last place of
// the value, and kScaleRounding of the largest value.
double ValueRounding(double value, double scale) {
    return std::max(4 * Ulp(static_cast<float>(std::fabs(value))), kScaleRounding * scale);
}

// Marks (1, else 0) the grid's samples where its differences turn (scale: the largest magnitude of
// its values), and counts them: the difference to the next sample differs from the one before by more
// than half the larger and by more than the values' rounding. Beside a sample without a value the
// change has none and compares false. Vectorized: the marks are floats, as the comparisons of doubles
// vectorize into on any x86-64, and so is their count (exact: a grid has far fewer than 2^24 samples).
[[gnu::target_clones("avx2", "default")]] size_t MarkTurns(const GridValues& values, double scale,
                                                           GridMarks& marks) {
    const size_t n = values.size();
    marks.clear();
    marks.resize(n);
    marks[0] = marks[n - 1] = 0;
    const double* v = values.data();
    float* turning = marks.data();
    float count = 0;
#pragma omp simd reduction(+ : count)
    for (size_t k = 1; k < n - 1; ++k) {
        const double before = v[k] - v[k - 1], after = v[k + 1] - v[k];
        const double change = std::fabs(after - before);
        const bool turns = (change > 0.5 * std::max(std::fabs(before), std::fabs(after))) & (change > ValueRounding(v[k], scale));
        turning[k] = turns ? 1.0f : 0.0f;
        count += turning[k];
    }
    return static_cast<size_t>(count);
}

// The fractional part of a positive x (exact, as std::fmod(x, 1) gives it).
double Fraction(double x) { return x - std::floor(x); }

// Whether the grid misses what lies between its samples: inside kMidpointChecks cells spread over it, the cubic through
// the four samples about the cell is off by more than kMidpointMiss of their third difference at kMidpointMisses or
// more (an oscillation or a staircase the grid aliases, also on a steep curve; a smooth curve's cubic is off by far
// less). Cells holding a jump are left to the jump's search.
bool Unresolved(Integrand& f, const Range& range, const GridValues& values, double scale) {
    const size_t cells = values.size();
    const double spacing = (double(range.to) - range.from) / double(cells);
    // The checked cells and their offsets, sampled in one batch.
    std::array<std::pair<size_t, double>, kMidpointChecks> checks;
    size_t count = 0;
    f.batchAt.clear();
    for (size_t j = 0; j < kMidpointChecks; ++j) {
        const size_t k = 1 + static_cast<size_t>(Fraction(0.5 + double(j) * 0.6180339887498949) * double(cells - 4));
        const double d0 = std::fabs(values[k] - values[k - 1]), d1 = std::fabs(values[k + 1] - values[k]);
        const double d2 = std::fabs(values[k + 2] - values[k + 1]);
        if (!std::isfinite(d0 + d1 + d2) || d1 > kJumpContrast * std::max(d0, d2)) continue;
        // The offset into the cell changes from check to check: a staircase whose steps are a fixed
        // share of the spacing would fit the samples at any one offset.
        const double t = kFirstOffset + kOffsetSpread * Fraction(double(j) * 0.3819660112501051);
        checks[count++] = {k, t};
        f.batchAt.push_back(Abscissa(range.from + (double(k) + 0.5 + t) * spacing, range));
    }
    SampleBatch(f, false);
    int missed = 0;
    for (size_t c = 0; c < count; ++c) {
        const auto [k, t] = checks[c];
        const double v0 = values[k - 1], v1 = values[k], v2 = values[k + 1], v3 = values[k + 2];
        const double d0 = std::fabs(v1 - v0), d1 = std::fabs(v2 - v1), d2 = std::fabs(v3 - v2);
        const float middle = f.batchValues[c];
        if (std::isnan(middle)) continue;
        // The cubic through the four samples, t of the way from v1 to v2.
        const double cubic = -t * (t - 1) * (t - 2) / 6 * v0 + (t + 1) * (t - 1) * (t - 2) / 2 * v1 -
                             (t + 1) * t * (t - 2) / 2 * v2 + (t + 1) * t * (t - 1) / 6 * v3;
        const double miss = std::fabs(middle - cubic);
        const double third = std::fabs(v3 - 3 * v2 + 3 * v1 - v0);
        // What rounding alone puts between the samples and the cubic: the values' last places, and the
        // abscissas' along the slope (far from 0 a cell is a few hundred ulps of x wide).
        const float center = Abscissa(range.from + (double(k) + 0.5) * spacing, range);
        const double rounding = ValueRounding(middle, scale) + 4 * Ulp(center) * std::max({d0, d1, d2}) / spacing;
        if (miss > kMidpointMiss * third && miss > rounding && ++missed >= kMidpointMisses)
            return true;
    }
    return false;
}

// Whether the change between the neighbouring singles a and b stands out from the changes across the
// singles beside them (kJumpContrast times): on a peak's flank it is the slope's. Where those lie
// beyond the range or have no value, it does.
bool StandsOut(Integrand& f, float a, float b, double va, double vb, const Range& range) {
    const float before = NextFloat(a, -HUGE_VALF), after = NextFloat(b, HUGE_VALF);
    if (before <= range.from || after >= range.to) return true;
    const std::optional<float> failedBefore = f.failedAt;
    const std::optional<float> vBefore = Sample(f, before), vAfter = Sample(f, after);
    f.failedAt = failedBefore;  // a look beside the jump is no failure of the survey
    if (!vBefore || !vAfter) return true;
    const double beside = std::max(std::fabs(va - *vBefore), std::fabs(*vAfter - vb));
    return std::fabs(vb - va) > kJumpContrast * beside;
}

// The jump in [a, b] (single abscissas, values va and vb) by bisection towards the larger change of f less the given
// slope, into cuts: the upper of two neighbouring singles across which that still changes by half of jump and stands
// out from the singles beside them; none for a steep but smooth stretch, a peak's flank, or a step of the staircase
// the arithmetic rounds the values to (RoundedAt a thousandth of the cell apart: 1-cos(x) beside 0). The sample
// that failed, if one did.
std::optional<float> LocateJump(Integrand& f, float a, float b, double va, double vb, double slope, double jump,
                                const Range& range, std::vector<float>& cuts) {
    const float start = a;
    const double cell = double(b) - a;
    const auto level = [&](float x, double v) { return v - slope * (double(x) - start); };
    for (;;) {
        const auto m = static_cast<float>((double(a) + b) / 2);
        if (m <= a || m >= b) break;
        const std::optional<float> vm = Sample(f, m);
        if (!vm) return m;
        const bool lower = std::fabs(level(m, *vm) - level(a, va)) >= std::fabs(level(b, vb) - level(m, *vm));
        (lower ? b : a) = m;
        (lower ? vb : va) = *vm;
    }
    if (std::fabs(level(b, vb) - level(a, va)) >= 0.5 * jump && StandsOut(f, a, b, va, vb, range) &&
        !RoundedAt(f, b, 1, 0, range, cell / 1024 / Ulp(b)))
        cuts.push_back(b);
    return std::nullopt;
}

// The jump cell k of the grid holds beyond the values' rounding, and the trend it stands on (a change
// per cell): a plain jump, kJumpContrast times the neighbours' changes, on none; else a jump beyond the
// trend of its neighbours (the mean of their differences) kJumpContrast times the bends of the cells
// beyond them: a small step on a steep curve. Nothing where neither stands out.
std::optional<std::pair<double, double>> CellJump(const GridValues& values, size_t k) {
    const auto d = [&](size_t j) { return values[j + 1] - values[j]; };
    const double change = std::fabs(d(k)), before = k > 0 ? std::fabs(d(k - 1)) : 0;
    const double after = k + 2 < values.size() ? std::fabs(d(k + 1)) : 0;
    const double rounding = 4 * Ulp(static_cast<float>(std::max(std::fabs(values[k]), std::fabs(values[k + 1]))));
    if (change > kJumpContrast * std::max(before, after) && change > rounding) return std::pair{change, 0.0};
    if (k < 2 || k + 3 >= values.size()) return std::nullopt;
    const double trend = (d(k - 1) + d(k + 1)) / 2, jump = std::fabs(d(k) - trend);
    const double bends = std::max({std::fabs(d(k - 1) - d(k - 2)), std::fabs(d(k + 2) - d(k + 1)),
                                   std::fabs(d(k + 1) - d(k - 1)) / 2});
    if (!(jump > kJumpContrast * bends) || jump <= rounding) return std::nullopt;
    return std::pair{jump, trend};
}

// The jumps between the rungs of a ladder towards a bound (farthest first): a change between two rungs kJumpContrast
// times those beside it, located by bisection (a step within a cell of the bound, which the grid does not see), unless
// the jump times its cell is negligible. The sample that failed, if one did.
std::optional<float> LadderJumps(Integrand& f, const Range& range, const Rungs& rungs, double negligible,
                                 std::vector<float>& cuts) {
    const auto change = [&](size_t k) { return k + 1 < rungs.size() ? std::fabs(rungs[k + 1].second - rungs[k].second) : 0.0; };
    for (size_t k = 0; k + 1 < rungs.size(); ++k) {
        const double jump = change(k), beside = std::max(k > 0 ? change(k - 1) : 0.0, change(k + 1));
        const double rounding = 4 * Ulp(static_cast<float>(std::max(std::fabs(rungs[k].second), std::fabs(rungs[k + 1].second))));
        const double cell = std::fabs(double(rungs[k + 1].first) - rungs[k].first);
        if (!(jump > kJumpContrast * beside) || jump <= rounding || jump * cell <= negligible) continue;
        const auto [low, high] = std::minmax(rungs[k], rungs[k + 1]);
        const std::optional<float> failed =
            LocateJump(f, low.first, high.first, low.second, high.second, 0, jump, range, cuts);
        if (failed) return failed;
    }
    return std::nullopt;
}

// The ladder towards the bound on the side given (+1: range.from): from half the spacing, a quarter
// nearer each, while farther than closest, with a last sample at the closest distance itself (a stretch
// without a value that reaches the bound and ends short of the last rung is wider than the bound's
// rounding all the same, and no node of the rule falls that near). Sampled in one batch, its rungs (the
// last sample aside) into rungs up to the first sample without a value: that sample, or nothing.
std::optional<float> Ladder(Integrand& f, const Range& range, double side, double spacing, double closest,
                            Rungs& rungs) {
    const double bound = side > 0 ? range.from : range.to;
    f.batchAt.clear();
    for (double d = spacing / 2; d > closest; d /= 4) f.batchAt.push_back(Abscissa(bound + side * d, range));
    f.batchAt.push_back(Abscissa(bound + side * closest, range));
    const size_t failed = SampleBatch(f, true);
    for (size_t k = 0; k < failed && k + 1 < f.batchAt.size(); ++k) rungs.emplace_back(f.batchAt[k], f.batchValues[k]);
    return failed < f.batchAt.size() ? std::optional<float>(f.batchAt[failed]) : std::nullopt;
}

// A jump whose size times the width of its cell is below this share of the grid's estimate of the
// range's magnitude is left to the rule: it cannot move the integral, and a cut there (noise of a
// sum beside a corner) may leave a sliver too narrow for what lies at its end.
constexpr double kNegligibleJump = kAccuracy / kMaxPieces;

// Ranges narrower than this, or than kGridSamples cells of a sixteenth of kFinestCellUlps, are not
// surveyed beyond a sample at the closest distance to each bound.
constexpr double kSurveyedWidth = 8 * kEndWindow;

// The ladder's rungs come no closer to a bound than this share of the grid's spacing.
constexpr double kClosestRung = 1e-12;

// Samples across a window of each closer look at a peak of the grid.
constexpr int kPeakSamples = 16;

// The float of largest |f| in [from, to], from closer and closer looks about the largest sample down
// to neighbouring floats; none where a sample has no value or the largest lies at a window's edge.
std::optional<float> FollowPeak(Integrand& f, double from, double to, const Range& range) {
    for (;;) {
        const double step = (to - from) / kPeakSamples;
        f.batchAt.clear();
        for (int k = 0; k <= kPeakSamples; ++k) {
            const float x = Abscissa(from + k * step, range);
            if (x > range.from && x < range.to && (f.batchAt.empty() || x > f.batchAt.back())) f.batchAt.push_back(x);
        }
        if (f.batchAt.size() < 3 || SampleBatch(f, true) < f.batchAt.size()) return std::nullopt;
        const auto largest = std::max_element(f.batchValues.begin(), f.batchValues.end(),
                                              [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        const auto k = static_cast<size_t>(largest - f.batchValues.begin());
        if (k == 0 || k + 1 == f.batchAt.size()) return std::nullopt;
        if (step <= Ulp(f.batchAt[k])) return f.batchAt[k];
        from = f.batchAt[k - 1], to = f.batchAt[k + 1];
    }
}

// Singular points the grid's peaks of |f| show, fewer than this, are left to the rule.
constexpr size_t kFewestLocated = 4;

// Peaks followed that are no singular point, beyond this many and as many again for each point
// located: the peaks are an oscillation's crests, and all points are left to the rule.
constexpr size_t kMostMisses = 8, kMissesPerPoint = 2;

// The singular points at the grid's peaks of |f| where it steepens towards them (at(k): the abscissa
// of sample k), in order, away from the bounds' rounding; none where they are fewer than
// kFewestLocated, or where the peaks followed are mostly crests.
std::vector<LocatedPoint> LocatePeaks(Integrand& f, const Range& range, const GridValues& values,
                                      const std::function<float(size_t)>& at) {
    std::vector<LocatedPoint> points;
    size_t misses = 0;
    const auto size = [&](size_t k) { return std::fabs(values[k]); };
    for (size_t k = 2; k + 2 < values.size(); ++k) {
        if (!(size(k) > size(k - 1) && size(k) >= size(k + 1))) continue;
        // |f| steepens towards a singular point on a side at least, beyond the values' rounding;
        // towards a smooth crest it flattens.
        const double rounding = 8 * Ulp(static_cast<float>(size(k)));
        const bool steepens = size(k) - size(k - 1) > size(k - 1) - size(k - 2) + rounding ||
                              size(k) - size(k + 1) > size(k + 1) - size(k + 2) + rounding;
        if (!steepens) continue;
        const std::optional<float> peak = FollowPeak(f, at(k - 1), at(k + 1), range);
        if (!peak || *peak - double(range.from) <= 2 * Rounding(range.from) ||
            double(range.to) - *peak <= 2 * Rounding(range.to) || (!points.empty() && !(*peak > points.back().at)))
            continue;
        if (AtASingle(f, *peak, range) == Verdict::Singular) points.push_back({*peak, Defined(f, *peak)});
        else if (++misses > kMostMisses + kMissesPerPoint * points.size()) return {};
    }
    if (points.size() < kFewestLocated) points.clear();
    return points;
}

}  // namespace

Survey SurveyRange(Integrand& f, const Range& range, int mostStretches) {
    Survey survey;
    const double width = double(range.to) - range.from;
    const double ulp = Ulp(std::max(std::fabs(range.from), std::fabs(range.to)));
    // Judges the stretch without a value about x: whether that decides the range (an end piece kept is
    // judged when its halves fail).
    const auto judged = [&](float x) {
        double cut = 0;
        const Judgement judgement = JudgeStretch(f, x, range, cut);
        if (judgement == Judgement::Cut) survey.judged = Outcome{Outcome::Kind::CutAt, cut, 0};
        if (judgement == Judgement::Undefined) survey.judged = Undefined();
        return survey.judged.has_value();
    };
    const double firstSpacing = width / kGridSamples;
    // How near to the bound on the side given the samples come.
    const auto closestTo = [&](double side) {
        return std::max(Rounding(side > 0 ? range.from : range.to), firstSpacing * kClosestRung);
    };
    // A range too narrow for the survey still has a sample at the closest distance to each bound.
    if (width <= kSurveyedWidth || width < kGridSamples * kFinestCellUlps / 4 * ulp) {
        for (const double side : {1.0, -1.0}) {
            const double closest = closestTo(side);
            const float last = Abscissa((side > 0 ? range.from : range.to) + side * closest, range);
            if (2 * closest < width && !Defined(f, last) && judged(last)) return survey;
        }
        survey.stretches.push_back(Stretch(range, range.from, range.to, true));
        return survey;
    }
    std::array<Rungs, 2> ladders;
    for (const double side : {1.0, -1.0}) {
        const std::optional<float> failed =
            Ladder(f, range, side, firstSpacing, closestTo(side), ladders[side > 0 ? 0 : 1]);
        if (failed && judged(*failed)) return survey;
    }
    const double finest = std::min(double(kFinestGrid), width / (kFinestCellUlps * ulp));
    // A range cut from a surveyed one starts from a grid as fine as that survey's last.
    int cells = kGridSamples;
    if (range.spacing > 0) cells = static_cast<int>(std::clamp(width / range.spacing, double(kGridSamples), std::max(finest, double(kGridSamples))));
    GridValues values;
    GridMarks turns;
    double scale = Grid(f, range, cells, values);
    size_t turnCount = MarkTurns(values, scale, turns);
    while (2 * cells <= finest &&
           (static_cast<int>(turnCount) * kCellsPerTurn > cells || Unresolved(f, range, values, scale))) {
        const bool aliased = double(turnCount) > kAliasedTurns * cells && 4 * cells <= finest;
        cells *= aliased ? 4 : 2;
        scale = Grid(f, range, cells, values);
        turnCount = MarkTurns(values, scale, turns);
    }
    const double spacing = width / cells;
    const auto at = [&](size_t k) { return Abscissa(range.from + (double(k) + 0.5) * spacing, range); };
    double magnitude = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        if (std::isfinite(values[k])) magnitude += std::fabs(values[k]) * spacing;
        else if (judged(at(k))) return survey;
    }
    const double negligible = kNegligibleJump * magnitude;
    std::vector<float> cuts;
    for (const Rungs& rungs : ladders) {
        const std::optional<float> failed = LadderJumps(f, range, rungs, negligible, cuts);
        if (failed && judged(*failed)) return survey;
    }
    for (size_t k = 0; k + 1 < values.size(); ++k) {
        const std::optional<std::pair<double, double>> cell = CellJump(values, k);
        if (!cell || cell->first * spacing <= negligible) continue;
        const std::optional<float> failed =
            LocateJump(f, at(k), at(k + 1), values[k], values[k + 1], cell->second / spacing, cell->first, range, cuts);
        if (failed && judged(*failed)) return survey;
    }
    if (cuts.empty()) {
        survey.points = LocatePeaks(f, range, values, at);
        survey.magnitude = magnitude;
        if (!survey.points.empty()) return survey;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    // More jumps than the range may be cut at (a staircase of thousands of steps, such as the rounding
    // of a smooth function's argument): the rule takes them in its halvings instead.
    if (cuts.size() >= size_t(mostStretches)) cuts.clear();
    cuts.push_back(range.to);
    float from = range.from;
    size_t turn = 0;
    for (const float to : cuts) {
        Range stretch = Stretch(range, from, to, true);
        stretch.spacing = spacing;
        for (; turn < turns.size(); ++turn) {
            if (turns[turn] == 0) continue;
            const float joint = at(turn);
            if (!(joint < to)) break;
            const float last = stretch.joints.empty() ? from : stretch.joints.back();
            if (joint - double(last) > spacing / 2 && double(to) - joint > spacing / 2) stretch.joints.push_back(joint);
        }
        survey.stretches.push_back(std::move(stretch));
        from = to;
    }
    return survey;
}

}  // namespace Integration::detail
