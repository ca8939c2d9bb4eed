// Generated integrals written in equivalent ways, from fixed seeds: a power at a bound or inside as
// x^(-q), 1/x^q, (1/x)^q and k/x^q, at points users type and at arbitrary ones, a reciprocal under a
// root, logarithms of powers and reciprocals, a logarithm times a power both ways, and sqr(sqr(x))
// beside x^0.25, each times a smooth factor. Every spelling must give the same verdict and, with a
// value, a number within 1e-3 of the integral of |f| (the promise of a number), with both orders of
// the bounds. The integral samples the arithmetic as it is: a divisor that is not 0 divides, a
// logarithm of a positive argument is taken, so every spelling has values as near the point.
#include "IntegralFamilySupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace integral_families;

// One integral in several spellings, its exact value and the integral of its magnitude.
struct Spellings {
    std::vector<std::string> texts;
    float from, to;
    double exact, magnitude;
};

// The integral over [0, reach] of d^-q g(d), in s = d^(1-q) where it is smooth.
double PowerTimes(double q, double reach, const std::function<double(double)>& g) {
    const double e = 1 - q;
    return GaussLegendre([&](double s) { return g(std::pow(s, 1 / e)); }, 0, std::pow(reach, e), 400) / e;
}

void CheckSpellings(const Spellings& c, int& differing) {
    std::vector<float> values;
    for (const std::string& text : c.texts) {
        const float value = Integration::Integrate(c.from, c.to, text, 1, {});
        const float back = Integration::Integrate(c.to, c.from, text, 1, {});
        EXPECT_EQ(back, value == Integration::kUndefined ? value : -value) << text;
        values.push_back(value);
        if (value == Integration::kUndefined) {
            ADD_FAILURE() << text << " from " << c.from << " to " << c.to << " has the value " << c.exact;
            continue;
        }
        EXPECT_NEAR(value, c.exact, 1e-3 * c.magnitude) << text << " from " << c.from << " to " << c.to;
    }
    for (const float value : values)
        if ((value == Integration::kUndefined) != (values.front() == Integration::kUndefined)) ++differing;
}

void RunSpellings(const char* name, unsigned seed, int count, const std::function<Spellings(FamilyGenerator&, int)>& make) {
    FamilyGenerator g(seed);
    int differing = 0;
    for (int n = 0; n < count; ++n) CheckSpellings(make(g, n), differing);
    EXPECT_EQ(differing, 0) << name << ": spellings with another verdict than the first";
}

// A smooth factor: its text and its value.
struct Factor {
    std::string text;
    std::function<double(double)> value;
};

Factor SmoothFactor(FamilyGenerator& g, int n) {
    const float w = g.Single(1, 4), v = w / 4;
    switch (n % 4) {
    case 0: return {"1", [](double) { return 1.0; }};
    case 1: return {"sin(" + SingleText(w) + "*x)", [w](double x) { return std::sin(double(w) * x); }};
    case 2: return {"cos(" + SingleText(w) + "*x)", [w](double x) { return std::cos(double(w) * x); }};
    default: return {"exp(" + SingleText(v) + "*x)", [v](double x) { return std::exp(double(v) * x); }};
    }
}

// The integral over [0, reach] of log(d) g(d) (of |log(d)| g(d) for the magnitude), in s with
// d = reach s^6, where it is smooth.
double LogTimes(double reach, const std::function<double(double)>& g, bool magnitude) {
    return GaussLegendre([&](double s) {
        const double s5 = std::pow(s, 5), log = std::log(reach) + 6 * std::log(s);
        return 6 * reach * s5 * (magnitude ? std::fabs(log) : log) * g(reach * s5 * s);
    }, 0, 1, 400);
}

// A point as users type it (a whole number, a half or a quarter, where a sample can fall on the point)
// every other case, else an arbitrary one.
float TypedOrArbitrary(FamilyGenerator& g, int n, double lowest, double highest) {
    if (n % 2 == 1) return g.Single(lowest, highest);
    return static_cast<float>(std::round(g.Uniform(lowest, highest) * 4) / 4);
}

// The reach of a range from its point: a round one every other pair of cases, else an arbitrary one.
float Reach(FamilyGenerator& g, int n) {
    return n % 4 < 2 ? static_cast<float>(std::round(g.Uniform(1, 8)) / 4) : static_cast<float>(g.Scale(0.05, 2));
}

// The texts with the factor appended where it is not 1.
std::vector<std::string> Times(std::vector<std::string> texts, const Factor& f) {
    if (f.text != "1")
        for (std::string& text : texts) text = "(" + text + ")*" + f.text;
    return texts;
}

