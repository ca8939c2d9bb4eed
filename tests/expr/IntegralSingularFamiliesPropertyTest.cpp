// Generated families of integrals and lengths whose difficulty sits at one point, from fixed seeds,
// each with both orders of the bounds: integrable singular points from 1 to 1000 away from 0, a
// logarithm times a power at a bound, poles of order 1 to 4 just outside a bound and on it, steps
// within 1e-3 of a bound, chirps over hundreds of periods, and the lengths of curves with corners and
// vertical tangents. The values are those of the curve as the single-precision evaluator reads it:
// its constants and the bounds are singles, and the closed forms are taken at them. Cases at the
// thresholds of the rule's judgement follow.
#include "IntegralFamilySupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace integral_families;

// README's Limits: a power close to -1 whose integral lies mostly nearer to its point c than single
// precision reaches (one unit of c's last place), on the sides given, may read "undefined".
bool MostlyBeyondReach(float c, double e, double exact, int sides) {
    return sides * std::pow(SingleUlp(c), e + 1.0) / (e + 1.0) > 0.5 * exact;
}

// README's Limits: a singular point at c with less than a few hundred units of its last place of the
// range beside it on a side (the distances given; 0 for a side out of the range) may read
// "undefined": too little room to check a fit of the samples there.
bool TooLittleRoom(float c, double below, double above) {
    const double room = 256 * SingleUlp(c);
    return (below > 0 && below < room) || (above > 0 && above < room);
}

// A point away from 0: |c| log-uniform from 1 to 1000, either sign.
float FarPoint(FamilyGenerator& g) { return static_cast<float>(SignedScale(g, 1, 1000)); }

// What no sample reaches beside a singular point at c is known to a twentieth: the integral of |f|
// over the wider of a window and 64 units of the last place of c, given its primitive from the point.
double Unreached(double c, double window, const std::function<double(double)>& magnitudeFromPoint) {
    return 0.05 * std::fabs(magnitudeFromPoint(std::max(window, 64 * SingleUlp(c))));
}

// The text of x - c, or of c - x.
std::string Distance(float c, bool fromPoint) {
    return fromPoint ? "(x-" + SingleText(c) + ")" : "(" + SingleText(c) + "-x)";
}

// The integral of |floor| from 0 to u.
double AbsFloorIntegral(double u) { return u >= 0 ? FloorIntegral(u) : -FloorIntegral(u); }

// The integral over the distances [0, reach] from a point of F, which grows as d^e towards it:
// pieces halving towards the point by the Gauss-Legendre rule, and the last 2^-200 of the reach as
// C d^e with C from the edge of the last piece.
double TowardsPoint(const std::function<double(double)>& F, double reach, double e) {
    if (reach <= 0) return 0;
    double sum = 0, far = reach;
    for (int k = 0; k < 200; ++k, far /= 2) sum += GaussLegendre(F, far / 2, far, 4);
    return sum + F(far) * far / (e + 1);
}

// A smooth factor of a singular point: its text and its value (the argument's scale w from 1 to 4).
struct SmoothFactor {
    std::string text;
    std::function<double(double)> value;
};

SmoothFactor AnyFactor(FamilyGenerator& g, int n) {
    const float w = g.Single(1, 4);
    const std::string arg = "(" + SingleText(w) + "*x)";
    switch (n % 3) {
    case 0: return {"sin" + arg, [w](double x) { return std::sin(double(w) * x); }};
    case 1: return {"cos" + arg, [w](double x) { return std::cos(double(w) * x); }};
    default: return {"exp(" + SingleText(w / 4) + "*x)", [w](double x) { return std::exp(double(w / 4) * x); }};
    }
}

