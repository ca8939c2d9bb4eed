// Integration of an expression text, converted and prepared once and evaluated per sample: a first
// look that separates the range into smooth stretches, adaptive Gauss-Kronrod integration of each
// down to its samples' rounding, and the judgement of the points between them.
#include "expr/Integration.h"

#include "expr/Expression.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Integration {

namespace {

// A piece that cannot be halved keeps its estimate when its error stays below this share of the
// magnitude and the point it sits at is integrable; else the integral has no value. No number comes
// out with a larger error, whatever the samples' rounding.
constexpr double kUnrefinedAccuracy = 1e-3;

// A piece that cannot be halved with an error below this share of the magnitude is kept as it is.
constexpr double kNegligible = kAccuracy / kMaxPieces;

// The widest stretch without a value around a point where the evaluator's own thresholds fail: log
// fails for arguments up to 1e-5, a divisor below 1e-6. Stretches are searched from it.
constexpr double kEndWindow = 1.05e-5;

// Ranges narrower than this are not surveyed.
constexpr double kSurveyedWidth = 8 * kEndWindow;

// The error the pieces are refined to: the estimates fall short of the error by a small factor
// where the integrand turns sharply or has a logarithm's singularity.
constexpr double kAimedAccuracy = kAccuracy / 4;

// A piece whose error is above this share of its own magnitude once the integral meets its accuracy
// holds what is not smooth (a jump, a kink, an edge of the domain): it is halved on towards it, so
// that a stretch without a value there comes to light.
constexpr double kSuspect = 1e-4;

// Halvings spent on suspect pieces of one range, at most.
constexpr int kHomingSplits = 600;

// Samples across a suspect piece that cannot be halved: every float in it, or evenly spaced.
constexpr int kDenseSamples = 256;

// Samples evenly spread over a range before it is integrated at first, and the first rung of the
// ladder of samples approaching each bound (quartering the distance down to rounding). The grid is
// doubled, up to kFinestGrid, while more than one cell in kCellsPerTurn turns (its difference from
// the next cell's changes by more than half of the larger), or while it misses what lies between
// its samples: kMidpointMisses of kMidpointChecks samples inside a cell (at offsets spread between
// kFirstOffset and kFirstOffset + kOffsetSpread of the spacing) off the cubic through the four samples
// about it by more than kMidpointMiss of their third difference (oscillations and steps it aliases).
constexpr int kGridSamples = 64;
constexpr int kFinestGrid = 16384;
constexpr int kCellsPerTurn = 4;
constexpr size_t kMidpointChecks = 16;
constexpr double kMidpointMiss = 0.1;
constexpr int kMidpointMisses = 3;
constexpr double kFirstOffset = 0.2;
constexpr double kOffsetSpread = 0.6;

// A cell of the grid whose difference is this many times both neighbours' holds a jump or a pole:
// it is located by bisection and the range is cut there.
constexpr double kJumpContrast = 4;

// The ladder's rungs come no closer to a bound than this share of the grid's spacing.
constexpr double kClosestRung = 1e-12;

// Failures within this many units of the last place of a bound are its rounding.
constexpr double kRoundingUlps = 8;

// The growth of |f| towards a point: differences f(p + d) - f(p + 2d) over up to kOrderScales
// halvings of d; an order of kDivergentOrder or more (1/x, not x^-0.9) has no integral.
constexpr int kOrderScales = 3;
constexpr double kDivergentOrder = 0.95;

// Ranges a range may be cut into at integrable points and jumps, at most.
constexpr int kMaxRanges = 4096;

// How far beyond a bound the stretch without a value reaching it is followed.
constexpr double kFarthestEdge = 1;

// Bisection steps that locate the edge of a stretch without a value: far below single precision.
constexpr int kEdgeSteps = 40;

// How many times the samples' own rounding a piece's error estimate may be (the rule's weights
// spread one sample's error) before the piece is refined further.
constexpr double kFloorFactor = 4;

// Pieces a range may add to its budget for each feature it settles (a jump, a kink, an edge).
constexpr int kFeatureBudget = 64;

// Pieces a range's budget holds beyond kMaxPieces and its first pieces, for each first piece (each
// may end at a jump or a kink the grid saw as a turn), up to kMostJointBudget in all: features the
// grid could not locate are homed in on within it.
constexpr int kJointBudget = 32;
constexpr int kMostJointBudget = kMaxPieces;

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

// The weights that carry the values at the three outermost nodes on one side to the end of the piece
// (Lagrange's polynomial through them, at 1).
constexpr double Carry(double t, double u, double v) { return (1 - u) * (1 - v) / ((t - u) * (t - v)); }
constexpr std::array<double, 3> kCarry = {Carry(kKronrodNodes[0], kKronrodNodes[1], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[1], kKronrodNodes[0], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[2], kKronrodNodes[0], kKronrodNodes[1])};

// An integrand ready for sampling: its prepared form, the table entry of its running variable, the
// last abscissa where it had no value, and the lowest and highest abscissa where a sample failed
// outside the evaluator's own windows (a logarithm of 0 or less, a negative root) since that was
// last cleared.
struct Integrand {
    VariableTable vars;
    PreparedExpression prepared;
    int slot = -1;
    bool converted = false;
    std::optional<float> failedAt;
    double outsideLow = HUGE_VAL, outsideHigh = -HUGE_VAL;