// The integral over [from, to] of h(|x-c|) g(x) and of its magnitude, from c outwards by each side's
// reach (the side integral's last argument: the magnitude's).
using SideIntegral = std::function<double(double reach, const std::function<double(double)>& g, bool magnitude)>;
std::pair<double, double> AboutThePoint(double c, double from, double to, const Factor& f, const SideIntegral& side) {
    double exact = 0, magnitude = 0;
    for (const double sign : {-1.0, 1.0}) {
        const double reach = sign > 0 ? to - c : c - from;
        if (reach <= 0) continue;
        exact += side(reach, [&](double d) { return f.value(c + sign * d); }, false);
        magnitude += side(reach, [&](double d) { return std::fabs(f.value(c + sign * d)); }, true);
    }
    return {exact, magnitude};
}

TEST(IntegralSpellingsPropertyTest, PowersInADivisorAtTypedAndArbitraryPoints) {
    // |x-c|^-q about c inside, or (x-c)^-q from c: as a power, a divisor and a reciprocal's power.
    RunSpellings("f/|x-c|^q", 876, 64, [](FamilyGenerator& g, int n) {
        const float c = TypedOrArbitrary(g, n, -3, 3);
        const float q = n % 2 == 0 ? static_cast<float>(std::round(g.Uniform(0.3, 0.9) * 20) / 20) : g.Single(0.3, 0.9);
        const bool atBound = n % 8 >= 4;
        const auto from = atBound ? c : static_cast<float>(c - Reach(g, n)), to = static_cast<float>(c + Reach(g, n));
        const Factor f = SmoothFactor(g, n / 2);
        const auto [exact, magnitude] = AboutThePoint(c, from, to, f, [q](double reach, const auto& h, bool) {
            return PowerTimes(q, reach, h);
        });
        const std::string d = atBound ? "(x-" + SingleText(c) + ")" : "abs(x-" + SingleText(c) + ")";
        const std::string r = atBound ? "(1/(x-" + SingleText(c) + "))" : "abs(1/(x-" + SingleText(c) + "))";
        std::vector<std::string> texts{d + "^(-" + SingleText(q) + ")", "1/" + d + "^" + SingleText(q),
                                       "(1/" + d + ")^" + SingleText(q), r + "^" + SingleText(q)};
        if (q == 0.5f) texts.insert(texts.end(), {"1/sqr(" + d + ")", "sqr(1/" + d + ")"});
        return Spellings{Times(texts, f), from, to, exact, magnitude};
    });
}

TEST(IntegralSpellingsPropertyTest, LogarithmsOfPowersAndReciprocals) {
    // log|x-c| about c inside, or log(x-c) from c: of the distance, its square, its cube and its reciprocal.
    RunSpellings("f log|x-c|", 877, 64, [](FamilyGenerator& g, int n) {
        const float c = TypedOrArbitrary(g, n, -3, 3);
        const bool atBound = n % 8 >= 4;
        const auto from = atBound ? c : static_cast<float>(c - Reach(g, n)), to = static_cast<float>(c + Reach(g, n));
        const Factor f = SmoothFactor(g, n / 2);
        const auto [exact, magnitude] = AboutThePoint(c, from, to, f, [](double reach, const auto& h, bool magnitude) {
            return LogTimes(reach, h, magnitude);
        });
        const std::string d = atBound ? "(x-" + SingleText(c) + ")" : "abs(x-" + SingleText(c) + ")";
        const std::string texts[] = {"log(" + d + ")", "log((x-" + SingleText(c) + ")^2)/2", "-log(1/" + d + ")",
                                     "log(" + d + "^3)/3", "0.5*log(" + d + "*" + d + ")"};
        return Spellings{Times({std::begin(texts), std::end(texts)}, f), from, to, exact, magnitude};
    });
}

TEST(IntegralSpellingsPropertyTest, SpellingsOfOneFunctionGiveItsIntegral) {
    // Round data as users type it, each the same function as another spelling that had its value.
    struct Row {
        const char* text;
        float from, to;
        double exact;
    };
    const Row rows[] = {
        {"1/abs(x-1)^0.85", 0, 2, 2 / 0.15},
        {"1/abs(x-0.5)^0.8", 0, 1, 2 * std::pow(0.5, 0.2) / 0.2},
        {"1/(x-1.5)^0.9", 1.5f, 2.5f, 10},
        {"sqr(1/x)", 0, 4, 4},
        {"(1/x)^0.5", 0, 1, 2},
        {"log(x^2)", -1, 1, -4},
        {"log(1/x)", 0, 1, 1},
        {"x*log(x^2)", 0, 1, -0.5},
    };
    for (const Row& row : rows) {
        const float value = Integration::Integrate(row.from, row.to, row.text, 1, {});
        EXPECT_NEAR(value, row.exact, 1e-5 * std::fabs(row.exact)) << row.text;
    }
    // cos(x)/abs(x-1)^0.85 from 0.5 to 1.5 has the value its other spelling gives.
    const float typed = Integration::Integrate(0.5f, 1.5f, "cos(x)/abs(x-1)^0.85", 1, {});
    const float other = Integration::Integrate(0.5f, 1.5f, "abs(x-1)^(-0.85)*cos(x)", 1, {});
    EXPECT_NEAR(typed, 6.43662306, 1e-5 * 6.43662306);
    EXPECT_NEAR(typed, other, 1e-5 * 6.43662306);
}