TEST(IntegralFamiliesPropertyTest, SingularPointsAwayFromZero) {
    // (x - c)^e from the bound c (or (c - x)^e up to it), ranges from 1e-3 to 3 wide: near c = 1000
    // the floats lie 6e-5 apart and the part next to c is the fit's.
    RunFamily("(x-c)^e at a bound, |c| 1-1000", 801, 48, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g), e = g.Single(-0.97, -0.1);
        const bool atFrom = n % 2 == 0;
        const auto other = static_cast<float>(atFrom ? c + g.Scale(1e-3, 3) : c - g.Scale(1e-3, 3));
        const double exact = std::pow(std::fabs(double(other) - c), e + 1.0) / (e + 1.0);
        const double rounding = Unreached(c, 0, [&](double d) { return std::pow(d, e + 1.0) / (e + 1.0); });
        return FamilyCase{Distance(c, atFrom) + "^" + SingleText(e), atFrom ? c : other, atFrom ? other : c, exact, exact,
                          rounding, MostlyBeyondReach(c, e, exact, 1) || TooLittleRoom(c, 0, std::fabs(double(other) - c))};
    });
    // |x - c|^e about c inside the range.
    RunFamily("|x-c|^e inside, |c| 1-1000", 802, 24, [](FamilyGenerator& g, int) {
        const float c = FarPoint(g), e = g.Single(-0.97, -0.1);
        const auto from = static_cast<float>(c - g.Scale(1e-3, 3)), to = static_cast<float>(c + g.Scale(1e-3, 3));
        const auto part = [&](double d) { return std::pow(d, e + 1.0) / (e + 1.0); };
        const double exact = part(double(to) - c) + part(c - double(from));
        return FamilyCase{"abs(x-" + SingleText(c) + ")^" + SingleText(e), from, to, exact, exact, 2 * Unreached(c, 0, part),
                          MostlyBeyondReach(c, e, exact, 2) || TooLittleRoom(c, c - double(from), double(to) - c)};
    });
    // log|x - c| about c inside the range, or log(x - c) and log(c - x) from the bound c.
    RunFamily("log|x-c| inside and at a bound, |c| 1-1000", 803, 32, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g);
        const int kind = n % 4;  // 0, 1 inside; 2 from c; 3 up to c
        const auto from = static_cast<float>(kind == 2 ? c : c - g.Scale(0.01, 3));
        const auto to = static_cast<float>(kind == 3 ? c : c + g.Scale(0.01, 3));
        const auto primitive = [](double u) { return u == 0 ? 0 : u * std::log(std::fabs(u)) - u; };
        const auto magnitude = [](double u) { return u <= 0 ? 0 : u <= 1 ? u - u * std::log(u) : u * std::log(u) - u + 2; };
        const double u = double(from) - c, v = double(to) - c;
        const std::string text = kind < 2 ? "log(abs(x-" + SingleText(c) + "))" : "log" + Distance(c, kind == 2);
        const double exact = kind == 3 ? primitive(-u) : primitive(v) - primitive(u);
        const double rounding = 2e-5 + 2 * Unreached(c, 0, magnitude);
        return FamilyCase{text, from, to, exact, magnitude(v) + magnitude(-u), rounding};
    });
    // log|sin(w x)| over up to 60 of its singular points, far from 0.
    RunFamily("log|sin(w x)|, up to 60 singular points", 804, 10, [](FamilyGenerator& g, int) {
        const float w = g.Single(0.5, 10);
        const double centre = g.Uniform(-50, 50), points = g.Scale(2, 60);
        const auto [from, to] = RangeAbout(centre, points * kFamilyPi / w);
        const double exact = (LogSineIntegral(double(w) * to) - LogSineIntegral(double(w) * from)) / w;
        // The argument w x is rounded to single precision: the singular points move by its ulp.
        const double ulp = SingleUlp(double(w) * std::max(std::fabs(from), std::fabs(to)));
        const double rounding = ((points + 1) * 2 * (1 - std::log(ulp)) + (double(to) - from) * w) * ulp / w;
        return FamilyCase{"log(abs(sin(" + SingleText(w) + "*x)))", from, to, exact, -exact, rounding};
    });
    // k + 1/sqr|x - c| about c inside the range or at a bound, beside a constant up to 1e4.
    RunFamily("k+1/sqr|x-c|, |c| 1-1000", 805, 24, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g), k = static_cast<float>(g.Scale(1, 1e4));
        const int kind = n % 3;  // 0 inside; 1 from c; 2 up to c
        const auto from = static_cast<float>(kind == 1 ? c : c - g.Scale(0.01, 2));
        const auto to = static_cast<float>(kind == 2 ? c : c + g.Scale(0.01, 2));
        const auto part = [](double u) { return std::copysign(2 * std::sqrt(std::fabs(u)), u); };
        const double u = double(from) - c, v = double(to) - c;
        const double exact = k * (v - u) + part(v) - part(u);
        const double rounding = (v - u) * 2 * SingleUlp(k) + 2 * Unreached(c, 0, part);
        return FamilyCase{SingleText(k) + "+1/sqr(abs(x-" + SingleText(c) + "))", from, to, exact, exact, rounding};
    });
}