    bool OutsideTheWindows() const { return outsideLow <= outsideHigh; }
    void ClearOutside() { outsideLow = HUGE_VAL, outsideHigh = -HUGE_VAL; }
};

// Failures of the evaluator's own thresholds near a point where the integrand has a value or a pole:
// a logarithm of a positive argument up to 1e-5, a divisor too near zero.
bool InAWindow(PostfixProgram::Outcome outcome) {
    return outcome == PostfixProgram::Outcome::LogWindow || outcome == PostfixProgram::Outcome::DivisionByZero;
}

// The running variable of the kind first (X for 1, A for 2), then the document's variables, then the
// other names of U, V, X, Y, A, R at 0: only the running variable hides a document variable.
VariableTable IntegrandTable(int32_t kind, const VariableTable& documentVariables) {
    const char* running = kind == 2 ? "A" : "X";
    VariableTable table;
    table.Add(running, 0);
    const size_t count = std::min(documentVariables.names.size(), documentVariables.values.size());
    for (size_t k = 0; k < count; ++k) table.Add(documentVariables.names[k], documentVariables.values[k]);
    for (const char* name : {"U", "V", "X", "Y", "A", "R"}) {
        if (std::string_view(name) != running) table.Add(name, 0);
    }
    return table;
}

void Prepare(Integrand& f, const std::string& expression, int32_t kind, const VariableTable& documentVariables) {
    f.vars = IntegrandTable(kind, documentVariables);
    f.slot = (kind == 1 || kind == 2) ? 0 : -1;
    Expression evaluator;
    std::string postfix;
    f.converted = evaluator.InfixToPostfix(expression, f.vars, postfix) == 0;
    if (f.converted) f.prepared = evaluator.Prepare(postfix, f.vars);
}

// The integrand at x; nothing when the evaluation failed or left the single range.
std::optional<float> Sample(Integrand& f, float x) {
    if (f.slot < 0) return 0.0f;
    f.vars.values[static_cast<size_t>(f.slot)] = x;
    float result = 0;
    const PostfixProgram::Outcome outcome = f.prepared.Run(f.vars.values, false, result);
    if (outcome != PostfixProgram::Outcome::Value || result == kUndefined || !std::isfinite(result)) {
        f.failedAt = x;
        if (!InAWindow(outcome)) {
            f.outsideLow = std::min(f.outsideLow, double(x));
            f.outsideHigh = std::max(f.outsideHigh, double(x));
        }
        return std::nullopt;
    }
    return result;
}

bool Defined(Integrand& f, double x) { return Sample(f, static_cast<float>(x)).has_value(); }

// The unit of the last place of a single near x.
double Ulp(float x) { return std::nextafter(std::fabs(x), HUGE_VALF) - std::fabs(x); }

// What single precision cannot tell from x: a few units of its last place.
double Rounding(double x) { return kRoundingUlps * Ulp(static_cast<float>(x)); }

// A range integrated on its own, from < to: surveyed already when it was cut from a surveyed range at
// a jump, with the abscissas inside it where its first pieces meet.
struct Range {
    float from = 0, to = 0;
    bool surveyed = false;
    std::vector<float> joints;
};

// A piece of a range with its integral, the error estimate, the integral of the magnitude and the
// error its samples' rounding alone may bring; a leaf until it is halved or settled.
struct Piece {
    double from = 0, to = 0;
    double value = 0, error = 0, magnitude = 0, floor = 0;
    bool leaf = true;
};

// The abscissa in single precision, kept off the bounds of the range when rounding would put it there.
float Abscissa(double x, const Range& range) {
    const auto single = static_cast<float>(x);
    if (single <= range.from) return std::nextafter(range.from, range.to);
    if (single >= range.to) return std::nextafter(range.to, range.from);
    return single;
}

// The Kronrod estimate on [from, to] with its difference from the Gauss estimate as the error, or the
// abscissa of a sample that failed.
struct Estimate {
    std::optional<Piece> piece;
    float failedAt = 0;
};

// What the rule cannot see between an end of the piece and its outermost node (a jump there): the
// value at the end against the parabola through the three outermost nodes on its side, over the gap.
// Nothing at a bound of the range, which is never sampled, or where the end has no value.
double GapError(Integrand& f, double end, const double* outer, double gap, const Range& range) {
    if (end == range.from || end == range.to) return 0;
    const std::optional<float> failedBefore = f.failedAt;
    const std::optional<float> value = Sample(f, static_cast<float>(end));
    f.failedAt = failedBefore;  // an end without a value is no failure of the piece
    if (!value) return 0;
    const double expected = kCarry[0] * outer[0] + kCarry[1] * outer[1] + kCarry[2] * outer[2];
    return std::fabs(*value - expected) * gap;
}

// The 15 nodes of a piece from left to right: the node's place on [-1, 1] and the weights' rows.
struct Node {
    double t;
    size_t row;
};
constexpr std::array<Node, 15> NodesInOrder() {
    std::array<Node, 15> nodes{};
    for (size_t k = 0; k < 7; ++k) {
        nodes[k] = {-kKronrodNodes[k], k};
        nodes[14 - k] = {kKronrodNodes[k], k};
    }
    nodes[7] = {0.0, 7};
    return nodes;
}
constexpr std::array<Node, 15> kNodesInOrder = NodesInOrder();

Estimate Kronrod(Integrand& f, double from, double to, const Range& range) {
    const double centre = (from + to) / 2, half = (to - from) / 2;
    std::array<float, 15> abscissas{};
    std::array<double, 15> values{}, slopes{};
    for (size_t i = 0; i < kNodesInOrder.size(); ++i) {
        abscissas[i] = Abscissa(centre + kNodesInOrder[i].t * half, range);
        const std::optional<float> value = Sample(f, abscissas[i]);
        if (!value) return {std::nullopt, abscissas[i]};
        values[i] = *value;
    }
    // Each value moved from the single abscissa it was sampled at to the node, along the slope
    // between its neighbours: the abscissa's rounding (an ulp of 8 times 300 for sin(300x)) is
    // mostly taken out, and what is left of it is the piece's floor.
    Piece piece{from, to};
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t left = i == 0 ? 0 : i - 1, right = i + 1 == values.size() ? i : i + 1;
        const double run = double(abscissas[right]) - abscissas[left];
        slopes[i] = run > 0 ? (values[right] - values[left]) / run : 0;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const double weight = kKronrodWeights[kNodesInOrder[i].row];
        piece.floor += weight * (FLT_EPSILON * std::fabs(values[i]) + 0.5 * Ulp(abscissas[i]) * std::fabs(slopes[i]));
        values[i] += slopes[i] * (centre + kNodesInOrder[i].t * half - abscissas[i]);
    }
    // The Gauss estimate, and the first moments about the centre by both rules: where the values are
    // symmetric about the centre but the function is not (the steps of a staircase falling between the
    // same nodes on either side) only the moments tell.
    double gauss = 0, kronrodMoment = 0, gaussMoment = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto [t, row] = kNodesInOrder[i];
        piece.value += kKronrodWeights[row] * values[i];
        piece.magnitude += kKronrodWeights[row] * std::fabs(values[i]);
        kronrodMoment += kKronrodWeights[row] * t * values[i];
        if (row % 2 == 1) {
            gauss += kGaussWeights[row / 2] * values[i];
            gaussMoment += kGaussWeights[row / 2] * t * values[i];
        }
    }
    piece.value *= half;
    piece.magnitude *= half;
    piece.floor *= kFloorFactor * half;
    // The three outermost nodes' values on each side, outermost first.
    const std::array<double, 3> low = {values[0], values[1], values[2]}, high = {values[14], values[13], values[12]};
    const double gap = half * (1 - kKronrodNodes[0]);
    piece.error = std::fabs(piece.value - gauss * half) + std::fabs(kronrodMoment - gaussMoment) * half +
                  GapError(f, from, low.data(), gap, range) + GapError(f, to, high.data(), gap, range);
    return {piece, 0};
}

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p) {
    const double width = p.to - p.from;
    const double reach = std::max(std::fabs(p.from), std::fabs(p.to));
    return width <= 64 * FLT_EPSILON * reach || width < 1e-30;
}

