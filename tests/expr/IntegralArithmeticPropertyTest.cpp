// Generated integrals where single precision loses the function near a point, from fixed seeds:
// functions finite at a point but written with a reciprocal there (1/x overflows beside it, x/x
// divides 0 by 0 on it, exp(x)-1 rounds to 0), over ranges that put a sample on the point and ranges
// across it, with their lengths; logarithms written through x^2 and x^3 times strong powers at 0
// (x^2 underflows inside the logarithm); powers whose point lies a few floats beyond a bound. Each
// is right, or "undefined" where the README's Limits name it; never a wrong number.
#include "IntegralFamilySupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace integral_families;

// A function finite at t = 0 where it is written with 1/t: its spellings in d (the distance as typed),
// its value and its slope, both taken without the cancellation beside 0.
struct Removable {
    std::vector<std::string> spellings;  // "%" stands for d
    std::function<double(double)> value, slope;
};

std::string Spelled(std::string form, const std::string& d) {
    for (size_t at = form.find('%'); at != std::string::npos; at = form.find('%', at + d.size()))
        form.replace(at, 1, d);
    return form;
}

// x sin x / x, sinh x / x, (e^x - 1)/x, x/x, atan(1/x) (a jump) and exp(-1/x^2) (every derivative 0).
const std::array<Removable, 6>& Removables() {
    static const std::array<Removable, 6> all = {{
        {{"sin(%)*(1/%)", "1/%*sin(%)", "%^(-1)*sin(%)", "%^-1*sin(%)", "sin(%)/%", "(1/%)*sin(%)"},
         [](double t) { return t == 0 ? 1 : std::sin(t) / t; },
         [](double t) { return std::fabs(t) < 1e-3 ? -t / 3 + t * t * t / 30 : (t * std::cos(t) - std::sin(t)) / (t * t); }},
        {{"sinh(%)*(1/%)", "sinh(%)/%", "%^(-1)*sinh(%)"},
         [](double t) { return t == 0 ? 1 : std::sinh(t) / t; },
         [](double t) { return std::fabs(t) < 1e-3 ? t / 3 + t * t * t / 30 : (t * std::cosh(t) - std::sinh(t)) / (t * t); }},
        {{"(exp(%)-1)*(1/%)", "(exp(%)-1)/%", "%^-1*(exp(%)-1)"},
         [](double t) { return t == 0 ? 1 : std::expm1(t) / t; },
         [](double t) {
             return std::fabs(t) < 1e-3 ? 0.5 + t / 3 + t * t / 8 : (t * std::exp(t) - std::expm1(t)) / (t * t);
         }},
        {{"%*(1/%)", "%/%", "%^(-1)*%"}, [](double) { return 1.0; }, [](double) { return 0.0; }},
        {{"atan(1/%)", "atan(%^-1)"},
         [](double t) { return t == 0 ? 0 : std::atan(1 / t); },
         [](double t) { return -1 / (1 + t * t); }},
        {{"exp(-1/%^2)", "exp(-(1/%)^2)"},
         [](double t) { return t == 0 ? 0 : std::exp(-1 / (t * t)); },
         [](double t) { return t == 0 ? 0 : 2 / (t * t * t) * std::exp(-1 / (t * t)); }},
    }};
    return all;
}

// The function among them that single precision computes by cancellation beside its point.
constexpr size_t kCancelling = 2;

// The integral of h over [a, b] with the point c inside or at an end, piece by piece on each side.
double AboutPoint(const std::function<double(double)>& h, double c, double a, double b) {
    double sum = 0;
    if (a < c) sum += GaussLegendre(h, a, std::min(c, b), 400);
    if (c < b) sum += GaussLegendre(h, std::max(c, a), b, 400);
    return sum;
}

// A point c users type: 0 every other case, else a round one.
float RoundPoint(FamilyGenerator& g, int n) {
    if (n % 2 == 0) return 0;
    static constexpr std::array<float, 4> points = {0.5f, -1.25f, 2, 3.1416f};
    return points[static_cast<size_t>(g.Uniform(0, 4)) % points.size()];
}

// The range about c: symmetric (the rule's middle node on the point), c in the middle of a cell of the
// survey's first grid, or anywhere across it.
std::pair<float, float> RangeAboutPoint(FamilyGenerator& g, int n, float c) {
    const double reach = std::round(g.Uniform(1, 12)) / 4;
    switch (n % 3) {
    case 0: return {static_cast<float>(c - reach), static_cast<float>(c + reach)};
    case 1: {
        // 64 cells of 2 reach / 64: c at the middle of the cell k.
        const double cell = 2 * reach / 64, k = std::round(g.Uniform(8, 56));
        return {static_cast<float>(c - (k + 0.5) * cell), static_cast<float>(c + (63.5 - k) * cell)};
    }
    default: return {static_cast<float>(c - g.Uniform(0.1, 3)), static_cast<float>(c + g.Uniform(0.1, 3))};
    }
}

