// Evaluation speed of converted expressions against muparser. Each expression is converted once and
// evaluated over varying x and y by: muparser (one Eval per point), this program's text path
// (DoEvaluate on the postfix text), its prepared form (PreparedExpression::Evaluate), its batch call
// (EvaluateBatch over 10,000 points) and muparser's bulk evaluation over the same 10,000 points, held
// to one thread as this program's evaluation is (muparser's OpenMP threads, spinning between calls,
// would otherwise load the shared machine and every other figure). The counters give points per second and the
// ratios to muparser's one-point rate (above 1: faster than muparser); the last benchmark gives the
// geometric means over the expressions.
#include "expr/Expression.h"
#include "expr/PreparedExpression.h"

#include <benchmark/benchmark.h>

#ifdef NELVORA_HAVE_MUPARSER
#include <dlfcn.h>
#include <muParser.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEvaluations = 1'000'000;
constexpr int kWarmUp = 20'000;
constexpr int kRounds = 5;
constexpr std::size_t kSamples = 1024;     // points cycled through by the one-point loops; a power of two
constexpr std::size_t kBatch = 10'000;     // points of one batch call
constexpr int kBatchCalls = kEvaluations / static_cast<int>(kBatch);

struct ExpressionCase {
    const char* text;      // for this program's converter
    const char* muparser;  // the same expression for muparser
};

// Points spread over [-2, 2] x [-1.5, 1.5]; every expression is defined on all of them.
struct Samples {
    Samples() : x(kBatch), y(kBatch) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            x[i] = -2.0f + 4.0f * static_cast<float>(i % kSamples) / kSamples;
            y[i] = 1.5f * static_cast<float>(std::sin(0.37 * static_cast<double>(i % kSamples)));
        }
    }
    // x and y as the columns of the table entries 0 and 1.
    std::array<PreparedExpression::Column, 2> Columns() const { return {{{0, x.data()}, {1, y.data()}}}; }
    std::vector<float> x;
    std::vector<float> y;
};

// Points per second of one run of a million points (after a warm-up); body(count) evaluates count.
template <class Body>
double PointsPerSecond(Body&& body) {
    body(kWarmUp);
    const auto start = std::chrono::steady_clock::now();
    body(kEvaluations);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return kEvaluations / elapsed.count();
}

// This program's evaluator, converted once: the text path, the prepared form and the batch call.
class NelvoraEngine {
public:
    explicit NelvoraEngine(const char* text) : results_(kBatch) {
        vars_.Add("x", 0);
        vars_.Add("y", 0);
        if (expression_.InfixToPostfix(text, vars_, postfix_) != 0) throw std::runtime_error(text);
        prepared_ = expression_.Prepare(postfix_, vars_);
    }

    double TextRate(const Samples& samples) {
        return OnePointRate(samples, [this](float& value) { expression_.DoEvaluate(postfix_, false, vars_, value); });
    }

    double PreparedRate(const Samples& samples) {
        return OnePointRate(samples, [this](float& value) { prepared_.Evaluate(vars_.values, false, value); });
    }

    double BatchRate(const Samples& samples) {
        const auto columns = samples.Columns();
        return PointsPerSecond([&](int count) {
            for (int done = 0; done < count; done += static_cast<int>(kBatch)) {
                prepared_.EvaluateBatch(vars_.values, columns, false, results_);
                benchmark::DoNotOptimize(results_.data());
            }
        });
    }

    // True when the batch call gives the text path's results bit for bit.
    bool BatchAgrees(const Samples& samples) {
        prepared_.EvaluateBatch(vars_.values, samples.Columns(), false, results_);
        for (std::size_t i = 0; i < kBatch; ++i) {
            vars_.values[0] = samples.x[i];
            vars_.values[1] = samples.y[i];
            float value = 0;
            expression_.DoEvaluate(postfix_, false, vars_, value);
            if (std::bit_cast<uint32_t>(value) != std::bit_cast<uint32_t>(results_[i])) return false;
        }
        return true;
    }

private:
    // The rate of one-point evaluations over the samples; evaluate(value) evaluates at vars_.
    template <class Evaluate>
    double OnePointRate(const Samples& samples, Evaluate&& evaluate) {
        return PointsPerSecond([&](int count) {
            float sum = 0;
            float value = 0;
            for (int i = 0; i < count; ++i) {
                const std::size_t k = static_cast<std::size_t>(i) & (kSamples - 1);
                vars_.values[0] = samples.x[k];
                vars_.values[1] = samples.y[k];
                evaluate(value);
                sum += value;
            }
            benchmark::DoNotOptimize(sum);
        });
    }