TEST(IntegralFamiliesPropertyTest, LogarithmTimesPowerAtABound) {
    // log(d)/sqr(d) with d the distance from a bound, at 0 and away from it: neither a power nor a
    // logarithm alone fits it.
    RunFamily("log(d)/sqr(d) at a bound", 811, 32, [](FamilyGenerator& g, int n) {
        const int kind = n % 4;  // x^(-0.5)*log(x) and log(x)/sqr(x) from 0; log(x-c)/sqr(x-c) from c; up to c
        const float c = kind < 2 ? 0.0f : FarPoint(g);
        const double width = g.Scale(1e-3, 3);
        const auto other = static_cast<float>(kind == 3 ? c - width : c + width);
        const auto primitive = [](double d) { return 2 * std::sqrt(d) * (std::log(d) - 2); };
        const auto magnitude = [&](double d) { return d <= 1 ? -primitive(d) : primitive(d) + 8; };
        const double d = std::fabs(double(other) - c);
        std::string text;
        switch (kind) {
        case 0: text = "x^(-0.5)*log(x)"; break;
        case 1: text = "log(x)/sqr(x)"; break;
        default: text = "log" + Distance(c, kind == 2) + "/sqr" + Distance(c, kind == 2); break;
        }
        return FamilyCase{text, kind == 3 ? other : c, kind == 3 ? c : other, primitive(d), magnitude(d),
                          Unreached(c, 0, magnitude), TooLittleRoom(c, 0, d)};
    });
}

TEST(IntegralFamiliesPropertyTest, PolesBesideAndOnABound) {
    // 1/(x - c)^n and 1/(c - x)^n, n from 1 to 4, with c 1e-5 to 1e-3 outside a bound (16 units of
    // c's last place at least): the integral exists. A few dozen floats or fewer beyond the bound,
    // README's Limits allow "undefined" for n of 2 or more.
    RunFamily("poles of order 1-4 1e-5..1e-3 outside a bound", 821, 64, [](FamilyGenerator& g, int n) {
        const auto c = static_cast<float>(SignedScale(g, 0.3, 30));
        const int order = 1 + n % 4;
        const bool plus = g.Coin();  // the text (x - c)^n, else (c - x)^n
        const double gap = std::max(g.Scale(1e-5, 1e-3), 16 * SingleUlp(c)), width = g.Scale(0.05, 2);
        const bool below = n % 8 < 4;  // the pole below the lower bound, else above the upper
        const auto from = static_cast<float>(below ? c + gap : c - gap - width);
        const auto to = static_cast<float>(below ? c + gap + width : c - gap);
        const double u = double(from) - c, v = double(to) - c;
        const double sign = !plus && order % 2 == 1 ? -1 : 1;
        const double exact = sign * (order == 1 ? std::log(v / u) : (std::pow(v, 1 - order) - std::pow(u, 1 - order)) / (1 - order));
        const std::string power = order == 1 ? "" : "^" + std::to_string(order);
        const double nearest = std::min(std::fabs(u), std::fabs(v));
        const double rounding = std::fabs(exact) * order * SingleUlp(c) / nearest;
        return FamilyCase{"1/" + Distance(c, plus) + power, from, to, exact, std::fabs(exact), rounding,
                          order > 1 && nearest < 40 * SingleUlp(c)};
    });
    // The same poles exactly on a bound, beside a constant or not, at either bound: no integral,
    // whatever c's magnitude.
    RunFamily("poles of order 1-4 on a bound, |c| 1-1000", 822, 36, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g);
        const bool atFrom = g.Coin();
        const auto other = static_cast<float>(atFrom ? c + g.Scale(0.01, 3) : c - g.Scale(0.01, 3));
        const bool plus = g.Coin();
        std::string text;
        switch (n % 6) {
        case 0: text = "1/" + Distance(c, plus); break;
        case 1: text = SingleText(g.Single(1, 1000)) + "+1/" + Distance(c, plus); break;
        case 2: text = "1/" + Distance(c, plus) + "^2"; break;
        case 3: text = "2-3/" + Distance(c, plus) + "^3"; break;
        case 4: text = "1/" + Distance(c, plus) + "^4"; break;
        default: text = "1/(" + Distance(c, plus) + "*abs" + Distance(c, plus) + ")"; break;
        }
        return FamilyCase{text, atFrom ? c : other, atFrom ? other : c, kFamilyNoValue, 0, 0};
    });
}

