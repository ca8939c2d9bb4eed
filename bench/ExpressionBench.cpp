// Evaluation speed of converted expressions against muparser: each expression is converted once and
// evaluated in rounds of a million over varying x and y by both engines; the counters give the
// evaluations per second of each and their ratio (above 1: this program's evaluator is faster).
#include "expr/Cls6.h"

#include <benchmark/benchmark.h>

#ifdef NELVORA_HAVE_MUPARSER
#include <muParser.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr int kEvaluations = 1'000'000;
constexpr int kWarmUp = 20'000;
constexpr int kRounds = 5;
constexpr std::size_t kSamples = 1024;  // a power of two

struct ExpressionCase {
    const char* text;      // for this program's converter
    const char* muparser;  // the same expression for muparser
};

// Sample points spread over [-2, 2] x [-1.5, 1.5]; every expression is defined on all of them.
struct Samples {
    Samples() {
        for (std::size_t i = 0; i < kSamples; ++i) {
            x[i] = -2.0f + 4.0f * static_cast<float>(i) / kSamples;
            y[i] = 1.5f * static_cast<float>(std::sin(0.37 * static_cast<double>(i)));
        }
    }
    std::array<float, kSamples> x{};
    std::array<float, kSamples> y{};
};

// Evaluations per second of one run of a million evaluations (after a warm-up).
template <class Body>
double EvaluationsPerSecond(Body&& body) {
    body(kWarmUp);
    const auto start = std::chrono::steady_clock::now();
    body(kEvaluations);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return kEvaluations / elapsed.count();
}

// This program's evaluator: converted once, then DoEvaluate on the postfix text for every sample.
class NelvoraEngine {
public:
    explicit NelvoraEngine(const char* text) {
        vars_.Add("x", 0);
        vars_.Add("y", 0);
        if (expression_.InfixToPostfix(text, vars_, postfix_) != 0) throw std::runtime_error(text);
    }

    double Rate(const Samples& samples) {
        return EvaluationsPerSecond([&](int count) {
            float sum = 0;
            float value = 0;
            for (int i = 0; i < count; ++i) {
                const std::size_t k = static_cast<std::size_t>(i) & (kSamples - 1);
                vars_.values[0] = samples.x[k];
                vars_.values[1] = samples.y[k];
                expression_.DoEvaluate(postfix_, false, vars_, value);
                sum += value;
            }
            benchmark::DoNotOptimize(sum);
        });
    }

private:
    VariableTable vars_;
    Cls6 expression_;
    std::string postfix_;
};

#ifdef NELVORA_HAVE_MUPARSER
class MuparserEngine {
public:
    explicit MuparserEngine(const char* text) {
        parser_.DefineVar("x", &x_);
        parser_.DefineVar("y", &y_);
        parser_.SetExpr(text);
    }

    double Rate(const Samples& samples) {
        return EvaluationsPerSecond([&](int count) {
            double sum = 0;
            for (int i = 0; i < count; ++i) {
                const std::size_t k = static_cast<std::size_t>(i) & (kSamples - 1);
                x_ = samples.x[k];
                y_ = samples.y[k];
                sum += parser_.Eval();
            }
            benchmark::DoNotOptimize(sum);
        });
    }

private:
    double x_ = 0;
    double y_ = 0;
    mu::Parser parser_;
};
#endif

// Rounds of a million evaluations alternate between the engines; the best round of each counts, so
// that other load on the machine weighs little.
void BM_Expression(benchmark::State& state, ExpressionCase c) {
    const Samples samples;
    NelvoraEngine nelvora(c.text);
    double nelvoraBest = 0;
#ifdef NELVORA_HAVE_MUPARSER
    MuparserEngine muparser(c.muparser);
    double muparserBest = 0;
#endif
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            nelvoraBest = std::max(nelvoraBest, nelvora.Rate(samples));
#ifdef NELVORA_HAVE_MUPARSER
            muparserBest = std::max(muparserBest, muparser.Rate(samples));
#endif
        }
    }
    state.counters["nelvora_evals/s"] = nelvoraBest;
#ifdef NELVORA_HAVE_MUPARSER
    state.counters["muparser_evals/s"] = muparserBest;
    state.counters["ratio"] = nelvoraBest / muparserBest;
#endif
}

}  // namespace

#define EXPRESSION_BENCH(name, text, muparserText) \
    BENCHMARK_CAPTURE(BM_Expression, name, ExpressionCase{text, muparserText})->Iterations(1)->Unit(benchmark::kMillisecond)

EXPRESSION_BENCH(cubic, "3*x^3-2*x^2+x-7", "3*x^3-2*x^2+x-7");
EXPRESSION_BENCH(products, "x*x*x+y*y-x*y+1", "x*x*x+y*y-x*y+1");
EXPRESSION_BENCH(poly_two_vars, "(x+1)*(x-2)*(y+3)/(y*y+4)", "(x+1)*(x-2)*(y+3)/(y*y+4)");
EXPRESSION_BENCH(trig, "sin(x)*cos(y)+tan(x/4)", "sin(x)*cos(y)+tan(x/4)");
EXPRESSION_BENCH(trig_exp, "exp(-x*x)*cos(3*y)+sin(2*x)", "exp(-x*x)*cos(3*y)+sin(2*x)");
EXPRESSION_BENCH(roots_logs, "sqr(x*x+y*y)+log(1+abs(x))", "sqrt(x*x+y*y)+ln(1+abs(x))");
EXPRESSION_BENCH(nested, "sin(cos(exp(x/10)))+atan(sin(y))", "sin(cos(exp(x/10)))+atan(sin(y))");
EXPRESSION_BENCH(hyperbolic, "sinh(x/5)/cosh(y/5)+tanh(x*y/10)", "sinh(x/5)/cosh(y/5)+tanh(x*y/10)");