// Where a piece that cannot be halved holds what keeps its error large: at the bound it touches, or
// within it.
double Singularity(const Piece& p, const Range& range) {
    if (p.from == range.from) return p.from;
    if (p.to == range.to) return p.to;
    return (p.from + p.to) / 2;
}

bool Suspect(const Piece& p) { return p.error > kSuspect * p.magnitude; }

// A sample across the piece without a value: every float in it, or evenly spaced where there are
// more than kDenseSamples.
std::optional<float> DenseFailure(Integrand& f, const Piece& p, const Range& range) {
    const double step = (p.to - p.from) / kDenseSamples;
    auto last = static_cast<float>(p.from);
    for (int k = 1; k < kDenseSamples; ++k) {
        float x = Abscissa(p.from + k * step, range);
        if (x <= last) x = std::nextafter(last, range.to);
        if (x >= p.to || x >= range.to) break;
        if (!Defined(f, x)) return x;
        last = x;
    }
    return std::nullopt;
}

// How |f| grows towards p from one side (side +1 above, -1 below): the order q with which the
// differences f(p + d) - f(p + 2d) grow as d^-q while d halves, from d = inner (beyond rounding and
// the stretch without a value at p) as long as 4d stays within reach (short of the range's end and
// of the next feature). Differences see past any constant or smooth part beside the point: 1/x
// beside 3e6 has the order 1. Nothing when fewer than two differences fit; +infinity when a sample
// fails; -infinity when the differences vanish (a step).
std::optional<double> GrowthOrder(Integrand& f, double p, double side, double inner, double reach, const Range& range) {
    std::array<double, kOrderScales + 1> differences{};
    size_t count = 0;
    std::optional<float> previous;
    for (double d = inner; count < differences.size() && 4 * d <= reach; d *= 2) {
        const std::optional<float> near = Sample(f, Abscissa(p + side * d, range));
        const std::optional<float> far = Sample(f, Abscissa(p + side * 2 * d, range));
        if (!near || !far) return HUGE_VAL;
        // A difference within the values' rounding is none.
        const double difference = std::fabs(double(*near) - *far);
        differences[count++] = difference > 8 * (Ulp(*near) + Ulp(*far)) ? difference : 0;
    }
    if (count < 2) return std::nullopt;
    double sum = 0;
    int orders = 0;
    for (size_t k = 0; k + 1 < count; ++k) {
        if (differences[k] == 0 || differences[k + 1] == 0) continue;
        sum += std::log2(differences[k] / differences[k + 1]);
        ++orders;
    }
    if (orders == 0) return -HUGE_VAL;
    return sum / orders;
}

// Whether the integrand's magnitude has a finite integral at p, judged by the growth of |f| towards
// it on each side that lies inside the range: an order below kDivergentOrder on both (log|x| and
// x^-0.9 are integrable, 1/x and 1/x^2 are not, whatever lies beside them). Undecided where no
// side leaves room for two differences.
enum class Verdict { Integrable, Divergent, Undecided };

Verdict AtAPoint(Integrand& f, double p, double inner, const Range& range) {
    inner = std::max({inner, 64 * FLT_EPSILON * std::fabs(p), 1e-30});
    bool decided = false;
    for (const double side : {-1.0, 1.0}) {
        const double reach = side < 0 ? p - range.from : range.to - p;
        const std::optional<double> order = GrowthOrder(f, p, side, inner, reach, range);
        if (!order) continue;
        if (*order >= kDivergentOrder) return Verdict::Divergent;
        decided = true;
    }
    return decided ? Verdict::Integrable : Verdict::Undecided;
}

// The integral over the distances [near, near + width] from the point p on the side given (+1
// above), where the rule's nodes cannot go: at a bound p from 0, or up to a bound the stretch
// without a value about a pole just outside it reaches. f is fitted as a + c d^-q (or a + c log d)
// to its values at d = fitAt, 2 fitAt and 4 fitAt. Nothing where the fit fails or, from 0, diverges.
std::optional<double> EndIntegral(Integrand& f, double p, double side, double fitAt, double near, double width,
                                  const Range& range) {
    std::array<double, 3> d{}, v{};
    if (4 * fitAt > std::fabs(p - (side > 0 ? range.to : range.from))) return std::nullopt;
    for (size_t k = 0; k < 3; ++k) {
        const float x = Abscissa(p + side * fitAt * std::ldexp(1.0, int(k)), range);
        const std::optional<float> value = Sample(f, x);
        if (!value) return std::nullopt;
        d[k] = std::fabs(double(x) - p);
        v[k] = *value;
    }
    if (!(d[0] > 0 && d[0] < d[1] && d[1] < d[2])) return std::nullopt;
    const double far = near + width;
    const double first = v[0] - v[1], second = v[1] - v[2];
    if (first == 0 || second == 0 || (first > 0) != (second > 0)) return v[0] * width;
    // The ratio of the differences grows with q: bisection for the q that gives the one observed.
    const auto ratio = [&](double q) {
        if (std::fabs(q) < 1e-9) return std::log(d[0] / d[1]) / std::log(d[1] / d[2]);
        return (std::pow(d[0], -q) - std::pow(d[1], -q)) / (std::pow(d[1], -q) - std::pow(d[2], -q));
    };
    const double observed = first / second;
    double low = -4, high = near > 0 ? 4 : kDivergentOrder;
    if (observed <= ratio(low)) return v[0] * width;
    if (observed >= ratio(high)) return std::nullopt;
    for (int k = 0; k < 60; ++k) {
        const double middle = (low + high) / 2;
        (ratio(middle) < observed ? low : high) = middle;
    }
    const double q = (low + high) / 2;
    // The integral of log d, and of d^-q, from near to far.
    const auto logIntegral = [](double x) { return x > 0 ? x * (std::log(x) - 1) : 0.0; };
    if (std::fabs(q) < 0.02) {
        const double slope = first / std::log(d[0] / d[1]);
        const double constant = v[0] - slope * std::log(d[0]);
        return constant * width + slope * (logIntegral(far) - logIntegral(near));
    }
    const double c = first / (std::pow(d[0], -q) - std::pow(d[1], -q));
    const double constant = v[0] - c * std::pow(d[0], -q);
    const double power = std::fabs(q - 1) < 1e-6 ? std::log(far / near)
                                                 : (std::pow(far, 1 - q) - (near > 0 ? std::pow(near, 1 - q) : 0)) / (1 - q);
    return constant * width + c * power;
}

