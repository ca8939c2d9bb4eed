// Generated integrals, arc lengths and derivatives of constant powers against the closed forms
// computed here, from a fixed seed and count: polynomials, exponentials, sines, lengths of lines
// and parabolas, arcs and sectors of circles in polar form, staircases, and x^c for exponents of
// numbers; each integral also with its bounds exchanged. Poles beside large smooth parts and
// stretches without a value inside the range leave no value.
#include "expr/Integration.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int kCasesPerForm = 40;
constexpr double kRelativeAccuracy = 1e-5;
const double kHalfTurn = std::acos(-1.0);

// A number of the generator with two decimals, as text (in parentheses when negative) and as the
// single-precision value the text stands for.
struct Decimal {
    std::string text;
    double value;
};

class ClosedFormGenerator {
public:
    explicit ClosedFormGenerator(unsigned seed) : rng_(seed) {}

    Decimal Number(double lowest, double highest) {
        const auto hundredths = static_cast<long>(std::lround(Uniform(lowest, highest) * 100));
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(std::labs(hundredths)) / 100);
        const double value = static_cast<float>(std::stod(digits));
        if (hundredths < 0) return {"(-" + std::string(digits) + ")", -value};
        return {digits, value};
    }
    // A number away from 0 by at least the margin, of either sign.
    Decimal NonZero(double bound, double margin) {
        const Decimal d = Number(margin, bound);
        if (rng_() % 2) return {"(-" + d.text + ")", -d.value};
        return d;
    }
    float Bound(double lowest, double highest) { return static_cast<float>(Uniform(lowest, highest)); }
    int Whole(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng_); }

private:
    double Uniform(double lowest, double highest) { return std::uniform_real_distribution<double>(lowest, highest)(rng_); }
    std::mt19937 rng_;
};

double Integral(float from, float to, const std::string& text, int kind) {
    return Integration::Integrate(from, to, text, kind, {});
}

// The integral against its closed form, within the accuracy of the integral of the magnitude; with
// the bounds exchanged, the same value negated.
void ExpectIntegral(float from, float to, const std::string& text, int kind, double exact, double magnitude) {
    const float value = Integration::Integrate(from, to, text, kind, {});
    ASSERT_NE(value, Integration::kUndefined) << text << " from " << from << " to " << to;
    EXPECT_NEAR(value, exact, kRelativeAccuracy * magnitude + 1e-6) << text << " from " << from << " to " << to;
    EXPECT_EQ(Integration::Integrate(to, from, text, kind, {}), -value) << text << " from " << to << " to " << from;
}

// No value, whichever bound comes first.
void ExpectNoValue(float from, float to, const std::string& text) {
    EXPECT_EQ(Integral(from, to, text, 1), Integration::kUndefined) << text << " from " << from << " to " << to;
    EXPECT_EQ(Integral(to, from, text, 1), Integration::kUndefined) << text << " from " << to << " to " << from;
}

// A number as text in parentheses, to nine digits.
std::string Text(double x) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "(%.9g)", x);
    return digits;
}

// The length integrand the analysis builds for y = f(x), or for r = f(a) in polar form.
std::string LengthIntegrand(const std::string& f, bool polar) {
    const std::string slope = polish_test::DerivativeText(f, polar ? "a" : "x");
    return polar ? "sqr((" + f + ")^2+(" + slope + ")^2)" : "sqr((" + slope + ")^2+1)";
}

TEST(ClosedFormPropertyTest, PolynomialIntegrals) {
    ClosedFormGenerator g(11);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const float a = g.Bound(-3, 3), b = g.Bound(-3, 3);
        const int degree = g.Whole(0, 5);
        std::string text = "0";
        double exact = 0, magnitude = 0;
        for (int k = 0; k <= degree; ++k) {
            const Decimal c = g.Number(-3, 3);
            text += "+" + c.text + "*x^" + std::to_string(k);
            const auto power = [k](double t) { return std::pow(t, k + 1) / (k + 1); };
            const auto absolute = [k](double t) { return std::copysign(std::pow(std::fabs(t), k + 1) / (k + 1), t); };
            exact += c.value * (power(b) - power(a));
            magnitude += std::fabs(c.value) * std::fabs(absolute(b) - absolute(a));
        }
        ExpectIntegral(a, b, text, 1, exact, magnitude);
    }
}

