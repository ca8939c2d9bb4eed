// Adaptive Gauss-Kronrod integration of an expression text, converted and prepared once and
// evaluated per sample.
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
// magnitude; above it the integral has no value (a pole, a divergent end). Such are pieces too
// narrow for single precision (an end of sqr(x-1)) and end pieces whose halves reach the stretch
// next to the end where the evaluator fails.
constexpr double kUnrefinedAccuracy = 1e-4;

// The widest stretch without a value that is taken for the evaluator's own failure thresholds at an
// end of a range whatever failed there: log fails for arguments up to 1e-5 (log(x) from 0), a
// divisor below 1e-6. A wider stretch, however short, leaves the integral without a value unless
// only those thresholds failed in it (log(x/10) from 0), never a logarithm of 0 or less or a
// negative root.
constexpr double kEndWindow = 1.05e-5;

// The same inside the range, where the stretch lies around an integrable point (log(abs(x)), a
// sign's division by abs(x)): the range is cut there and each side ends at it.
constexpr double kInteriorWindow = 2 * kEndWindow;

// The error the pieces are refined to: the estimates fall short of the error by a small factor
// where the integrand turns sharply or has a logarithm's singularity.
constexpr double kAimedAccuracy = kAccuracy / 4;

// Where the integrand must have a value next to each bound: just beyond kEndWindow.
constexpr double kProbeDistance = 1.2 * kEndWindow;

// Ranges a range may be cut into at integrable points, at most.
constexpr int kMaxRanges = 64;

// Bisection steps that locate the edge of a stretch without a value: far below single precision.
constexpr int kEdgeSteps = 40;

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
// last abscissa where it had no value, and whether a sample failed outside the evaluator's own
// windows (a logarithm of 0 or less, a negative root) since that was last cleared.
struct Integrand {
    VariableTable vars;
    PreparedExpression prepared;
    int slot = -1;
    bool converted = false;
    std::optional<float> failedAt;
    bool outsideTheWindows = false;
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
        if (!InAWindow(outcome)) f.outsideTheWindows = true;
        return std::nullopt;
    }
    return result;
}

bool Defined(Integrand& f, double x) { return Sample(f, static_cast<float>(x)).has_value(); }

// A range integrated on its own: its bounds in the order given (from may exceed to).
struct Range {
    float from = 0, to = 0;
};

// A piece of a range with its integral, the error estimate and the integral of the magnitude.
struct Piece {
    double from = 0, to = 0;
    double value = 0, error = 0, magnitude = 0;
};

bool LargerError(const Piece& a, const Piece& b) { return a.error < b.error; }