TEST(IntegralFamiliesPropertyTest, StepsNextToABound) {
    // int(p x + q) with a step 1e-4 to 1e-3 inside a bound: the step lies within a cell of the first
    // grid and of the ladder's first rung.
    RunFamily("a step within 1e-3 of a bound", 831, 32, [](FamilyGenerator& g, int n) {
        const auto p = static_cast<float>(SignedScale(g, 0.3, 3));
        const float q = g.Single(-2, 2);
        const double width = g.Uniform(1, 5), inside = g.Scale(1e-4, 1e-3);
        const double step = (std::floor(p * g.Uniform(-3, 3) + q) - q) / p;  // where p x + q is whole
        const bool atFrom = n % 2 == 0;
        const auto bound = static_cast<float>(atFrom ? step - inside : step + inside);
        const auto other = static_cast<float>(atFrom ? double(bound) + width : double(bound) - width);
        const float from = atFrom ? bound : other, to = atFrom ? other : bound;
        const double exact = (FloorIntegral(p * double(to) + q) - FloorIntegral(p * double(from) + q)) / p;
        const double magnitude = (AbsFloorIntegral(p * double(to) + q) - AbsFloorIntegral(p * double(from) + q)) / p;
        const double reach = std::fabs(double(p)) * std::max(std::fabs(from), std::fabs(to)) + std::fabs(q);
        const double steps = std::fabs(double(p)) * width;
        return FamilyCase{"int(" + SingleText(p) + "*x+" + SingleText(q) + ")", from, to, exact, magnitude,
                          (steps + 2) * 2 * SingleUlp(reach) / std::fabs(double(p))};
    });
}

TEST(IntegralFamiliesPropertyTest, Chirps) {
    // sin(k x^2) over 100 to 1,000 periods, k x^2 below 3e4 (its ulp below 0.004), against a
    // double-precision Gauss-Legendre sum with 40 pieces to the fastest period.
    RunFamily("chirps sin(k x^2), 100-1000 periods", 841, 8, [](FamilyGenerator& g, int) {
        const float k = static_cast<float>(g.Scale(0.5, 30));
        const double periods = g.Scale(100, 1000);
        const double a = g.Uniform(0, std::sqrt((3e4 - 2 * kFamilyPi * periods) / k));
        const double b = std::sqrt(a * a + 2 * kFamilyPi * periods / k);
        const bool negative = g.Coin();
        const auto from = static_cast<float>(negative ? -b : a), to = static_cast<float>(negative ? -a : b);
        const double reach = std::max(std::fabs(from), std::fabs(to));
        const int pieces = static_cast<int>(40 * k * reach * (double(to) - from) / kFamilyPi) + 40;
        const double exact = GaussLegendre([&](double x) { return std::sin(k * x * x); }, from, to, pieces);
        const double magnitude = GaussLegendre([&](double x) { return std::fabs(std::sin(k * x * x)); }, from, to, pieces);
        return FamilyCase{"sin(" + SingleText(k) + "*x^2)", from, to, exact, magnitude,
                          (double(to) - from) * 2 * SingleUlp(k * reach * reach)};
    });
}