TEST(ClosedFormPropertyTest, ExponentialAndSineIntegrals) {
    ClosedFormGenerator g(12);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const float a = g.Bound(-3, 3), b = g.Bound(-3, 3);
        const Decimal p = g.NonZero(2, 0.1), q = g.NonZero(2, 0.1), s = g.Number(-3, 3);
        const double exact = p.value / q.value * (std::exp(q.value * b) - std::exp(q.value * a));
        ExpectIntegral(a, b, p.text + "*exp(" + q.text + "*x)", 1, exact, std::fabs(exact));
        const double sine = -p.value / q.value * (std::cos(q.value * b + s.value) - std::cos(q.value * a + s.value));
        ExpectIntegral(a, b, p.text + "*sin(" + q.text + "*x+" + s.text + ")", 1, sine,
                       std::fabs(p.value) * std::fabs(double(b) - a));
    }
}

TEST(ClosedFormPropertyTest, LengthsOfLinesAndParabolas) {
    ClosedFormGenerator g(13);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const float a = g.Bound(-3, 3), b = g.Bound(-3, 3);
        const Decimal m = g.Number(-4, 4), c = g.Number(-2, 2), k = g.NonZero(2, 0.05);
        const double line = std::sqrt(1 + m.value * m.value) * (double(b) - a);
        ExpectIntegral(a, b, LengthIntegrand(m.text + "*x+" + c.text, false), 1, line, std::fabs(line));
        const auto primitive = [&](double x) {
            const double t = 2 * k.value * x;
            return (t * std::sqrt(1 + t * t) + std::asinh(t)) / (4 * k.value);
        };
        const double parabola = primitive(b) - primitive(a);
        ExpectIntegral(a, b, LengthIntegrand(k.text + "*x^2+" + c.text, false), 1, parabola, std::fabs(parabola));
    }
}

// y = k (x - h)^2 with its vertex inside the range and k up to 600: the length integrand turns
// sharply at the vertex, where the Gauss and Kronrod estimates agree on a wrong value.
TEST(ClosedFormPropertyTest, LengthsOfSteepParabolasAcrossTheirVertex) {
    ClosedFormGenerator g(16);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal k = g.NonZero(600, 0.5), h = g.Number(-4, 4);
        const float a = static_cast<float>(h.value - g.Bound(0.05, 4)), b = static_cast<float>(h.value + g.Bound(0.05, 4));
        const auto primitive = [&](double x) {
            const double t = 2 * k.value * (x - h.value);
            return (t * std::sqrt(1 + t * t) + std::asinh(t)) / (4 * k.value);
        };
        const double length = primitive(b) - primitive(a);
        ExpectIntegral(a, b, LengthIntegrand(k.text + "*(x-" + h.text + ")^2", false), 1, length, std::fabs(length));
    }
}

// The length of y = c3 x^3 + c2 x^2 + c1 x against a double-precision Gauss-Legendre sum over many
// pieces, with turns of the integrand where the slope is 0 inside the range.
TEST(ClosedFormPropertyTest, LengthsOfCubics) {
    ClosedFormGenerator g(17);
    const std::array<double, 5> nodes = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                         0.906179845938664};
    const std::array<double, 5> weights = {0.236926885056189, 0.478628670499366, 0.568888888888889,
                                           0.478628670499366, 0.236926885056189};
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal c3 = g.NonZero(40, 0.5), c2 = g.Number(-40, 40), c1 = g.Number(-40, 40);
        const float a = g.Bound(-3, 0), b = g.Bound(0.1, 3);
        const auto integrand = [&](double x) {
            const double slope = 3 * c3.value * x * x + 2 * c2.value * x + c1.value;
            return std::sqrt(1 + slope * slope);
        };
        constexpr int kPieces = 20000;
        const double width = (double(b) - a) / kPieces;
        double length = 0;
        for (int i = 0; i < kPieces; ++i) {
            const double centre = a + (i + 0.5) * width;
            for (size_t j = 0; j < nodes.size(); ++j) length += weights[j] * integrand(centre + nodes[j] * width / 2);
        }
        length *= width / 2;
        const std::string cubic = c3.text + "*x^3+" + c2.text + "*x^2+" + c1.text + "*x";
        ExpectIntegral(a, b, LengthIntegrand(cubic, false), 1, length, length);
    }
}