// The edge between a point without a value and one with a value, by bisection: the last point
// without one seen.
double Edge(Integrand& f, double undefinedAt, double definedAt) {
    for (int k = 0; k < kEdgeSteps; ++k) {
        const double middle = (undefinedAt + definedAt) / 2;
        if (static_cast<float>(middle) == static_cast<float>(undefinedAt) ||
            static_cast<float>(middle) == static_cast<float>(definedAt))
            break;
        (Defined(f, middle) ? definedAt : undefinedAt) = middle;
    }
    return undefinedAt;
}

// How far the stretch without a value around x reaches towards the bound `end` (stepping by
// doubling distances): the edge, or nothing when it reaches the bound, after a sample close to it.
std::optional<double> StretchEdge(Integrand& f, double x, double end) {
    const double direction = end > x ? 1 : -1;
    for (double step = kEndWindow / 16;; step *= 2) {
        const double probe = x + direction * step;
        if ((end - probe) * direction <= 0) {
            Defined(f, end + (x - end) / 1024);
            return std::nullopt;
        }
        if (Defined(f, probe)) return Edge(f, x, probe);
    }
}

// The far edge of the stretch without a value that reaches the bound end, beyond it in the
// direction given (stepping by doubling distances up to kFarthestEdge), or nothing.
std::optional<double> FarEdge(Integrand& f, double end, double direction) {
    for (double step = kEndWindow / 16; step <= kFarthestEdge; step *= 2) {
        const double probe = end + direction * step;
        if (Defined(f, probe)) return Edge(f, end, probe);
    }
    return std::nullopt;
}

// What one range gives: a value, no value, or the point it must be cut at.
struct Outcome {
    enum class Kind { Value, Undefined, CutAt } kind = Kind::Undefined;
    double number = 0;     // the value, or the cut
    double magnitude = 0;  // the integral of the magnitude as far as it was estimated
};

Outcome Undefined() { return {Outcome::Kind::Undefined, 0, 0}; }

// Judges the stretch without a value around the sample x. Where only the evaluator's thresholds
// failed in it (or a single point, rounding aside) and the point it surrounds is integrable: inside
// the range the range is cut at its middle (cut), at a bound the piece that holds it is integrated
// up to the bound about that point (cut: the bound, or a pole just outside). Any other stretch leaves
// the integral without a value.
enum class Judgement { Undefined, KeepPiece, Cut };

Judgement JudgeStretch(Integrand& f, float x, const Range& range, double& cut) {
    // The probes around x tell; x itself may be the very zero of a logarithm's argument.
    f.ClearOutside();
    const std::optional<double> toFrom = StretchEdge(f, x, range.from);
    const std::optional<double> toTo = StretchEdge(f, x, range.to);
    if (!toFrom && !toTo) return Judgement::Undefined;
    if (!toFrom || !toTo) {
        const double end = toFrom ? range.to : range.from;
        const double edge = toFrom ? *toFrom : *toTo;
        // Between the bound and the edge: failures there beyond the bound's rounding are a stretch.
        for (double share = 0.5; std::fabs(edge - end) * share > Rounding(end); share /= 2) Defined(f, end + share * (edge - end));
        const double low = f.outsideLow, high = f.outsideHigh;
        const bool rounding = std::fabs(low - end) <= Rounding(end) && std::fabs(high - end) <= Rounding(end);
        if (f.OutsideTheWindows() && !rounding) return Judgement::Undefined;
        // Where the stretch ends beyond the bound with the evaluator's thresholds alone failing in it,
        // the point it surrounds is outside: a pole just outside the range has an integral.
        cut = end;
        const std::optional<double> far = FarEdge(f, end, end == range.from ? -1 : 1);
        if (far && !f.OutsideTheWindows()) {
            const double point = (edge + *far) / 2;
            const bool outside = end == range.from ? point < end - Rounding(end) : point > end + Rounding(end);
            if (outside) {
                cut = point;
                return Judgement::KeepPiece;
            }
        }
        const bool integrable = AtAPoint(f, end, 2 * std::fabs(edge - end), range) != Verdict::Divergent;
        return integrable ? Judgement::KeepPiece : Judgement::Undefined;
    }
    if (f.OutsideTheWindows() && f.outsideHigh - f.outsideLow > Rounding(x)) return Judgement::Undefined;
    cut = (*toFrom + *toTo) / 2;
    return AtAPoint(f, cut, *toTo - *toFrom, range) != Verdict::Divergent ? Judgement::Cut : Judgement::Undefined;
}

