// Integration of an expression text, prepared once and evaluated per sample: the range is surveyed and
// cut into stretches, each integrated adaptively, and the sum checked against the single range.
#include "expr/Integration.h"

#include "expr/IntegrationAdaptive.h"
#include "expr/IntegrationEndFit.h"
#include "expr/IntegrationSamples.h"
#include "expr/IntegrationSurvey.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace Integration {

namespace {

using namespace detail;

// Ranges a range may be cut into at integrable points and jumps, at most.
constexpr int kMaxRanges = 4096;

// A range that gave a value, as it was integrated.
struct Valued {
    Range range;
    double value = 0;
};

// The ranges of one integral: those still to be integrated, and those that gave a value, with their sum.
struct Ranges {
    std::vector<Range> open;
    std::vector<Valued> valued;
    double total = 0;

    // A point `distance` beyond x, told to the ranges with a located end at x (side +1: their to; -1: their from):
    // each keeps the nearest it knows; a valued one is integrated again where the point shapes its fit at x.
    void TellBeyond(float x, double side, double distance) {
        const size_t end = side > 0 ? 1 : 0;
        const auto ends = [&](const Range& r) { return (side > 0 ? r.to : r.from) == x && r.pointAt[end]; };
        for (Range& r : open)
            if (ends(r)) r.pointBeyond[end] = std::min(r.pointBeyond[end], distance);
        for (size_t k = 0; k < valued.size(); ++k) {
            if (!ends(valued[k].range) || !(distance < valued[k].range.pointBeyond[end])) continue;
            valued[k].range.pointBeyond[end] = distance;
            if (!PointBeside(valued[k].range, -side)) return;
            total -= valued[k].value;
            open.push_back(std::move(valued[k].range));
            valued.erase(valued.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
};

// The range cut at located points: each side knows the points at its ends (and whether each lies between
// floats) and those beyond them, and the ranges beyond the range's located ends learn of the nearest.
void CutAtAll(Ranges& ranges, const Range& range, const std::vector<LocatedPoint>& points) {
    const size_t n = points.size();
    if (range.pointAt[0]) ranges.TellBeyond(range.from, 1, double(points.front().at) - range.from);
    if (range.pointAt[1]) ranges.TellBeyond(range.to, -1, double(range.to) - points.back().at);
    for (size_t i = 0; i <= n; ++i) {
        Range side = Stretch(range, i == 0 ? range.from : points[i - 1].at, i == n ? range.to : points[i].at, false);
        if (i > 0) {
            side.pointAt[0] = true, side.pointBetween[0] = points[i - 1].between;
            if (i > 1) side.pointBeyond[0] = double(points[i - 1].at) - points[i - 2].at;
            else if (range.pointAt[0]) side.pointBeyond[0] = double(points[0].at) - range.from;
        }
        if (i < n) {
            side.pointAt[1] = true, side.pointBetween[1] = points[i].between;
            if (i + 1 < n) side.pointBeyond[1] = double(points[i + 1].at) - points[i].at;
            else if (range.pointAt[1]) side.pointBeyond[1] = double(range.to) - points[i].at;
        }
        ranges.open.push_back(std::move(side));
    }
}

// The stretches beside the points located in the range where the arithmetic rounds the values to 0.
void MarkBeside(Integrand& f, const Range& range, const std::vector<LocatedPoint>& points) {
    for (const LocatedPoint& point : points) {
        MarkRoundedZeros(f, point.at, 1, double(range.to) - point.at);
        MarkRoundedZeros(f, point.at, -1, point.at - double(range.from));
    }
}

// The integral from lower to upper (lower < upper), cut at integrable points without a value and at jumps.
float Forward(Integrand& f, float lower, float upper) {
    Ranges ranges;
    ranges.open.push_back({lower, upper, false, {}});
    MarkRoundedZeros(f, lower, 1, double(upper) - lower);
    MarkRoundedZeros(f, upper, -1, double(upper) - lower);
    double scale = 0;
    int made = 1;
    while (!ranges.open.empty()) {
        Range range = std::move(ranges.open.back());
        ranges.open.pop_back();
        Outcome outcome;
        if (range.surveyed) {
            outcome = Adaptive(f, range, scale);
        } else if (Survey survey = SurveyRange(f, range, kMaxRanges - made + 1); survey.judged) {
            outcome = *survey.judged;
        } else if (!survey.points.empty()) {
            MarkBeside(f, range, survey.points);
            scale = std::max(scale, survey.magnitude);
            made += static_cast<int>(survey.points.size());
            if (made > kMaxRanges) return kUndefined;
            CutAtAll(ranges, range, survey.points);
            continue;
        } else {
            made += static_cast<int>(survey.stretches.size()) - 1;
            ranges.open.insert(ranges.open.end(), survey.stretches.begin(), survey.stretches.end());
            continue;
        }
        scale = std::max(scale, outcome.magnitude);
        if (outcome.kind == Outcome::Kind::Undefined) return kUndefined;
        if (outcome.kind == Outcome::Kind::Value) {
            ranges.total += outcome.number;
            ranges.valued.push_back({range, outcome.number});
            continue;
        }
        const auto cut = static_cast<float>(outcome.number);
        if (!(range.from < cut && cut < range.to) || ++made > kMaxRanges) return kUndefined;
        MarkBeside(f, range, {{cut, outcome.atPoint}});
        range.made = std::move(outcome.made);
        CutAtAll(ranges, range, {{cut, outcome.atPoint}});
    }
    if (!(std::fabs(ranges.total) <= FLT_MAX)) return kUndefined;
    return static_cast<float>(ranges.total);
}

}  // namespace

float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    if (f.slot < 0 || sngLower == sngUpper) return 0;
    // A bound beyond the single range (or none) leaves no range to survey: the survey would never end.
    if (!std::isfinite(sngLower) || !std::isfinite(sngUpper)) return kUndefined;
    const float forward = Forward(f, std::min(sngLower, sngUpper), std::max(sngLower, sngUpper));
    const float integral = sngLower < sngUpper || forward == kUndefined ? forward : -forward;
    // Without a value because of a failing sample: its message, once, when messages are on.
    if (integral == kUndefined && f.failedAt) {
        f.vars.values[static_cast<size_t>(f.slot)] = *f.failedAt;
        float ignored = 0;
        f.prepared.Evaluate(f.vars.values, false, ignored);
    }
    return integral;
}

float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    return f.converted ? Sample(f, sngX).value_or(kUndefined) : kUndefined;
}

}  // namespace Integration