// log|x - c| and the sign (x - c)/|x - c| fail in a window around c that the evaluator's thresholds
// make; the integral passes over it, wherever the nodes fall.
TEST(ClosedFormPropertyTest, IntegrableInteriorSingularities) {
    ClosedFormGenerator g(18);
    const auto primitive = [](double u) { return u == 0 ? 0 : u * std::log(std::fabs(u)) - u; };
    // The integral of |log t| from 0 to u >= 0.
    const auto magnitude = [](double u) { return u <= 1 ? u - u * std::log(u) : u * std::log(u) - u + 2; };
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal c = g.Number(-3, 3);
        const float a = static_cast<float>(c.value - g.Bound(0.01, 3)), b = static_cast<float>(c.value + g.Bound(0.01, 3));
        const double below = double(a) - c.value, above = double(b) - c.value;
        ExpectIntegral(a, b, "log(abs(x-" + c.text + "))", 1, primitive(above) - primitive(below),
                       magnitude(above) + magnitude(-below));
        ExpectIntegral(a, b, "(x-" + c.text + ")/abs(x-" + c.text + ")", 1, above + below, above - below);
        ExpectIntegral(b, a, "(x-" + c.text + ")/abs(x-" + c.text + ")", 1, -(above + below), above - below);
    }
}

// A pole inside the range, odd or even, in the middle of the range or off it: no value.
TEST(ClosedFormPropertyTest, PolesLeaveNoValue) {
    ClosedFormGenerator g(19);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal c = g.Number(-3, 3);
        const double w = g.Bound(0.1, 3);
        const bool symmetric = n % 2 == 0;
        const float a = static_cast<float>(c.value - w), b = static_cast<float>(c.value + (symmetric ? w : g.Bound(0.1, 3)));
        const std::string u = "(x-" + c.text + ")";
        for (const std::string& pole : {"1/" + u, "1/" + u + "^2", "3/" + u + "+" + u, "2+1/(" + u + "^3)",
                                        "tan(" + u + "+1.5707963)", "1/sin(" + u + ")"}) {
            ExpectNoValue(a, b, pole);
        }
    }
}

// Poles, odd and even, beside a smooth part of 10 to 10^4 that dwarfs what the pole adds near the
// nodes: whether the pole is integrable is judged about it alone.
TEST(ClosedFormPropertyTest, PolesBesideLargeSmoothPartsLeaveNoValue) {
    ClosedFormGenerator g(21);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal c = g.Number(-3, 3);
        const std::string size = Text(std::pow(10.0, g.Bound(1, 4)));
        const float a = static_cast<float>(c.value - g.Bound(0.1, 6)), b = static_cast<float>(c.value + g.Bound(0.1, 6));
        const std::string u = "(x-" + c.text + ")";
        for (const std::string& f : {size + "+1/" + u, size + "*x^2-1/" + u, size + "*cos(x)+1/" + u + "^2",
                                     size + "-2/" + u + "^3", size + "*exp(x/3)+1/" + u}) {
            ExpectNoValue(a, b, f);
        }
    }
}