TEST(IntegralFamiliesPropertyTest, LengthsWithCornersAndVerticalTangents) {
    // y = the sum of k_i sqr((x - c_i)^2) + s x with 6 to 12 corners in the range: the slope is
    // constant between corners, and the derivative has no value within 5e-7 of each.
    RunFamily("lengths with 6-12 corners", 851, 12, [](FamilyGenerator& g, int n) {
        const auto from = static_cast<float>(g.Uniform(-5, 0)), to = static_cast<float>(g.Uniform(1, 5));
        return CornersLengthCase(g, from, to, 6 + n % 7, 0.3);
    });
    // y = sqr(r^2 - (x - c)^2) up to a vertical tangent at c +- r, from one or both: the slope grows
    // as 1/sqr(d). The radicand's rounding moves the tangent by about its ulp over 2r. Every fourth
    // arc has its tangent bound within 0.1 of 0, where the singles lie far closer than near c.
    RunFamily("lengths of arcs to a vertical tangent", 852, 24, [](FamilyGenerator& g, int n) {
        const int kind = n % 3;  // up to c + r; from c - r; from c - r to c + r
        const float square = g.Single(0.09, 9);
        const double r = std::sqrt(double(square));
        const float c = n % 4 == 3 ? static_cast<float>((kind == 1 ? r : -r) + SignedScale(g, 1e-4, 0.1)) : g.Single(-3, 3);
        const double inward = n % 2 == 0 ? 0 : g.Scale(1e-9, 1e-5) * r;
        // The single at the tangent on the circle's side, or short of it by up to 1e-5 r.
        const auto tangent = [&](double side) {
            auto t = static_cast<float>(c + side * (r - inward));
            while ((double(t) - c) * side > r) t = std::nextafter(t, static_cast<float>(c));
            return t;
        };
        const auto inner = static_cast<float>(c + g.Uniform(-0.9, 0.6) * r * (kind == 1 ? -1 : 1));
        const float from = kind == 0 ? inner : tangent(-1), to = kind == 1 ? inner : tangent(1);
        const auto angle = [&](double x) { return std::asin(std::clamp((x - c) / r, -1.0, 1.0)); };
        const double exact = r * (angle(to) - angle(from));
        const double tangents = kind == 2 ? 2 : 1;
        const double moved = SingleUlp(square) / (2 * r) + 2 * SingleUlp(std::fabs(c) + r);
        return FamilyCase{FamilyLength("sqr(" + SingleText(square) + "-(x-" + SingleText(c) + ")^2)"), from, to, exact,
                          exact, tangents * std::sqrt(2 * r * moved)};
    });
}

// Cases at the rule's thresholds: orders of growth between 0.95 and 1.2 diverge (x^-1.1 beside a
// bound or inside); staircases and kinks over hundreds of units whose pieces end at their samples'
// rounding, which the floor must allow; poles on the upper bound, where the stretch without a value
// is centred on the bound and not outside it; a pole on a bound beside a constant, and powers close
// to -1 and poles a few dozen floats beyond a bound, whose end pieces err by more
// than 1e-3 of the magnitude and less than 1e-2 (these may read "undefined", never a wrong number).
TEST(IntegralFamiliesPropertyTest, CasesAtTheRulesThresholds) {
    // (x - c)^e from c to b, and 1/(x - c)^n from a to b beside c, README's Limits allowing "undefined".
    const auto power = [](float c, float e, float b) {
        const double exact = std::pow(double(b) - c, e + 1.0) / (e + 1.0);
        return FamilyCase{Distance(c, true) + "^" + SingleText(e), c, b, exact, exact, 0, true};
    };
    const auto pole = [](float c, int n, float a, float b) {
        const double u = double(a) - c, v = double(b) - c;
        const double exact = (std::pow(v, 1 - n) - std::pow(u, 1 - n)) / (1 - n);
        return FamilyCase{"1/" + Distance(c, true) + "^" + std::to_string(n), a, b, exact, std::fabs(exact), 0, true};
    };
    const auto [steps, stepsMagnitude] = StepsIntegral(1, 0, 400, [](double x) { return std::sin(x); },
                                                       [](double x) { return AbsSineIntegral(x + kFamilyPi / 2); });
    // The integral of sqr|sin t| over a period is sqr(pi) G(3/4) / G(5/4); 1000 = 318 pi + 0.9735...
    const double rootSine = (318 * 2.3962804694711844 + 0.6188067341704206) / 50;
    const FamilyCase cases[] = {
        {"abs(x-0.3)^(-1.1)", 0, 1, kFamilyNoValue, 0, 0},
        {"abs(x-0.3)^(-1.02)", -1, 1, kFamilyNoValue, 0, 0},
        {"(x-1)^(-1.05)", 1, 2, kFamilyNoValue, 0, 0},
        {"(2-x)^(-1.15)", 0, 2, kFamilyNoValue, 0, 0},
        {"int(x)*cos(x)", 0, 400, steps, stepsMagnitude, 400 * 400 * 2 * SingleUlp(400)},
        {"sqr(abs(sin(50*x)))", 0, 20, rootSine, rootSine, 20 * 2 * SingleUlp(1000)},
        {"1/(2-x)", 0, 2, kFamilyNoValue, 0, 0},
        {"1/(x-2)", -3, 2, kFamilyNoValue, 0, 0},
        {"1/(20-x)", 0, 20, kFamilyNoValue, 0, 0},
        {"1/(0.2-x)", 0.1f, 0.2f, kFamilyNoValue, 0, 0},
        {"5+1/(700-x)", 690, 700, kFamilyNoValue, 0, 0},
        {"1/(35-x)^2", 30, 35, kFamilyNoValue, 0, 0},
        {"(55.9346199)+1/((-124.360176)-x)", -124.360176f, -124.280602f, kFamilyNoValue, 0, 0},
        power(3.06407857f, -0.908060849f, 3.07326984f),
        power(324.336945f, -0.982695699f, 324.34494f),
        pole(-4.7594943f, 2, -4.75947189f, -3.9432447f),
        pole(-1.55732274f, 3, -1.55729485f, -1.00449502f),
        // The pole a few hundred floats beyond either bound: the rule's nodes, rounded to floats, miss it.
        pole(-2.909f, 3, -2.90890002f, -2.01390004f),
        pole(-2.909f, 3, -3.80410004f, -2.90910006f),
        pole(3.107f, 2, 3.10710001f, 8.3071003f),
    };
    FamilyTally tally;
    for (const FamilyCase& c : cases) CheckFamilyCase(c, tally);
}