// The integral over the end piece of the width given at the bound on the side given (+1 the lower
// bound), whose halves reach the stretch without a value there: shells halving towards the bound
// as long as their nodes have values, and the fit of EndIntegral beyond them about the point the
// stretch surrounds (the bound itself, or a pole just outside it), whose error is how far the fit
// from twice as far off differs. Nothing where the fit fails.
std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range) {
    const double p = side > 0 ? range.from : range.to;
    const double near = std::fabs(p - point);
    Piece sum;
    double outer = width;
    for (;;) {
        const double a = p + side * outer / 2, b = p + side * outer;
        const Piece shell{std::min(a, b), std::max(a, b)};
        if (TooNarrow(shell)) break;
        const Estimate estimate = Kronrod(f, shell.from, shell.to, range);
        if (!estimate.piece) break;
        sum.value += estimate.piece->value;
        sum.error += estimate.piece->error;
        outer /= 2;
    }
    const std::optional<double> fit = EndIntegral(f, point, side, near + outer, near, outer, range);
    if (!fit) return std::nullopt;
    const std::optional<double> wider = EndIntegral(f, point, side, 2 * (near + outer), near, outer, range);
    sum.value += *fit;
    sum.error += std::fabs(*fit - wider.value_or(0));
    return sum;
}

// The pieces of one range: every piece made, a heap of leaves by error, the leaves that looked
// suspect, and the sums over the leaves and the settled pieces.
class Pieces {
public:
    explicit Pieces(const std::vector<Piece>& first) : all_(first), leaves_(static_cast<int>(first.size())) {
        for (size_t k = 0; k < all_.size(); ++k) {
            byError_.push_back(k);
            error_ += all_[k].error;
            magnitude_ += all_[k].magnitude;
        }
        std::make_heap(byError_.begin(), byError_.end(), LargerError{&all_});
    }

    // The error of the leaves still open, and of the pieces settled at what their samples allow.
    double Error() const { return error_; }
    double SettledError() const { return settledError_; }
    double Magnitude() const { return magnitude_; }
    int Count() const { return leaves_; }
    const Piece& operator[](size_t k) const { return all_[k]; }

    // The leaf with the largest error, taken out of the heap.
    std::optional<size_t> TakeWorst() {
        while (!byError_.empty()) {
            std::pop_heap(byError_.begin(), byError_.end(), LargerError{&all_});
            const size_t k = byError_.back();
            byError_.pop_back();
            if (all_[k].leaf) return k;
        }
        return std::nullopt;
    }
    // A suspect leaf.
    std::optional<size_t> TakeSuspect() {
        while (!suspect_.empty()) {
            const size_t k = suspect_.back();
            suspect_.pop_back();
            if (all_[k].leaf) return k;
        }
        return std::nullopt;
    }
    // A piece's halves in place of the piece. Each half's error is its own estimate or half the
    // difference between the piece's estimate and theirs, whichever is larger: the rule's estimate
    // alone misjudges a sharp turn, and estimates that cancel about an odd pole.
    void Split(size_t k, Piece left, Piece right) {
        const Piece piece = all_[k];
        all_[k].leaf = false;
        ++leaves_;
        const double difference = std::fabs(piece.value - left.value - right.value);
        left.error = std::max(left.error, difference / 2);
        right.error = std::max(right.error, difference / 2);
        error_ += left.error + right.error - piece.error;
        magnitude_ += left.magnitude + right.magnitude - piece.magnitude;
        for (const Piece& half : {left, right}) {
            all_.push_back(half);
            byError_.push_back(all_.size() - 1);
            std::push_heap(byError_.begin(), byError_.end(), LargerError{&all_});
            if (Suspect(half)) suspect_.push_back(all_.size() - 1);
        }
    }
    // The piece kept with the value and error given (its own estimate, or a fit at a bound).
    void Settle(size_t k, double value, double error) {
        all_[k].leaf = false;
        error_ -= all_[k].error;
        settledError_ += error;
        settledValue_ += value;
    }
    // Every suspect leaf, once the accuracy is met.
    void GatherSuspects() {
        suspect_.clear();
        for (size_t k = 0; k < all_.size(); ++k)
            if (all_[k].leaf && Suspect(all_[k])) suspect_.push_back(k);
    }
    double Value() const {
        double value = settledValue_;
        for (const Piece& p : all_)
            if (p.leaf) value += p.value;
        return value;
    }

private:
    struct LargerError {
        const std::vector<Piece>* all;
        bool operator()(size_t a, size_t b) const { return (*all)[a].error < (*all)[b].error; }
    };
    std::vector<Piece> all_;
    std::vector<size_t> byError_, suspect_;
    int leaves_ = 0;
    double error_ = 0, magnitude_ = 0, settledValue_ = 0, settledError_ = 0;
};

// The first pieces of a range, meeting at its joints, or the abscissa of a sample that failed.
std::optional<std::vector<Piece>> FirstPieces(Integrand& f, const Range& range, float& failedAt) {
    std::vector<Piece> first;
    for (size_t k = 0; k <= range.joints.size(); ++k) {
        const double from = k == 0 ? range.from : range.joints[k - 1];
        const double to = k == range.joints.size() ? range.to : range.joints[k];
        const Estimate estimate = Kronrod(f, from, to, range);
        if (!estimate.piece) {
            failedAt = estimate.failedAt;
            return std::nullopt;
        }
        first.push_back(*estimate.piece);
    }
    return first;
}

// The single near the piece where |f| is largest, or where it has no value: every float, or evenly
// spaced.
float Peak(Integrand& f, const Piece& p, const Range& range) {
    // The piece and as much again on either side: the point may lie just beyond its end.
    const double from = std::max(double(range.from), 2 * p.from - p.to), to = std::min(double(range.to), 2 * p.to - p.from);
    const double step = (to - from) / kDenseSamples;
    float peak = Abscissa((p.from + p.to) / 2, range), last = static_cast<float>(from);
    double largest = -1;
    for (int k = 1; k < kDenseSamples; ++k) {
        float x = Abscissa(from + k * step, range);
        if (x <= last) x = std::nextafter(last, range.to);
        if (x >= to || x >= range.to) break;
        const std::optional<float> value = Sample(f, x);
        if (!value) return x;  // the point itself, where the evaluator fails
        if (std::fabs(*value) > largest) largest = std::fabs(*value), peak = x;
        last = x;
    }
    return peak;
}

// A piece that is not halved further: single precision cannot, or its error is down to what its
// samples' rounding allows. Where its error is not negligible, the point it holds (the bound it
// touches, or the middle of one single precision cannot halve) must be integrable, and a piece single
// precision cannot halve must be within kUnrefinedAccuracy unless its error is its samples' rounding;
// where it is not, inside the range, the range is cut where |f| is largest in it. At a
// bound the piece takes the fit that integrates up to the bound where that fit's error is the smaller.
enum class Unhalved { Settled, Undefined, Cut };