TEST(IntegralArithmeticPropertyTest, ReciprocalsOfAFunctionFiniteAtThePoint) {
    // Each spelling of each function about 0 or a round point, over ranges that sample the point.
    for (size_t base = 0; base < Removables().size(); ++base) {
        const Removable& r = Removables()[base];
        RunFamily(("finite at its point #" + std::to_string(base)).c_str(), 3301 + unsigned(base), 24,
                  [&](FamilyGenerator& g, int n) {
                      const float c = RoundPoint(g, n);
                      const auto [from, to] = RangeAboutPoint(g, n / 2, c);
                      const std::string d = c == 0 ? "x" : "(x-" + SingleText(c) + ")";
                      const auto h = [&](double x) { return r.value(x - double(c)); };
                      const auto m = [&](double x) { return std::fabs(r.value(x - double(c))); };
                      const std::string text = Spelled(r.spellings[size_t(n) % r.spellings.size()], d);
                      FamilyCase cse{text, from, to, AboutPoint(h, c, from, to), AboutPoint(m, c, from, to), 0};
                      // exp(x)-1 steps by the rounding of exp beside the point (README, Limits).
                      cse.inTheLimits = base == kCancelling;
                      return cse;
                  });
    }
}

TEST(IntegralArithmeticPropertyTest, LengthsOfCurvesFiniteAtZero) {
    // The slope the curve analysis differentiates holds 1/x^2: beside 0 it overflows, and where exp(x)-1
    // rounds its slope computes as 1/x.
    for (const size_t base : {0, 1, 2}) {
        const Removable& r = Removables()[base];
        RunFamily(("length finite at 0 #" + std::to_string(base)).c_str(), 3401 + unsigned(base), 12,
                  [&](FamilyGenerator& g, int n) {
                      const auto [from, to] = RangeAboutPoint(g, n, 0);
                      const auto h = [&](double x) { return std::sqrt(1 + r.slope(x) * r.slope(x)); };
                      const double exact = AboutPoint(h, 0, from, to);
                      const std::string text = Spelled(r.spellings[size_t(n) % r.spellings.size()], "x");
                      // The slope of (exp(x)-1)/x computes by cancellation, which single precision rounds
                      // beside 0 (README, Limits).
                      FamilyCase cse{FamilyLength(text), from, to, exact, exact, base == kCancelling ? 1e-4 * exact : 0};
                      cse.inTheLimits = base == kCancelling;
                      return cse;
                  });
    }
}

TEST(IntegralArithmeticPropertyTest, LogarithmsThroughASquareOrACubeTimesAPower) {
    // x^-q log(x^2) and its kin from 0: single precision rounds x^2 among the subnormals, then to 0,
    // within 1e-19 of 0 (x^3 within 1e-13): a number from samples it rounds there would be wrong. A
    // power of 0.8 or more may read "undefined" (README, Limits), weaker ones give their value.
    RunFamily("x^-q log(x^2) at 0", 3501, 96, [](FamilyGenerator& g, int n) {
        const double q = std::round(g.Uniform(0.5, 0.95) * 100) / 100;
        const float b = n % 2 == 0 ? static_cast<float>(std::round(g.Uniform(1, 20)) / 4) : g.Single(0.05, 5);
        char p[16], half[16];
        std::snprintf(p, sizeof p, "%.2f", q);
        std::snprintf(half, sizeof half, "%.3f", q / 2);
        const std::string power = p;
        // Each spelling and its multiple of the integral of x^-q log x.
        const std::array<std::pair<std::string, double>, 5> spellings = {{
            {"x^(-" + power + ")*log(x^2)", 2}, {"log(x^2)/x^" + power, 2}, {"x^(-" + power + ")*log(x^3)", 3},
            {"(x^2)^(-" + std::string(half) + ")*log(x^2)", 2}, {"log(x^2)*x^(-" + power + ")/2", 1},
        }};
        const auto& [text, factor] = spellings[size_t(n) % spellings.size()];
        const double exact = factor * LogPower(q, b);
        const double magnitude = b <= 1 ? std::fabs(exact) : factor * (std::fabs(LogPower(q, 1)) + LogPower(q, b) - LogPower(q, 1));
        FamilyCase c{text, 0, b, exact, magnitude, 0};
        c.inTheLimits = q >= 0.8;
        return c;
    });
}

TEST(IntegralArithmeticPropertyTest, PowersAFewFloatsBeyondABound) {
    // |x-c|^-q, q 0.5 to 0.95, the point one to three hundred floats beyond the lower or the upper bound.
    RunFamily("|x-c|^-q beyond a bound", 3601, 240, [](FamilyGenerator& g, int n) {
        const float c = static_cast<float>(SignedScale(g, 0.3, 1000));
        const float q = g.Single(0.5, 0.95);
        static constexpr std::array<int, 8> floats = {1, 3, 5, 8, 10, 20, 64, 300};
        const int beyond = floats[size_t(n) % floats.size()];
        const bool lower = n % 2 == 0;
        float bound = c;
        for (int k = 0; k < beyond; ++k) bound = std::nextafter(bound, lower ? HUGE_VALF : -HUGE_VALF);
        const double width = g.Scale(300, 1e6) * SingleUlp(c);
        const auto far = static_cast<float>(lower ? bound + width : bound - width);
        const double near = std::fabs(double(bound) - c), farther = std::fabs(double(far) - c);
        const double exact = (std::pow(farther, 1 - double(q)) - std::pow(near, 1 - double(q))) / (1 - double(q));
        // A point a few floats beyond: the rule's nodes beside it share floats, and their part is measured
        // on every float, within a thousandth (README, Limits).
        FamilyCase cse{"abs(x-" + SingleText(c) + ")^(-" + SingleText(q) + ")", lower ? bound : far,
                       lower ? far : bound, exact, exact, beyond <= 8 ? 1e-3 * exact : 0};
        // A point within a few floats of a bound, and a power near 1/d, may read "undefined" (README, Limits).
        cse.inTheLimits = beyond <= 4 || q >= 0.95f;
        return cse;
    });
}

}  // namespace