TEST(IntegralFamiliesPropertyTest, SingularPointsTimesSmoothFactors) {
    // |x - c|^e g(x) and (x - c)^e g(x) with g a sine, cosine or exponential, c within 6 of 0, e from
    // -0.94 to -0.1: the fit next to c sees the power times g, not a power alone.
    RunFamily("|x-c|^e g(x) inside and at a bound", 861, 48, [](FamilyGenerator& g, int n) {
        const float c = g.Single(-6, 6), e = g.Single(-0.94, -0.1);
        const SmoothFactor factor = AnyFactor(g, n);
        const int kind = (n / 3) % 3;  // 0 inside; 1 from c; 2 up to c
        const auto from = static_cast<float>(kind == 1 ? c : c - g.Scale(0.01, 3));
        const auto to = static_cast<float>(kind == 2 ? c : c + g.Scale(0.01, 3));
        // The integrand at the distance d below or above c, and its magnitude.
        const std::function<double(double)> below = [&](double d) { return std::pow(d, double(e)) * factor.value(c - d); };
        const std::function<double(double)> above = [&](double d) { return std::pow(d, double(e)) * factor.value(c + d); };
        const auto size = [](const std::function<double(double)>& F) {
            return std::function<double(double)>([F](double d) { return std::fabs(F(d)); });
        };
        const double lower = kind == 1 ? 0 : c - double(from), upper = kind == 2 ? 0 : double(to) - c;
        const double exact = TowardsPoint(below, lower, e) + TowardsPoint(above, upper, e);
        const double magnitude = TowardsPoint(size(below), lower, e) + TowardsPoint(size(above), upper, e);
        const double largest = std::max(std::fabs(factor.value(from)), std::fabs(factor.value(to))) + std::fabs(factor.value(c));
        const double rounding = 2 * largest * Unreached(c, 0, [&](double d) { return std::pow(d, e + 1.0) / (e + 1.0); });
        const std::string text = (kind == 0 ? "abs(x-" + SingleText(c) + ")" : Distance(c, kind == 1)) + "^" + SingleText(e) + "*" + factor.text;
        return FamilyCase{text, from, to, exact, magnitude, rounding, MostlyBeyondReach(c, e, magnitude, kind == 0 ? 2 : 1)};
    });
}