Unhalved SettleUnhalved(Integrand& f, Pieces& pieces, size_t k, const Range& range, double bound, double& cut) {
    const Piece piece = pieces[k];
    double value = piece.value, error = piece.error;
    if (error > kNegligible * bound && Suspect(piece)) {
        const double at = Singularity(piece, range), width = piece.to - piece.from;
        const bool atBound = at == range.from || at == range.to;
        // At a bound the growth is measured from as close as single precision allows: a pole just
        // outside shows there as the smooth part it is.
        if ((atBound || TooNarrow(piece)) && AtAPoint(f, at, atBound ? 0 : 4 * width, range) == Verdict::Divergent) return Unhalved::Undefined;
        if (atBound) {
            const double side = at == range.from ? 1 : -1;
            const std::optional<double> fit = EndIntegral(f, at, side, width, 0, width, range);
            const std::optional<double> wider = EndIntegral(f, at, side, 2 * width, 0, width, range);
            // The fit's error: how far the one fitted twice as far off differs.
            if (fit && wider && std::fabs(*fit - *wider) < error) value = *fit, error = std::fabs(*fit - *wider);
        }
        if (TooNarrow(piece) && error > piece.floor && error > kUnrefinedAccuracy * bound) {
            if (atBound) return Unhalved::Undefined;
            // An integrable point inside: the range is cut at it, and each side ends there.
            cut = Peak(f, piece, range);
            return Unhalved::Cut;
        }
    }
    pieces.Settle(k, value, error);
    return Unhalved::Settled;
}

// The integral over one range, refined where the error is largest until it meets the aimed accuracy
// (once the accuracy is met, by a bounded number of pieces more: rounding in the samples may keep
// it above the aim for ever), then along suspect pieces towards what is not smooth in them. A piece
// whose error is down to its samples' rounding is kept as it is. The first estimate over a single
// piece is never kept: it is halved first, so that an estimate is always checked against its
// halves. A number comes out only with the error of the open pieces within the accuracy and all
// errors together within kUnrefinedAccuracy. Each piece kept where something is not smooth (a
// feature) widens the range's budget of pieces.
// scale: the integral of the magnitude over the whole range the range was cut from, as far as known.
Outcome Adaptive(Integrand& f, const Range& range, double scale) {
    float firstFailure = 0;
    const std::optional<std::vector<Piece>> first = FirstPieces(f, range, firstFailure);
    // A first piece too short for the stretch without a value at its end: the range from one piece.
    if (!first && !range.joints.empty()) return Adaptive(f, {range.from, range.to, true, {}}, scale);
    if (!first) {
        double cut = 0;
        switch (JudgeStretch(f, firstFailure, range, cut)) {
        case Judgement::Cut: return {Outcome::Kind::CutAt, cut, 0};
        case Judgement::KeepPiece: {
            // The whole range is the end piece: shells towards the bound, each to the accuracy.
            const double side = cut <= (double(range.from) + range.to) / 2 ? 1 : -1;
            const std::optional<Piece> shells = EndShells(f, side, double(range.to) - range.from, cut, range);
            if (shells && shells->error <= kAccuracy * std::fabs(shells->value))
                return {Outcome::Kind::Value, shells->value, std::fabs(shells->value)};
            break;
        }
        case Judgement::Undefined: break;
        }
        return Undefined();
    }
    Pieces pieces(*first);
    const auto bound = [&] { return std::max(pieces.Magnitude(), scale); };
    const int firstCount = static_cast<int>(first->size());
    int mostPieces = 0, homing = 0, budget = kMaxPieces + firstCount + std::min(kJointBudget * firstCount, kMostJointBudget);
    bool gathered = false;
    for (;;) {
        const bool accurate = pieces.Count() > 1 && pieces.Error() <= kAccuracy * pieces.Magnitude();
        if (accurate && mostPieces == 0) mostPieces = std::min(budget, 2 * pieces.Count() + 4);
        const bool refine = pieces.Count() == 1 || (pieces.Error() > kAimedAccuracy * pieces.Magnitude() &&
                                                    pieces.Count() < (accurate ? mostPieces : budget));
        std::optional<size_t> next = refine ? pieces.TakeWorst() : std::nullopt;
        if (!next && accurate && homing < kHomingSplits) {
            if (!gathered) pieces.GatherSuspects();
            gathered = true;
            next = pieces.TakeSuspect();
            if (next) ++homing;
        }
        if (!next) break;
        const Piece worst = pieces[*next];
        std::optional<float> failedAt;
        const bool atFloor = worst.error <= worst.floor && pieces.Count() > 1;
        if (TooNarrow(worst) || atFloor) {
            if (Suspect(worst)) failedAt = DenseFailure(f, worst, range);
            if (!failedAt) {
                double cut = 0;
                switch (SettleUnhalved(f, pieces, *next, range, bound(), cut)) {
                case Unhalved::Settled: break;
                case Unhalved::Cut: return {Outcome::Kind::CutAt, cut, pieces.Magnitude()};
                case Unhalved::Undefined: return Undefined();
                }
                if (Suspect(worst)) budget += kFeatureBudget;
                continue;
            }
        } else {
            const double middle = (worst.from + worst.to) / 2;
            const Estimate left = Kronrod(f, worst.from, middle, range);
            const Estimate right = left.piece ? Kronrod(f, middle, worst.to, range) : Estimate{};
            if (left.piece && right.piece) {
                pieces.Split(*next, *left.piece, *right.piece);
                continue;
            }
            failedAt = left.piece ? right.failedAt : left.failedAt;
        }
        double cut = 0;
        switch (JudgeStretch(f, *failedAt, range, cut)) {
        case Judgement::Cut: return {Outcome::Kind::CutAt, cut, pieces.Magnitude()};
        case Judgement::KeepPiece: {
            const bool atFrom = worst.from == range.from, atTo = worst.to == range.to;
            std::optional<Piece> shells;
            if (atFrom || atTo) shells = EndShells(f, atFrom ? 1 : -1, worst.to - worst.from, cut, range);
            const Piece kept = shells ? *shells : worst;
            if (kept.error > kUnrefinedAccuracy * bound()) return Undefined();
            pieces.Settle(*next, kept.value, kept.error);
            budget += kFeatureBudget;
            continue;
        }
        case Judgement::Undefined: return Undefined();
        }
    }
    const double error = pieces.Error();
    if (!(error <= kAccuracy * pieces.Magnitude()) ||
        !(error + pieces.SettledError() <= kUnrefinedAccuracy * bound()))
        return Undefined();
    return {Outcome::Kind::Value, pieces.Value(), pieces.Magnitude()};
}

