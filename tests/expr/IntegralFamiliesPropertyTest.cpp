// Generated families of integrals and lengths against their closed forms, from fixed seeds, each
// with both orders of the bounds: oscillations and staircases up to 1,000 periods or steps, kinks,
// integrable singular points at and away from 0, poles inside, at and just outside a bound, poles beside
// the root of a rounded square, weak
// singular points and poles beside large constants, fast sines far from 0 and above 0, log|sin(w x)|
// over many singular points, narrow bells, and the lengths of such curves, of cusps and of corners. Each family counts wrong numbers (a number off by more than the accuracy
// the samples' rounding allows, or a number where there is none) and "undefined" where a value
// exists; every family must count none of either outside the cases README's Limits name.
#include "IntegralFamilySupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace integral_families;

TEST(IntegralFamiliesPropertyTest, OscillationsAndFastSines) {
    // a sin(k x + s) over up to 1,000 periods; the argument k x is rounded to single precision.
    RunFamily("sines, up to 1000 periods", 101, 12, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 10), periods = g.Scale(1, 1000);
        const auto [from, to] = RangeAbout(g.Uniform(-5, 5), width);
        const float a = g.Single(0.5, 3), k = static_cast<float>(2 * kFamilyPi * periods / width), s = g.Single(-2, 2);
        const auto primitive = [&](double x) { return -a * std::cos(k * x + s) / k; };
        const double magnitude = a * (AbsSineIntegral(k * double(to) + s) - AbsSineIntegral(k * double(from) + s)) / k;
        const double argument = std::fabs(double(k)) * std::max(std::fabs(from), std::fabs(to)) + std::fabs(s);
        return FamilyCase{SingleText(a) + "*sin(" + SingleText(k) + "*x+" + SingleText(s) + ")", from, to, primitive(to) - primitive(from),
                          magnitude, (double(to) - from) * a * 2 * SingleUlp(argument)};
    });
    // |sin(k x)|: a kink at every zero.
    RunFamily("abs(sin), up to 1000 kinks", 102, 10, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 10), periods = g.Scale(1, 500);
        const auto [from, to] = RangeAbout(g.Uniform(-5, 5), width);
        const auto k = static_cast<float>(2 * kFamilyPi * periods / width);
        const double exact = (AbsSineIntegral(k * double(to)) - AbsSineIntegral(k * double(from))) / k;
        const double argument = double(k) * std::max(std::fabs(from), std::fabs(to));
        return FamilyCase{"abs(sin(" + SingleText(k) + "*x))", from, to, exact, exact, (double(to) - from) * 2 * SingleUlp(argument)};
    });
    // x sin(k x): an oscillation growing away from 0.
    RunFamily("growing sines", 103, 10, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 8), periods = g.Scale(1, 300);
        const auto [from, to] = RangeAbout(g.Uniform(-4, 4), width);
        const auto k = static_cast<float>(2 * kFamilyPi * periods / width);
        const auto primitive = [&](double x) { return std::sin(k * x) / (double(k) * k) - x * std::cos(k * x) / k; };
        const double reach = std::max(std::fabs(from), std::fabs(to));
        const double magnitude = 2 / kFamilyPi * std::fabs(double(to) * std::fabs(to) - double(from) * std::fabs(from)) / 2;
        return FamilyCase{"x*sin(" + SingleText(k) + "*x)", from, to, primitive(to) - primitive(from), magnitude,
                          (double(to) - from) * reach * 2 * SingleUlp(k * reach)};
    });
    // sin(k x) + b just above 0, k from 1,000 to 5,000 over tens to hundreds of periods a few units
    // from 0, as sin(3000x)+1.01 from -5.47 to -5.11: the rule's estimates may agree by chance there.
    RunFamily("fast sines above 0, k 1000-5000", 105, 16, [](FamilyGenerator& g, int) {
        const double centre = (g.Coin() ? 1 : -1) * g.Uniform(1, 10), width = g.Uniform(0.1, 0.5);
        const auto [from, to] = RangeAbout(centre, width);
        const float k = static_cast<float>(g.Scale(1000, 5000)), b = static_cast<float>(1 + g.Scale(1e-3, 0.5));
        const auto primitive = [&](double x) { return b * x - std::cos(k * x) / k; };
        const double exact = primitive(to) - primitive(from);
        return FamilyCase{"sin(" + SingleText(k) + "*x)+" + SingleText(b), from, to, exact, exact,
                          (double(to) - from) * 2 * SingleUlp(double(k) * std::max(std::fabs(from), std::fabs(to)))};
    });
    // sin(k x) + 1 over a short range far from 0, as sin(300x)+1 near x = -8.
    RunFamily("fast sines far from 0", 104, 12, [](FamilyGenerator& g, int) {
        const double centre = (g.Coin() ? 1 : -1) * g.Uniform(5, 60), width = g.Uniform(0.05, 1);
        const auto [from, to] = RangeAbout(centre, width);
        const float k = g.Single(50, 300);
        const auto primitive = [&](double x) { return x - std::cos(k * x) / k; };
        const double exact = primitive(to) - primitive(from);
        return FamilyCase{"sin(" + SingleText(k) + "*x)+1", from, to, exact, exact,
                          (double(to) - from) * 2 * SingleUlp(double(k) * std::fabs(centre))};
    });
}