// Stretches without a value inside the range, 1e-6 to 0.1 wide: where the integrand's root or
// logarithm turns at their edges, however narrow; where it stays smooth beside them (the square of a
// root), from the grid's spacing up.
TEST(ClosedFormPropertyTest, InteriorStretchesWithoutAValueLeaveNoValue) {
    ClosedFormGenerator g(22);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const double c = g.Bound(-3, 3), half = std::pow(10.0, g.Bound(-6, -1)) / 2;
        const float a = static_cast<float>(c - g.Bound(0.2, 4)), b = static_cast<float>(c + g.Bound(0.2, 4));
        const std::string u = "(x-" + Text(c) + ")";
        for (const std::string& f : {"sqr(abs" + u + "-" + Text(half) + ")", "log(abs" + u + "-" + Text(half) + ")",
                                     "sqr(" + u + "^2-" + Text(half * half) + ")", "1/sqr(abs" + u + "-" + Text(half) + ")"}) {
            ExpectNoValue(a, b, f);
        }
        if (2 * half > (double(b) - a) / 64) ExpectNoValue(a, b, "sqr(" + u + "^2-" + Text(half * half) + ")^2");
    }
}

// y = int(p x + q), a staircase, against the sum of its steps: exchanged bounds, steps falling
// symmetrically about a piece's middle. It may read undefined, never a wrong number.
TEST(ClosedFormPropertyTest, Staircases) {
    ClosedFormGenerator g(23);
    // The integral of floor from 0 to u.
    const auto steps = [](double u) {
        const double k = std::floor(u);
        return k * (k - 1) / 2 + k * (u - k);
    };
    int defined = 0;
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal p = g.NonZero(5, 0.2), q = g.Number(-2, 2);
        const float a = g.Bound(-3, 0), b = g.Bound(0.1, 3);
        const std::string f = "int(" + p.text + "*x+" + q.text + ")";
        const double exact = (steps(p.value * b + q.value) - steps(p.value * a + q.value)) / p.value;
        const double largest = std::max(std::fabs(p.value * a + q.value), std::fabs(p.value * b + q.value)) + 1;
        const float value = Integral(a, b, f, 1);
        EXPECT_EQ(Integral(b, a, f, 1), value == Integration::kUndefined ? value : -value) << f;
        if (value == Integration::kUndefined) continue;
        ++defined;
        EXPECT_NEAR(value, exact, 1e-5 * largest * (double(b) - a) + 1e-6) << f << " from " << a << " to " << b;
    }
    EXPECT_GE(defined, kCasesPerForm * 3 / 4);
}

// A stretch without a value at either end, however short, leaves no value; the window the
// evaluator's log threshold makes at a zero of its argument does not.
TEST(ClosedFormPropertyTest, ShortStretchesWithoutAValueAtTheEnds) {
    ClosedFormGenerator g(20);
    const auto text = Text;
    for (int n = 0; n < kCasesPerForm; ++n) {
        const float a = g.Bound(-4, 2), b = a + g.Bound(0.5, 2);
        const double s = std::pow(10.0, -g.Bound(2, 4.5));
        const float lowEdge = static_cast<float>(a + s), highEdge = static_cast<float>(b - s);
        for (const std::string& stretch : {"sqr(x-" + text(lowEdge) + ")", "log(x-" + text(lowEdge) + ")",
                                           "sqr(" + text(highEdge) + "-x)", "log(" + text(highEdge) + "-x)"}) {
            EXPECT_EQ(Integral(a, b, stretch, 1), Integration::kUndefined) << stretch << " from " << a << " to " << b;
            EXPECT_EQ(Integral(b, a, stretch, 1), Integration::kUndefined) << stretch << " from " << b << " to " << a;
        }
        const double span = double(b) - a;
        const double logIntegral = span * std::log(span) - span;
        const double logMagnitude = span <= 1 ? -logIntegral : logIntegral + 2;
        ExpectIntegral(a, b, "log(x-" + text(a) + ")", 1, logIntegral, logMagnitude);
        ExpectIntegral(a, b, "log(" + text(b) + "-x)", 1, logIntegral, logMagnitude);
        ExpectIntegral(a, b, "sqr(x-" + text(a) + ")", 1, 2 * std::pow(span, 1.5) / 3, 2 * std::pow(span, 1.5) / 3);
    }
}