    VariableTable vars_;
    Expression expression_;
    std::string postfix_;
    PreparedExpression prepared_;
    std::vector<float> results_;
};

#ifdef NELVORA_HAVE_MUPARSER
// muparser's bulk evaluation runs on OpenMP threads; its thread count is set through libgomp, which
// muparser brings along, found at run time.
void SetOpenMpThreads(int threads) {
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(threads);
}

class MuparserEngine {
public:
    explicit MuparserEngine(const char* text, const Samples& samples)
        : bulkX_(samples.x.begin(), samples.x.end()), bulkY_(samples.y.begin(), samples.y.end()), results_(kBatch) {
        SetOpenMpThreads(1);
        parser_.DefineVar("x", &x_);
        parser_.DefineVar("y", &y_);
        parser_.SetExpr(text);
        bulk_.DefineVar("x", bulkX_.data());
        bulk_.DefineVar("y", bulkY_.data());
        bulk_.SetExpr(text);
    }

    double Rate(const Samples& samples) {
        return PointsPerSecond([&](int count) {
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

    double BulkRate() {
        return PointsPerSecond([&](int count) {
            for (int done = 0; done < count; done += static_cast<int>(kBatch)) {
                bulk_.Eval(results_.data(), static_cast<int>(kBatch));
                benchmark::DoNotOptimize(results_.data());
            }
        });
    }

private:
    double x_ = 0;
    double y_ = 0;
    mu::Parser parser_;
    std::vector<double> bulkX_;
    std::vector<double> bulkY_;
    std::vector<double> results_;
    mu::Parser bulk_;
};
#endif

// The ratios of each expression, for the geometric means of the summary.
std::map<std::string, std::vector<double>>& Ratios() {
    static std::map<std::string, std::vector<double>> ratios;
    return ratios;
}

void Report(benchmark::State& state, const std::string& name, double value) {
    state.counters[name] = value;
    Ratios()[name].push_back(value);
}

// Rounds alternate between the engines; the best round of each counts, so that other load on the
// machine weighs little.
void BM_Expression(benchmark::State& state, ExpressionCase c) {
    const Samples samples;
    NelvoraEngine nelvora(c.text);
    if (!nelvora.BatchAgrees(samples)) {
        state.SkipWithError("the batch call differs from the text path");
        return;
    }
    double text = 0;
    double prepared = 0;
    double batch = 0;
#ifdef NELVORA_HAVE_MUPARSER
    MuparserEngine muparser(c.muparser, samples);
    double single = 0;
    double bulk = 0;
#endif
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            text = std::max(text, nelvora.TextRate(samples));
            prepared = std::max(prepared, nelvora.PreparedRate(samples));
            batch = std::max(batch, nelvora.BatchRate(samples));
#ifdef NELVORA_HAVE_MUPARSER
            single = std::max(single, muparser.Rate(samples));
            bulk = std::max(bulk, muparser.BulkRate());
#endif
        }
    }
#ifdef NELVORA_HAVE_MUPARSER
    state.counters["mu/s"] = single;
    state.counters["mu_bulk/s"] = bulk;
    state.counters["text/s"] = text;
    state.counters["prepared/s"] = prepared;
    state.counters["batch/s"] = batch;
    Report(state, "text/mu", text / single);
    Report(state, "prepared/mu", prepared / single);
    Report(state, "batch/mu", batch / single);
    Report(state, "batch/mu_bulk", batch / bulk);
#else
    state.counters["text/s"] = text;
    state.counters["prepared/s"] = prepared;
    state.counters["batch/s"] = batch;
#endif
}

// Geometric means and least values of the ratios over the expressions run before.
void BM_ExpressionSummary(benchmark::State& state) {
    for (auto _ : state) {
    }
    for (const auto& [name, values] : Ratios()) {
        double logSum = 0;
        for (const double value : values) logSum += std::log(value);
        state.counters["geomean " + name] = std::exp(logSum / static_cast<double>(values.size()));
        state.counters["least " + name] = *std::min_element(values.begin(), values.end());
    }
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
BENCHMARK(BM_ExpressionSummary)->Iterations(1);