TEST(IntegralFamiliesPropertyTest, StaircasesAndKinks) {
    // int(p x + q) with up to 1,000 steps: each step may move by the rounding of p x + q.
    RunFamily("staircases, up to 1000 steps", 201, 12, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 10), steps = g.Scale(2, 1000);
        const auto [from, to] = RangeAbout(g.Uniform(-4, 4), width);
        const float p = static_cast<float>((g.Coin() ? 1 : -1) * steps / width), q = g.Single(-2, 2);
        const double exact = (FloorIntegral(p * double(to) + q) - FloorIntegral(p * double(from) + q)) / p;
        const double reach = std::fabs(double(p)) * std::max(std::fabs(from), std::fabs(to)) + std::fabs(q);
        return FamilyCase{"int(" + SingleText(p) + "*x+" + SingleText(q) + ")", from, to, exact, (reach + 1) * width,
                          (steps + 2) * 2 * SingleUlp(reach) / std::fabs(double(p))};
    });
    // 500 to 1,000 steps with a sloped or oscillating part: int(p x) + a x, int(p x) cos(x), sin(x) int(p x),
    // the lower bound on a step's edge (0 among them) in every other case.
    RunFamily("sloped and waving staircases, 500-1000 steps", 203, 9, [](FamilyGenerator& g, int n) {
        const double width = g.Uniform(10, 100), steps = g.Scale(500, 1000);
        auto [from, to] = RangeAbout(g.Uniform(-width / 2, width / 2), width);
        const auto p = static_cast<float>(steps / width);
        if (n % 2 == 0) from = n % 4 == 0 ? 0.0f : static_cast<float>(std::floor(double(p) * from) / p);
        const std::string staircase = "int(" + SingleText(p) + "*x)";
        const double reach = std::fabs(double(p)) * std::max(std::fabs(from), std::fabs(to));
        const double rounding = (steps + 2) * 2 * SingleUlp(reach) / p * reach;
        if (n % 3 == 0) {
            const float a = g.Single(-3, 3);
            const double exact = (FloorIntegral(p * double(to)) - FloorIntegral(p * double(from))) / p +
                                 a * (double(to) * to - double(from) * from) / 2;
            return FamilyCase{staircase + "+" + SingleText(a) + "*x", from, to, exact, (reach + std::fabs(a) * reach / p) * width, rounding};
        }
        const bool cosine = n % 3 == 1;
        const auto G = [cosine](double x) { return cosine ? std::sin(x) : -std::cos(x); };
        const auto H = [cosine](double x) { return AbsSineIntegral(cosine ? x + kFamilyPi / 2 : x); };
        const auto [exact, magnitude] = StepsIntegral(p, from, to, G, H);
        return FamilyCase{cosine ? staircase + "*cos(x)" : "sin(x)*" + staircase, from, to, exact, magnitude,
                          rounding + (double(to) - from) * reach * 2 * SingleUlp(to)};
    });
    // The triangle wave |p x - int(p x) - 1/2|: up to 1,000 kinks.
    RunFamily("triangle waves, up to 1000 kinks", 202, 10, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 10), kinks = g.Scale(2, 1000);
        const auto [from, to] = RangeAbout(g.Uniform(-4, 4), width);
        const auto p = static_cast<float>(kinks / 2 / width);
        const double exact = (TriangleIntegral(p * double(to)) - TriangleIntegral(p * double(from))) / p;
        const double reach = double(p) * std::max(std::fabs(from), std::fabs(to));
        return FamilyCase{"abs(" + SingleText(p) + "*x-int(" + SingleText(p) + "*x)-0.5)", from, to, exact, exact,
                          (double(to) - from) * 4 * SingleUlp(reach)};
    });
}