TEST(IntegralFamiliesPropertyTest, TwoSingularPointsClose) {
    // |x - c|^e |x - c - gap|^h with the gap from 1e-3 to 1e-1: no fit about one point may reach the other.
    RunFamily("two points 1e-3..1e-1 apart", 871, 32, [](FamilyGenerator& g, int) {
        const float c = g.Single(-5, 5), e = g.Single(-0.8, -0.2), h = g.Single(-0.8, -0.2);
        const auto other = static_cast<float>(c + g.Scale(1e-3, 1e-1));
        const auto from = static_cast<float>(c - g.Scale(0.05, 2)), to = static_cast<float>(other + g.Scale(0.05, 2));
        const double gap = double(other) - c, middle = gap / 2;
        // The integrand at the distance d from c (below, and above towards the middle), and from the
        // other point (above, and below towards the middle).
        const auto fromC = [&](double sign) {
            return std::function<double(double)>([=](double d) { return std::pow(d, double(e)) * std::pow(std::fabs(gap - sign * d), double(h)); });
        };
        const auto fromOther = [&](double sign) {
            return std::function<double(double)>([=](double d) { return std::pow(d, double(h)) * std::pow(std::fabs(gap + sign * d), double(e)); });
        };
        const double exact = TowardsPoint(fromC(-1), c - double(from), e) + TowardsPoint(fromC(1), middle, e) +
                             TowardsPoint(fromOther(-1), middle, h) + TowardsPoint(fromOther(1), double(to) - other, h);
        const double rounding = Unreached(c, 0, [&](double d) { return std::pow(d, e + 1.0) / (e + 1.0); }) * std::pow(gap, h) +
                                Unreached(other, 0, [&](double d) { return std::pow(d, h + 1.0) / (h + 1.0); }) * std::pow(gap, e);
        return FamilyCase{"abs(x-" + SingleText(c) + ")^" + SingleText(e) + "*abs(x-" + SingleText(other) + ")^" + SingleText(h),
                          from, to, exact, exact, 4 * rounding};
    });
}

TEST(IntegralFamiliesPropertyTest, PointsBesideABoundAndNarrowRanges) {
    // (x - c)^e and |x - c|^e with c one or two floats beyond a bound: the integral stops at the
    // bound, the slice between them off.
    RunFamily("a point 1-2 floats beyond a bound", 881, 48, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g), e = g.Single(-0.94, -0.3);
        const bool atFrom = n % 2 == 0, plain = n % 4 < 2;
        float bound = c;
        for (int k = 0; k <= n / 4 % 2; ++k) bound = std::nextafter(bound, atFrom ? HUGE_VALF : -HUGE_VALF);
        const auto other = static_cast<float>(atFrom ? bound + g.Scale(0.01, 3) : bound - g.Scale(0.01, 3));
        const auto part = [&](double d) { return std::pow(d, e + 1.0) / (e + 1.0); };
        const double exact = part(std::fabs(double(other) - c)) - part(std::fabs(double(bound) - c));
        const std::string text = plain ? Distance(c, atFrom) + "^" + SingleText(e) : "abs(x-" + SingleText(c) + ")^" + SingleText(e);
        return FamilyCase{text, atFrom ? bound : other, atFrom ? other : bound, exact, exact, 0.05 * part(SingleUlp(c)),
                          MostlyBeyondReach(c, e, exact, 1)};
    });
    // (x - c)^e from c over 2 to 500 units of c's last place: README's Limits allow "undefined"
    // below a few hundred, never a wrong number.
    RunFamily("ranges of 2-500 ulps beside a point", 882, 48, [](FamilyGenerator& g, int n) {
        const float c = FarPoint(g), e = g.Single(-0.94, -0.1);
        const bool atFrom = n % 2 == 0;
        const double width = std::round(g.Scale(2, 500)) * SingleUlp(c);
        const auto other = static_cast<float>(atFrom ? c + width : c - width);
        const double d = std::fabs(double(other) - c);
        const double exact = std::pow(d, e + 1.0) / (e + 1.0);
        return FamilyCase{Distance(c, atFrom) + "^" + SingleText(e), atFrom ? c : other, atFrom ? other : c, exact, exact,
                          0.05 * std::pow(8 * SingleUlp(c), e + 1.0) / (e + 1.0), MostlyBeyondReach(c, e, exact, 1) || TooLittleRoom(c, 0, d)};
    });
}

}  // namespace