// What the survey of a range found: a judged stretch without a value (no value, or a cut), or the
// stretches between the jumps it located, each with the joints of its first pieces.
struct Survey {
    std::optional<Outcome> judged;
    std::vector<Range> stretches;
};

// An even grid of samples over the range (cell midpoints); failed samples are NaN.
std::vector<double> Grid(Integrand& f, const Range& range, int cells) {
    const double spacing = (double(range.to) - range.from) / cells;
    std::vector<double> values(static_cast<size_t>(cells));
    for (int k = 0; k < cells; ++k)
        values[static_cast<size_t>(k)] = Sample(f, Abscissa(range.from + (k + 0.5) * spacing, range)).value_or(NAN);
    return values;
}

// The grid's samples where its differences turn: the difference to the next sample differs from
// the one before by more than half the larger and by more than the values' rounding.
std::vector<size_t> Turns(const std::vector<double>& values) {
    std::vector<size_t> turns;
    for (size_t k = 1; k + 1 < values.size(); ++k) {
        const double before = values[k] - values[k - 1], after = values[k + 1] - values[k];
        if (!std::isfinite(before) || !std::isfinite(after)) continue;
        const double change = std::fabs(after - before), rounding = 4 * Ulp(static_cast<float>(std::fabs(values[k])));
        if (change > 0.5 * std::max(std::fabs(before), std::fabs(after)) && change > rounding) turns.push_back(k);
    }
    return turns;
}

// Whether the grid misses what lies between its samples: inside kMidpointChecks cells spread over it,
// the cubic through the four samples about the cell is off by more than kMidpointMiss of their third
// difference at kMidpointMisses or more (an oscillation or a staircase the grid aliases, also on a
// steep curve; a smooth curve's cubic is off by far less). Cells holding a jump are left to the
// jump's search.
bool Unresolved(Integrand& f, const Range& range, const std::vector<double>& values) {
    const size_t cells = values.size();
    const double spacing = (double(range.to) - range.from) / double(cells);
    int missed = 0;
    for (size_t j = 0; j < kMidpointChecks; ++j) {
        const double spread = std::fmod(0.5 + double(j) * 0.6180339887498949, 1.0);
        const size_t k = 1 + static_cast<size_t>(spread * double(cells - 4));
        const double v0 = values[k - 1], v1 = values[k], v2 = values[k + 1], v3 = values[k + 2];
        const double d0 = std::fabs(v1 - v0), d1 = std::fabs(v2 - v1), d2 = std::fabs(v3 - v2);
        if (!std::isfinite(d0 + d1 + d2) || d1 > kJumpContrast * std::max(d0, d2)) continue;
        // The offset into the cell changes from check to check: a staircase whose steps are a fixed
        // share of the spacing would fit the samples at any one offset.
        const double t = kFirstOffset + kOffsetSpread * std::fmod(double(j) * 0.3819660112501051, 1.0);
        const std::optional<float> middle = Sample(f, Abscissa(range.from + (double(k) + 0.5 + t) * spacing, range));
        if (!middle) continue;
        // The cubic through the four samples, t of the way from v1 to v2.
        const double cubic = -t * (t - 1) * (t - 2) / 6 * v0 + (t + 1) * (t - 1) * (t - 2) / 2 * v1 -
                             (t + 1) * t * (t - 2) / 2 * v2 + (t + 1) * t * (t - 1) / 6 * v3;
        const double miss = std::fabs(*middle - cubic);
        const double third = std::fabs(v3 - 3 * v2 + 3 * v1 - v0);
        if (miss > kMidpointMiss * third && miss > 4 * Ulp(*middle) && ++missed >= kMidpointMisses)
            return true;
    }
    return false;
}

// The jump in [a, b] (single abscissas, values va and vb) by bisection towards the larger change of
// f less the given slope: the upper of two neighbouring singles across which that still changes by
// half of jump, or nothing for a steep but smooth stretch. A failed sample is reported.
std::optional<float> LocateJump(Integrand& f, float a, float b, double va, double vb, double slope, double jump,
                                std::optional<float>& failed) {
    const float start = a;
    const auto level = [&](float x, double v) { return v - slope * (double(x) - start); };
    for (;;) {
        const auto m = static_cast<float>((double(a) + b) / 2);
        if (m <= a || m >= b) break;
        const std::optional<float> vm = Sample(f, m);
        if (!vm) {
            failed = m;
            return std::nullopt;
        }
        if (std::fabs(level(m, *vm) - level(a, va)) >= std::fabs(level(b, vb) - level(m, *vm))) {
            b = m, vb = *vm;
        } else {
            a = m, va = *vm;
        }
    }
    if (std::fabs(level(b, vb) - level(a, va)) >= 0.5 * jump) return b;
    return std::nullopt;
}

// The jump a cell of the grid holds beyond the trend of its neighbours, and that trend (the mean of
// the neighbours' differences), where the jump is kJumpContrast times the bends of the cells beyond
// them: a small step on a steep curve. Nothing where the neighbours are too few or the jump is within
// rounding.
std::optional<std::pair<double, double>> SlopedJump(const std::vector<double>& values, size_t k) {
    if (k < 2 || k + 3 >= values.size()) return std::nullopt;
    const auto d = [&](size_t j) { return values[j + 1] - values[j]; };
    const double trend = (d(k - 1) + d(k + 1)) / 2, jump = std::fabs(d(k) - trend);
    const double bends = std::max({std::fabs(d(k - 1) - d(k - 2)), std::fabs(d(k + 2) - d(k + 1)),
                                   std::fabs(d(k + 1) - d(k - 1)) / 2});
    const double rounding = 4 * Ulp(static_cast<float>(std::max(std::fabs(values[k]), std::fabs(values[k + 1]))));
    if (!(jump > kJumpContrast * bends) || jump <= rounding) return std::nullopt;
    return std::pair{jump, trend};
}