TEST(IntegralFamiliesPropertyTest, IntegrableSingularPoints) {
    // |x - c|^e with -0.8 < e < 0 about a point inside the range, at 0 or away from it.
    RunFamily("|x-c|^e inside", 301, 12, [](FamilyGenerator& g, int n) {
        const float c = n % 3 == 0 ? 0.0f : g.Single(-3, 3), e = g.Single(-0.8, -0.1);
        const auto from = static_cast<float>(c - g.Uniform(0.01, 3)), to = static_cast<float>(c + g.Uniform(0.01, 3));
        const auto primitive = [&](double x) {
            const double u = x - c;
            return std::copysign(std::pow(std::fabs(u), e + 1.0) / (e + 1.0), u);
        };
        const double exact = primitive(to) - primitive(from);
        return FamilyCase{"abs(x-" + SingleText(c) + ")^" + SingleText(e), from, to, exact, exact,
                          std::pow(64 * SingleUlp(c), e + 1.0) / (e + 1.0) * 0.05};
    });
    // (x - c)^e from the bound c: the nodes come no nearer than single precision allows.
    RunFamily("(x-c)^e at a bound", 302, 12, [](FamilyGenerator& g, int n) {
        const float c = n % 3 == 0 ? 0.0f : g.Single(-3, 3), e = g.Single(-0.8, -0.1);
        const auto to = static_cast<float>(c + g.Uniform(0.05, 3));
        const double exact = std::pow(double(to) - c, e + 1.0) / (e + 1.0);
        return FamilyCase{"(x-" + SingleText(c) + ")^" + SingleText(e), c, to, exact, exact,
                          std::pow(64 * SingleUlp(c), e + 1.0) / (e + 1.0) * 0.05};
    });
    // log|x - c| inside the range.
    RunFamily("log|x-c| inside", 303, 12, [](FamilyGenerator& g, int n) {
        const float c = n % 3 == 0 ? 0.0f : g.Single(-3, 3);
        const auto from = static_cast<float>(c - g.Uniform(0.01, 3)), to = static_cast<float>(c + g.Uniform(0.01, 3));
        const auto primitive = [&](double x) {
            const double u = x - c;
            return u == 0 ? 0 : u * std::log(std::fabs(u)) - u;
        };
        const auto magnitude = [](double u) { return u <= 1 ? u - u * std::log(u) : u * std::log(u) - u + 2; };
        return FamilyCase{"log(abs(x-" + SingleText(c) + "))", from, to, primitive(to) - primitive(from),
                          magnitude(double(to) - c) + magnitude(c - double(from)), 2e-5};
    });
}

TEST(IntegralFamiliesPropertyTest, LogarithmsOfFastSines) {
    // log|sin(w x)|, w from 1 to 100, over 2 to 80 of its singular points about a centre up to 10 from 0,
    // as log|sin(30x)| from -10 to 10.
    RunFamily("log|sin(w x)|, w 1-100", 306, 12, [](FamilyGenerator& g, int) {
        const auto w = static_cast<float>(g.Scale(1, 100));
        const double points = g.Scale(2, 80);
        const auto [from, to] = RangeAbout(g.Uniform(-10, 10), points * kFamilyPi / w);
        const double exact = (LogSineIntegral(double(w) * to) - LogSineIntegral(double(w) * from)) / w;
        // The argument w x is rounded to single precision: the singular points move by its ulp.
        const double ulp = SingleUlp(double(w) * std::max(std::fabs(from), std::fabs(to)));
        const double rounding = ((points + 1) * 2 * (1 - std::log(ulp)) + (double(to) - from) * w) * ulp / w;
        return FamilyCase{"log(abs(sin(" + SingleText(w) + "*x)))", from, to, exact, -exact, rounding};
    });
}