// The abscissa in single precision, kept off the bounds of the range when rounding would put it there.
float Abscissa(double x, const Range& range) {
    const auto single = static_cast<float>(x);
    if (single == range.from) return std::nextafter(range.from, range.to);
    if (single == range.to) return std::nextafter(range.to, range.from);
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

Estimate Kronrod(Integrand& f, double from, double to, const Range& range) {
    const double centre = (from + to) / 2, half = (to - from) / 2;
    Piece piece{from, to, 0, 0, 0};
    double gauss = 0;
    std::array<double, 6> outer{};  // the three outermost nodes' values: from's side, then to's
    for (size_t k = 0; k < kKronrodNodes.size(); ++k) {
        const double offset = half * kKronrodNodes[k];
        for (const double x : {centre - offset, centre + offset}) {
            const float abscissa = Abscissa(x, range);
            const std::optional<float> value = Sample(f, abscissa);
            if (!value) return {std::nullopt, abscissa};
            if (k < 3) outer[k + (x > centre ? 3 : 0)] = *value;
            piece.value += kKronrodWeights[k] * *value;
            piece.magnitude += kKronrodWeights[k] * std::fabs(*value);
            if (k % 2 == 1) gauss += kGaussWeights[k / 2] * *value;
            if (offset == 0) break;
        }
    }
    piece.value *= half;
    piece.magnitude *= std::fabs(half);
    const double gap = std::fabs(half) * (1 - kKronrodNodes[0]);
    piece.error = std::fabs(piece.value - gauss * half) + GapError(f, from, &outer[0], gap, range) +
                  GapError(f, to, &outer[3], gap, range);
    return {piece, 0};
}

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p) {
    const double width = std::fabs(p.to - p.from);
    const double reach = std::max(std::fabs(p.from), std::fabs(p.to));
    return width <= 64 * FLT_EPSILON * reach || width < 1e-30;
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

// What one range gives: a value, no value, or the point it must be cut at.
struct Outcome {
    enum class Kind { Value, Undefined, CutAt } kind = Kind::Undefined;
    double number = 0;     // the value, or the cut
    double magnitude = 0;  // the integral of the magnitude as far as it was estimated
};

Outcome Undefined() { return {Outcome::Kind::Undefined, 0, 0}; }

// Judges the stretch without a value around the sample x: around an integrable point inside the
// range (no wider than kInteriorWindow, or failing only by the thresholds) the range is cut at its
// middle; at an end and no wider than kEndWindow (or failing only by the thresholds), the piece that
// holds it keeps its estimate when that is accurate enough; else the integral has no value.
enum class Judgement { Undefined, KeepPiece, Cut };

Judgement JudgeStretch(Integrand& f, float x, const Range& range, double& cut) {
    // The probes around x tell; x itself may be the very zero of a logarithm's argument.
    f.outsideTheWindows = false;
    const std::optional<double> toFrom = StretchEdge(f, x, range.from);
    const std::optional<double> toTo = StretchEdge(f, x, range.to);
    if (!toFrom && !toTo) return Judgement::Undefined;
    // Only the evaluator's windows failed: a logarithm's argument at most 1e-5, however it is scaled.
    const bool windowsOnly = !f.outsideTheWindows;
    if (!toFrom || !toTo) {
        const double end = toFrom ? range.to : range.from;
        const double edge = toFrom ? *toFrom : *toTo;
        return std::fabs(edge - end) <= kEndWindow || windowsOnly ? Judgement::KeepPiece : Judgement::Undefined;
    }
    if (std::fabs(*toTo - *toFrom) > kInteriorWindow && !windowsOnly) return Judgement::Undefined;
    cut = (*toFrom + *toTo) / 2;
    return Judgement::Cut;
}

// A piece's halves in place of the piece. Each half's error is its own estimate or half the
// difference between the piece's estimate and theirs, whichever is larger: the rule's estimate alone
// misjudges a sharp turn, and estimates that cancel about an odd pole.
void Split(const Piece& piece, Piece left, Piece right, std::vector<Piece>& open, double& error,
           double& magnitude) {
    const double difference = std::fabs(piece.value - left.value - right.value);
    left.error = std::max(left.error, difference / 2);
    right.error = std::max(right.error, difference / 2);
    for (const Piece& half : {left, right}) {
        error += half.error;
        open.push_back(half);
        std::push_heap(open.begin(), open.end(), LargerError);
    }
    magnitude += left.magnitude + right.magnitude - piece.magnitude;
}

// The integral over one range. The whole range's estimate is never kept: it is halved first, so
// that an estimate is always checked against its halves.
// scale: the integral of the magnitude over the whole range the range was cut from, as far as known.
Outcome Adaptive(Integrand& f, const Range& range, double scale) {
    const Estimate whole = Kronrod(f, range.from, range.to, range);
    if (!whole.piece) {
        double cut = 0;
        if (JudgeStretch(f, whole.failedAt, range, cut) == Judgement::Cut) return {Outcome::Kind::CutAt, cut, 0};
        return Undefined();
    }
    std::vector<Piece> open = {*whole.piece};  // a heap by error
    double error = whole.piece->error, magnitude = whole.piece->magnitude, settledValue = 0;
    // A piece that is not halved: its estimate is kept, or the integral has no value.
    const auto settle = [&](const Piece& p) {
        if (p.error > kUnrefinedAccuracy * std::max(magnitude, scale)) return false;
        settledValue += p.value;
        return true;
    };
    // Once the estimate meets the accuracy, the pieces may grow to a bounded number more towards the
    // aimed one: rounding in the samples may keep the estimate above it for ever.
    int pieces = 1, mostPieces = kMaxPieces;
    while (!open.empty() && (pieces == 1 || error > kAimedAccuracy * magnitude) && pieces < mostPieces) {
        if (mostPieces == kMaxPieces && pieces > 1 && error <= kAccuracy * magnitude)
            mostPieces = std::min(kMaxPieces, 2 * pieces + 4);
        std::pop_heap(open.begin(), open.end(), LargerError);
        const Piece worst = open.back();
        open.pop_back();
        error -= worst.error;
        if (TooNarrow(worst)) {
            if (!settle(worst)) return Undefined();
            continue;
        }
        const double middle = (worst.from + worst.to) / 2;
        const Estimate left = Kronrod(f, worst.from, middle, range);
        const Estimate right = left.piece ? Kronrod(f, middle, worst.to, range) : Estimate{};
        if (!left.piece || !right.piece) {
            double cut = 0;
            switch (JudgeStretch(f, left.piece ? right.failedAt : left.failedAt, range, cut)) {
            case Judgement::Cut: return {Outcome::Kind::CutAt, cut, magnitude};
            case Judgement::KeepPiece:
                if (pieces == 1 || !settle(worst)) return Undefined();
                continue;
            case Judgement::Undefined: return Undefined();
            }
        }
        Split(worst, *left.piece, *right.piece, open, error, magnitude);
        ++pieces;
    }
    double value = settledValue;
    for (const Piece& p : open) value += p.value;
    return {Outcome::Kind::Value, value, magnitude};
}

// Whether the integrand has a value just beyond the window at each bound: the nodes may never fall
// in a short stretch without one there. A stretch there is judged as where a sample failed.
std::optional<Outcome> ProbeTheBounds(Integrand& f, const Range& range) {
    const double width = double(range.to) - range.from;
    if (std::fabs(width) <= 4 * kInteriorWindow) return std::nullopt;
    const double step = width > 0 ? kProbeDistance : -kProbeDistance;
    for (const double x : {range.from + step, range.to - step}) {
        const auto probe = static_cast<float>(x);
        if (Defined(f, probe)) continue;
        double cut = 0;
        switch (JudgeStretch(f, probe, range, cut)) {
        case Judgement::Cut: return Outcome{Outcome::Kind::CutAt, cut, 0};
        case Judgement::KeepPiece: continue;  // the end piece is judged when its halves fail
        case Judgement::Undefined: return Undefined();
        }
    }
    return std::nullopt;
}

// The integral from lower to upper, cut at the integrable points where the integrand has no value.
float Integral(Integrand& f, float lower, float upper) {
    std::vector<Range> ranges = {{lower, upper}};
    double total = 0, scale = 0;
    int made = 1;
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        const bool outer = range.from == lower && range.to == upper;
        const std::optional<Outcome> probed = outer ? ProbeTheBounds(f, range) : std::nullopt;
        const Outcome outcome = probed ? *probed : Adaptive(f, range, scale);
        scale = std::max(scale, outcome.magnitude);
        if (outcome.kind == Outcome::Kind::Undefined) return kUndefined;
        if (outcome.kind == Outcome::Kind::Value) {
            total += outcome.number;
            continue;
        }
        const auto cut = static_cast<float>(outcome.number);
        const bool inside = (cut - range.from) * (range.to - cut) > 0;
        if (!inside || ++made > kMaxRanges) return kUndefined;
        ranges.push_back({range.from, cut});
        ranges.push_back({cut, range.to});
    }
    if (!(std::fabs(total) <= FLT_MAX)) return kUndefined;
    return static_cast<float>(total);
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