TEST(IntegralSpellingsPropertyTest, PowersAtABoundAndInside) {
    // x^(-q) beside 1/x^q, and k*x^(-q) beside k/x^q, from 0 or up to it, q up to 0.94: the part
    // nearer to 0 than the floats reach holds up to a few per cent of the integral.
    RunSpellings("x^-q at 0", 871, 48, [](FamilyGenerator& g, int n) {
        const float q = g.Single(0.5, 0.94), b = g.Single(0.05, 3), k = g.Single(0.2, 5);
        const std::string power = SingleText(q);
        const bool scaled = n % 2 == 1, below = n % 4 >= 2;
        const double exact = (scaled ? double(k) : 1.0) * std::pow(double(b), 1.0 - q) / (1.0 - q);
        const std::string x = below ? "(-x)" : "x";
        Spellings c{{x + "^(-" + power + ")", "1/" + x + "^" + power}, below ? -b : 0.0f, below ? 0.0f : b, exact, exact};
        if (scaled) c.texts = {SingleText(k) + "*" + x + "^(-" + power + ")", SingleText(k) + "/" + x + "^" + power};
        return c;
    });
    // abs(x-c)^(-q)*f beside f/abs(x-c)^q about c inside the range, f 1, a sine, a cosine or an
    // exponential.
    RunSpellings("f/|x-c|^q inside", 872, 48, [](FamilyGenerator& g, int n) {
        const float q = g.Single(0.5, 0.94), c = g.Single(-3, 3);
        const auto from = static_cast<float>(c - g.Scale(0.05, 2)), to = static_cast<float>(c + g.Scale(0.05, 2));
        const Factor f = SmoothFactor(g, n);
        double exact = 0, magnitude = 0;
        for (const double side : {-1.0, 1.0}) {
            const double reach = side > 0 ? double(to) - c : c - double(from);
            exact += PowerTimes(q, reach, [&](double d) { return f.value(c + side * d); });
            magnitude += PowerTimes(q, reach, [&](double d) { return std::fabs(f.value(c + side * d)); });
        }
        const std::string d = "abs(x-" + SingleText(c) + ")";
        return Spellings{{d + "^(-" + SingleText(q) + ")*" + f.text, f.text + "/" + d + "^" + SingleText(q)}, from, to,
                         exact, magnitude};
    });
}

TEST(IntegralSpellingsPropertyTest, LogarithmsTimesPowers) {
    // x^(-q)*log(x) beside log(x)/x^q from 0 to b <= 1, times an exponential or not, q up to 0.85
    // (README, Limits: stronger ones may read "undefined").
    RunSpellings("x^-q log x at 0", 873, 40, [](FamilyGenerator& g, int n) {
        const float q = g.Single(0.2, 0.85), b = g.Single(0.05, 1), w = g.Single(0.5, 2);
        const bool times = n % 2 == 1;
        // exp(w x) as its series: the integral of x^(m-q) log x for each power m.
        double exact = 0, term = 1;
        for (int m = 0; m < (times ? 40 : 1); ++m, term *= double(w) / m) exact += term * LogPower(q - m, b);
        const std::string power = SingleText(q), factor = times ? "*exp(" + SingleText(w) + "*x)" : "";
        return Spellings{{"x^(-" + power + ")*log(x)" + factor, "log(x)/x^" + power + factor}, 0.0f, b, exact,
                         std::fabs(exact)};
    });
    // log|x-c| times |x-c|^-q about c inside, both ways.
    RunSpellings("|x-c|^-q log|x-c| inside", 874, 24, [](FamilyGenerator& g, int) {
        const float q = g.Single(0.2, 0.85), c = g.Single(-3, 3);
        const auto from = static_cast<float>(c - g.Scale(0.05, 1)), to = static_cast<float>(c + g.Scale(0.05, 1));
        const double exact = LogPower(q, double(to) - c) + LogPower(q, c - double(from));
        const std::string d = "abs(x-" + SingleText(c) + ")";
        return Spellings{{"log(" + d + ")*" + d + "^(-" + SingleText(q) + ")", "log(" + d + ")/" + d + "^" + SingleText(q)},
                         from, to, exact, std::fabs(exact)};
    });
}

TEST(IntegralSpellingsPropertyTest, RootsAtABound) {
    // sqr(sqr(x)) beside x^0.25 from 0, times a smooth factor.
    RunSpellings("x^0.25 at 0", 875, 24, [](FamilyGenerator& g, int n) {
        const float b = g.Single(0.05, 3);
        const Factor f = SmoothFactor(g, n);
        const double exact = PowerTimes(-0.25, b, f.value);
        const double magnitude = PowerTimes(-0.25, b, [&](double x) { return std::fabs(f.value(x)); });
        return Spellings{{"sqr(sqr(x))*" + f.text, "x^0.25*" + f.text}, 0.0f, b, exact, magnitude};
    });
}

}  // namespace