TEST(IntegralFamiliesPropertyTest, PolesInsideAtAndOutsideABound) {
    const char* poles[] = {"1/(x-%s)", "1/(x-%s)^2", "2-3/(x-%s)^3"};
    // Inside the range or at a bound: no value.
    RunFamily("poles inside or at a bound", 401, 18, [&](FamilyGenerator& g, int n) {
        const float c = g.Single(-3, 3);
        char text[80];
        std::snprintf(text, sizeof text, poles[n % 3], SingleText(c).c_str());
        const bool atBound = n % 2 == 1;
        const auto from = atBound ? c : static_cast<float>(c - g.Uniform(0.01, 2));
        const auto to = static_cast<float>(c + g.Uniform(0.01, 2));
        return FamilyCase{text, from, to, kFamilyNoValue, 0, 0};
    });
    // 1e-5 to 1e-2 outside a bound: the integral exists.
    RunFamily("poles just outside a bound", 402, 18, [&](FamilyGenerator& g, int n) {
        const float c = g.Single(-3, 3);
        const double gap = g.Scale(1e-5, 1e-2), width = g.Uniform(0.1, 2);
        const bool below = g.Coin();  // the pole below the lower bound, else above the upper
        const auto from = below ? static_cast<float>(c + gap) : static_cast<float>(c - gap - width);
        const auto to = below ? static_cast<float>(c + gap + width) : static_cast<float>(c - gap);
        const double u = double(from) - c, v = double(to) - c;
        char text[80];
        std::snprintf(text, sizeof text, poles[n % 3], SingleText(c).c_str());
        double exact = 0, magnitude = 0;
        switch (n % 3) {
        case 0: exact = std::log(std::fabs(v / u)), magnitude = std::fabs(exact); break;
        case 1: exact = 1 / u - 1 / v, magnitude = exact; break;
        default:
            exact = 2 * (v - u) + 1.5 * (1 / (v * v) - 1 / (u * u));
            magnitude = 2 * (v - u) + 1.5 * std::fabs(1 / (v * v) - 1 / (u * u));
            break;
        }
        // The gap itself is known to the rounding of the bound. A pole a few dozen floats or fewer
        // beyond the bound may read "undefined" (README, Limits).
        const double nearest = std::min(std::fabs(u), std::fabs(v));
        const double rounding = magnitude * (n % 3 + 1) * SingleUlp(c) / nearest;
        return FamilyCase{text, from, to, exact, magnitude, rounding, nearest < 40 * SingleUlp(c)};
    });
}

// x^2 - c rounds coarser than x moves beside its root, and by an error that drifts along the floats:
// the values a dozen floats to thousands from the pole stray by up to a few thousandths. Closer, the
// samples cannot place the pole (README, Limits).
TEST(IntegralFamiliesPropertyTest, PolesBesideTheRootOfARoundedSquare) {
    RunFamily("poles beside a rounded square's root", 403, 200, [&](FamilyGenerator& g, int n) {
        const float c = g.Single(0.5, 30);
        const double root = std::sqrt(double(c));
        const double gap = std::round(g.Scale(12, 20000)) * SingleUlp(root);
        const double width = std::min(g.Uniform(0.01, 2), root - 0.1);
        const bool below = g.Coin();  // the root below the lower bound, else above the upper
        const auto from = static_cast<float>(below ? root + gap : root - gap - width);
        const auto to = static_cast<float>(below ? root + gap + width : root - gap);
        // The primitive of 1/(x^2 - c), and of (x + 1)/(x^2 - c) for odd n.
        const auto primitive = [&](double x) {
            const double pole = std::log(std::fabs((x - root) / (x + root))) / (2 * root);
            return n % 2 == 0 ? pole : pole + std::log(std::fabs(x * x - double(c))) / 2;
        };
        const double exact = primitive(to) - primitive(from);
        const std::string text = (n % 2 == 0 ? "1/(x^2-" : "(x+1)/(x*x-") + SingleText(c) + ")";
        return FamilyCase{text, from, to, exact, std::fabs(exact), 1e-3 * std::fabs(exact)};
    });
}