// A circle about the pole (r = R) and one through it (r = 2R cos a): arcs R·Δa and 2R·Δa, the
// sectors' areas R²·Δa/2 and R²·(Δa + (sin 2b - sin 2a)/2).
TEST(ClosedFormPropertyTest, ArcsAndSectorsOfCirclesInPolarForm) {
    ClosedFormGenerator g(14);
    for (int n = 0; n < kCasesPerForm; ++n) {
        const Decimal radius = g.Number(0.2, 5);
        const float a = g.Bound(-6, 6), b = g.Bound(-6, 6);
        const double turn = double(b) - a;
        const double R = radius.value;
        ExpectIntegral(a, b, LengthIntegrand(radius.text, true), 2, R * turn, std::fabs(R * turn));
        ExpectIntegral(a, b, "0.5*(" + radius.text + ")^2", 2, R * R * turn / 2, std::fabs(R * R * turn / 2));
        const float c = g.Bound(-1.5, 1.5), d = g.Bound(-1.5, 1.5);
        const std::string through = "2*" + radius.text + "*cos(a)";
        const double span = double(d) - c;
        ExpectIntegral(c, d, LengthIntegrand(through, true), 2, 2 * R * span, std::fabs(2 * R * span));
        const double sector = R * R * (span + (std::sin(2.0 * d) - std::sin(2.0 * c)) / 2);
        ExpectIntegral(c, d, "0.5*(" + through + ")^2", 2, sector, std::fabs(sector));
    }
    EXPECT_NEAR(Integral(0, static_cast<float>(2 * kHalfTurn), LengthIntegrand("3", true), 2), 6 * kHalfTurn, 1e-5);
}

// x^c for c a whole number, a negated number, a quotient or a negated quotient: the first and the
// second derivative texts give c·x^(c-1) and c·(c-1)·x^(c-2), for x < 0 too where c is whole.
TEST(ClosedFormPropertyTest, DerivativesOfConstantPowers) {
    ClosedFormGenerator g(15);
    for (int n = 0; n < 4 * kCasesPerForm; ++n) {
        const int p = g.Whole(1, 7), q = g.Whole(1, 5);
        std::string exponent;
        double c = 0;
        switch (n % 4) {
        case 0: exponent = std::to_string(p), c = p; break;
        case 1: exponent = "-" + std::to_string(p), c = -p; break;
        case 2: exponent = "(" + std::to_string(p) + "/" + std::to_string(q) + ")", c = float(p) / float(q); break;
        default: exponent = "(-" + std::to_string(p) + "/" + std::to_string(q) + ")", c = -(float(p) / float(q)); break;
        }
        const bool whole = c == std::floor(c);
        float x = g.Bound(0.2, 3);
        if (whole && g.Whole(0, 1)) x = -x;
        const std::string power = "x^" + exponent;
        const std::string first = polish_test::DerivativeText(power, "x");
        const std::string second = polish_test::DerivativeText(first, "x");
        VariableTable vars;
        vars.Add("x", x);
        const double slope = c * std::pow(double(x), c - 1), bend = c * (c - 1) * std::pow(double(x), c - 2);
        const std::optional<float> firstValue = polish_test::Evaluate(first, vars);
        const std::optional<float> secondValue = polish_test::Evaluate(second, vars);
        ASSERT_TRUE(firstValue.has_value()) << power << " -> " << first << " at " << x;
        EXPECT_NEAR(*firstValue, slope, 1e-5 * std::max(1.0, std::fabs(slope))) << power << " -> " << first << " at " << x;
        if (bend == 0) continue;  // x^1 has the second derivative 0·x^-1: no value at 0, none needed
        ASSERT_TRUE(secondValue.has_value()) << power << " -> " << second << " at " << x;
        EXPECT_NEAR(*secondValue, bend, 1e-5 * std::max(1.0, std::fabs(bend))) << power << " -> " << second << " at " << x;
    }
}

}  // namespace