// Samples before the range is integrated, where the nodes may never fall: a ladder approaching each
// bound (a short stretch without a value there) and an even grid over the range (a stretch inside
// it that the integrand's values beside it do not betray), refined while its differences turn at
// more than one cell in kCellsPerTurn. A sample without a value is judged as where a node failed.
// The cells whose change stands out from both neighbours' hold a jump or a pole: located, the range
// is cut there. The first pieces of each stretch meet at the grid's turns: a peak one sample sees is
// at the end of a piece, where the rule compares the value with its nodes.
Survey SurveyRange(Integrand& f, const Range& range) {
    Survey survey;
    const double width = double(range.to) - range.from;
    if (width <= kSurveyedWidth) {
        survey.stretches.push_back({range.from, range.to, true, {}});
        return survey;
    }
    const auto judge = [&](double x) -> std::optional<Outcome> {
        double cut = 0;
        switch (JudgeStretch(f, static_cast<float>(x), range, cut)) {
        case Judgement::Cut: return Outcome{Outcome::Kind::CutAt, cut, 0};
        case Judgement::KeepPiece: return std::nullopt;  // the end piece is judged when its halves fail
        case Judgement::Undefined: return Undefined();
        }
        return Undefined();
    };
    const double firstSpacing = width / kGridSamples;
    for (const double side : {1.0, -1.0}) {
        const double bound = side > 0 ? range.from : range.to;
        const double closest = std::max(Rounding(bound), firstSpacing * kClosestRung);
        for (double d = firstSpacing / 2; d > closest; d /= 4) {
            const float x = Abscissa(bound + side * d, range);
            if (Defined(f, x)) continue;
            survey.judged = judge(x);
            if (survey.judged) return survey;
            break;
        }
    }
    int cells = kGridSamples;
    std::vector<double> values = Grid(f, range, cells);
    std::vector<size_t> turns = Turns(values);
    while (cells < kFinestGrid &&
           (static_cast<int>(turns.size()) * kCellsPerTurn > cells || Unresolved(f, range, values))) {
        cells *= 2;
        values = Grid(f, range, cells);
        turns = Turns(values);
    }
    const double spacing = width / cells;
    const auto at = [&](size_t k) { return Abscissa(range.from + (double(k) + 0.5) * spacing, range); };
    for (size_t k = 0; k < values.size(); ++k) {
        if (std::isfinite(values[k])) continue;
        survey.judged = judge(at(k));
        if (survey.judged) return survey;
    }
    std::vector<float> cuts;
    for (size_t k = 0; k + 1 < values.size(); ++k) {
        const double change = std::fabs(values[k + 1] - values[k]);
        const double before = k > 0 ? std::fabs(values[k] - values[k - 1]) : 0;
        const double after = k + 2 < values.size() ? std::fabs(values[k + 2] - values[k + 1]) : 0;
        double jumpSize = change, slope = 0;
        if (!(change > kJumpContrast * std::max(before, after)) ||
            change <= 4 * Ulp(static_cast<float>(std::max(std::fabs(values[k]), std::fabs(values[k + 1]))))) {
            const std::optional<std::pair<double, double>> sloped = SlopedJump(values, k);
            if (!sloped) continue;
            jumpSize = sloped->first, slope = sloped->second / spacing;
        }
        std::optional<float> failed;
        const std::optional<float> jump = LocateJump(f, at(k), at(k + 1), values[k], values[k + 1], slope, jumpSize, failed);
        if (failed) {
            survey.judged = judge(*failed);
            if (survey.judged) return survey;
        }
        if (jump && (cuts.empty() || *jump > cuts.back())) cuts.push_back(*jump);
    }
    cuts.push_back(range.to);
    float from = range.from;
    size_t turn = 0;
    for (const float to : cuts) {
        Range stretch{from, to, true, {}};
        for (; turn < turns.size() && at(turns[turn]) < to; ++turn) {
            const float joint = at(turns[turn]);
            const float last = stretch.joints.empty() ? from : stretch.joints.back();
            if (joint - double(last) > spacing / 2 && double(to) - joint > spacing / 2) stretch.joints.push_back(joint);
        }
        survey.stretches.push_back(std::move(stretch));
        from = to;
    }
    return survey;
}

// The integral from lower to upper (lower < upper), cut at the integrable points where the
// integrand has no value and at the jumps the survey locates.
float Forward(Integrand& f, float lower, float upper) {
    std::vector<Range> ranges = {{lower, upper, false, {}}};
    double total = 0, scale = 0;
    int made = 1;
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        Outcome outcome;
        if (!range.surveyed) {
            Survey survey = SurveyRange(f, range);
            if (survey.judged) {
                outcome = *survey.judged;
            } else {
                made += static_cast<int>(survey.stretches.size()) - 1;
                if (made > kMaxRanges) return kUndefined;
                ranges.insert(ranges.end(), survey.stretches.begin(), survey.stretches.end());
                continue;
            }
        } else {
            outcome = Adaptive(f, range, scale);
        }
        scale = std::max(scale, outcome.magnitude);
        if (outcome.kind == Outcome::Kind::Undefined) return kUndefined;
        if (outcome.kind == Outcome::Kind::Value) {
            total += outcome.number;
            continue;
        }
        const auto cut = static_cast<float>(outcome.number);
        const bool inside = range.from < cut && cut < range.to;
        if (!inside || ++made > kMaxRanges) return kUndefined;
        ranges.push_back({range.from, cut, false, {}});
        ranges.push_back({cut, range.to, false, {}});
    }
    if (!(std::fabs(total) <= FLT_MAX)) return kUndefined;
    return static_cast<float>(total);
}

// The integral from lower to upper: exchanged bounds give the integral the other way, negated.
float Integral(Integrand& f, float lower, float upper) {
    if (lower < upper) return Forward(f, lower, upper);
    const float forward = Forward(f, upper, lower);
    return forward == kUndefined ? kUndefined : -forward;
}

}  // namespace

float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    if (f.slot < 0 || sngLower == sngUpper) return 0;
    const float integral = Integral(f, sngLower, sngUpper);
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
    if (!f.converted) return kUndefined;
    return Sample(f, sngX).value_or(kUndefined);
}

}  // namespace Integration