TEST(IntegralFamiliesPropertyTest, SingularPointsBesideConstants) {
    // A weak singular point beside a constant up to 1e6: a value.
    RunFamily("weak singular points beside constants", 501, 12, [](FamilyGenerator& g, int n) {
        const float c = g.Single(-3, 3), k = static_cast<float>(g.Scale(10, 1e6));
        const auto from = static_cast<float>(c - g.Uniform(0.01, 2)), to = static_cast<float>(c + g.Uniform(0.01, 2));
        const double u = double(from) - c, v = double(to) - c;
        const bool root = n % 2 == 0;
        const auto part = [&](double w) {
            if (root) return std::copysign(2 * std::sqrt(std::fabs(w)), w);
            return w == 0 ? 0 : w * std::log(std::fabs(w)) - w;
        };
        const double exact = k * (v - u) + part(v) - part(u);
        const std::string text = SingleText(k) + "+" + (root ? "abs(x-" + SingleText(c) + ")^(-0.5)" : "log(abs(x-" + SingleText(c) + "))");
        return FamilyCase{text, from, to, exact, std::fabs(exact), (v - u) * 2 * SingleUlp(k)};
    });
    // A pole beside a constant up to 1e8, inside the range or at a bound: no value. Beyond 3e6 times
    // its coefficient the pole is far below the rest of the curve at the samples' spacing, which the
    // README's Limits name.
    RunFamily("poles beside constants", 502, 12, [](FamilyGenerator& g, int n) {
        const float c = g.Single(-3, 3), k = static_cast<float>(g.Scale(10, 1e8));
        const bool atBound = n % 2 == 1;
        const auto from = atBound ? c : static_cast<float>(c - g.Uniform(0.001, 2));
        const auto to = static_cast<float>(c + g.Uniform(0.001, 2));
        return FamilyCase{SingleText(k) + (n % 4 < 2 ? "+1/(x-" : "-1/(x-") + SingleText(c) + ")", from, to, kFamilyNoValue,
                          0, 0, k > 3e6f};
    });
}

TEST(IntegralFamiliesPropertyTest, NarrowBells) {
    // b + exp(-((x - c)/s)^2) with s 1/300 of the range, anywhere in it.
    RunFamily("bells 1/300 of the range wide", 601, 16, [](FamilyGenerator& g, int n) {
        const double width = g.Uniform(1, 10);
        const auto [from, to] = RangeAbout(g.Uniform(-3, 3), width);
        const float c = static_cast<float>(from + g.Uniform(0.05, 0.95) * (double(to) - from));
        const float s = static_cast<float>(width / 300), base = n % 2 == 0 ? 0.0f : 0.01f;
        const double bell = s * std::sqrt(kFamilyPi) / 2 * (std::erf((double(to) - c) / s) - std::erf((double(from) - c) / s));
        const double exact = bell + base * (double(to) - from);
        return FamilyCase{SingleText(base) + "+exp(-((x-" + SingleText(c) + ")/" + SingleText(s) + ")^2)", from, to, exact, exact, 0};
    });
}

TEST(IntegralFamiliesPropertyTest, LengthsOfSuchCurves) {
    // y = k sqr(x - c) over one unit from c: the slope grows as 1/sqr(x - c) at the bound.
    RunFamily("lengths of k*sqr(x-c)", 701, 12, [](FamilyGenerator& g, int) {
        const float c = g.Single(-3, 3), k = static_cast<float>(g.Scale(0.02, 0.7));
        const auto to = static_cast<float>(c + 1.0);
        const double h = double(k) * k / 4;
        const auto primitive = [&](double u) { return std::sqrt(u * (u + h)) + h * std::log(std::sqrt(u) + std::sqrt(u + h)); };
        const double exact = primitive(double(to) - c) - primitive(0);
        return FamilyCase{FamilyLength(SingleText(k) + "*sqr(x-" + SingleText(c) + ")"), c, to, exact, exact,
                          exact * 1e-4 * std::sqrt(SingleUlp(c) / 1e-7)};
    });
    // y = log(x - c) from just beyond c: the slope's pole lies outside the range.
    RunFamily("lengths of log(x-c) near c", 702, 10, [](FamilyGenerator& g, int) {
        const float c = g.Single(-3, 3);
        const auto from = static_cast<float>(c + g.Scale(1e-4, 1e-1)), to = static_cast<float>(from + g.Uniform(0.5, 3));
        const auto primitive = [&](double x) {
            const double u = x - c;
            return std::sqrt(1 + u * u) - std::asinh(1 / u);
        };
        const double exact = primitive(to) - primitive(from);
        return FamilyCase{FamilyLength("log(x-" + SingleText(c) + ")"), from, to, exact, exact,
                          exact * SingleUlp(c) / (double(from) - c)};
    });
    // y = s x + the sum of k ((x - c)^2)^(1/3) with 1 to 3 cusps inside the range, each in a share of
    // its own (two cusps closer than a fit's scales are another family's): the slope grows as
    // |x - c|^(-1/3) at each. Against Gauss-Legendre sums in double precision with x = c + t^3 beside
    // each cusp, where the integrand is smooth in t.
    RunFamily("lengths of cusps", 705, 24, [](FamilyGenerator& g, int n) {
        const auto [from, to] = RangeAbout(g.Uniform(-3, 3), g.Uniform(1, 6));
        const float s = g.Single(-1, 1);
        std::vector<std::pair<float, float>> cusps;  // (c, k)
        std::string curve = SingleText(s) + "*x";
        double rounding = 0;
        const int count = 1 + n % 3;
        const double share = (double(to) - from) / count;
        for (int i = 0; i < count; ++i) {
            const float c = g.Single(from + (i + 0.2) * share, from + (i + 0.8) * share);
            const auto k = static_cast<float>(SignedScale(g, 0.1, 2));
            cusps.emplace_back(c, k);
            curve += "+" + SingleText(k) + "*((x-" + SingleText(c) + ")^2)^(1/3)";
            // What lies within 64 units of the last place of a cusp is known to a twentieth.
            rounding += 0.1 * std::fabs(k) * std::pow(64 * SingleUlp(c), 2.0 / 3);
        }
        const auto speed = [&](double x) {
            double slope = s;
            for (const auto& [c, k] : cusps) slope += 2.0 / 3 * k * std::copysign(std::cbrt(1 / std::fabs(x - c)), x - c);
            return std::sqrt(1 + slope * slope);
        };
        std::vector<double> edges = {from, to};
        for (const auto& cusp : cusps) edges.push_back(cusp.first);
        std::sort(edges.begin(), edges.end());
        double exact = 0;
        for (size_t j = 0; j + 1 < edges.size(); ++j) {
            const double a = edges[j], b = edges[j + 1], middle = (a + b) / 2;
            if (b <= a) continue;
            // Each half from its end: x = end + (middle - end) t^3, dx = 3 (middle - end) t^2 dt.
            for (const double end : {a, b}) {
                const double span = middle - end;
                exact += std::fabs(GaussLegendre([&](double t) { return speed(end + span * t * t * t) * 3 * t * t; }, 0, 1, 200) * span);
            }
        }
        return FamilyCase{FamilyLength(curve), from, to, exact, exact, rounding};
    });
    // y = s x + the sum of k |x - c| with 6 to 12 corners spread over the range, as the lengths that
    // read undefined: the derivative has no value at each corner, and beside a corner the
    // sum's rounding moves the value by a few units of its last place.
    RunFamily("lengths of 6-12 corners", 706, 60, [](FamilyGenerator& g, int n) {
        const auto from = static_cast<float>(g.Uniform(-5, -3)), to = static_cast<float>(g.Uniform(3, 5));
        return CornersLengthCase(g, from, to, 6 + n % 7, 0.2);
    });
    // y = a cosh(x / a): the length is a sinh(x / a).
    RunFamily("lengths of catenaries", 703, 8, [](FamilyGenerator& g, int) {
        const float a = g.Single(0.3, 3);
        const auto [from, to] = RangeAbout(g.Uniform(-2, 2), g.Uniform(0.5, 4));
        const double exact = a * (std::sinh(to / double(a)) - std::sinh(from / double(a)));
        return FamilyCase{FamilyLength(SingleText(a) + "*cosh(x/" + SingleText(a) + ")"), from, to, exact, exact, 0};
    });
    // y = a sin(k x) over up to 300 periods, against a double-precision Gauss-Legendre sum.
    RunFamily("lengths of sines", 704, 8, [](FamilyGenerator& g, int) {
        const double width = g.Uniform(1, 8), periods = g.Scale(1, 300);
        const auto [from, to] = RangeAbout(g.Uniform(-4, 4), width);
        const float a = g.Single(0.2, 2), k = static_cast<float>(2 * kFamilyPi * periods / width);
        const double nodes[] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683, 0.906179845938664};
        const double weights[] = {0.236926885056189, 0.478628670499366, 0.568888888888889, 0.478628670499366,
                                  0.236926885056189};
        const int pieces = static_cast<int>(periods * 40) + 40;
        const double step = (double(to) - from) / pieces;
        double exact = 0;
        for (int i = 0; i < pieces; ++i) {
            for (int j = 0; j < 5; ++j) {
                const double x = from + (i + 0.5 + nodes[j] / 2) * step;
                const double slope = double(a) * k * std::cos(k * x);
                exact += weights[j] * std::sqrt(1 + slope * slope);
            }
        }
        exact *= step / 2;
        const double argument = double(k) * std::max(std::fabs(from), std::fabs(to));
        return FamilyCase{FamilyLength(SingleText(a) + "*sin(" + SingleText(k) + "*x)"), from, to, exact, exact,
                          (double(to) - from) * a * k * 2 * SingleUlp(argument)};
    });
}

}  // namespace
