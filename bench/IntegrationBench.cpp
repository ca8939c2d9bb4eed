// The integrals and lengths of the curve analyses: the integrator against the trapezoid rule it
// replaced (halving until two estimates differ by less than 0.001), on the same integrands, and the
// analyses of ten curves with integral and length run as a redraw runs them, and the examples users
// meet one by one.
// Run: build/release/bench/nelvora_bench --benchmark_filter=Integral
#include "document/DocumentContainer.h"
#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/ExpressionText.h"
#include "expr/Integration.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveAnalysis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

struct BenchIntegral {
    std::string integrand;
    int32_t kind;
    float from, to;
};

std::string SlopeText(const std::string& f, const std::string& variable) {
    std::string error;
    bool ok = false;
    const std::optional<PostfixList> list = Derivative::InfixToPolish(f, error, ok);
    if (!ok || !list) return "0";
    return ExpressionText::FoldSigns(Derivative::PolishToInfix(Derivative::Derivative(*list, variable)));
}

// Areas and lengths as the analyses ask for them: the issue's lengths, the integral of the ten
// analysed curves of the curve benchmark, and a few smooth integrands of either kind.
std::vector<BenchIntegral> AnalysisIntegrals() {
    const auto length = [](const std::string& f, float from, float to) {
        return BenchIntegral{"sqr((" + SlopeText(f, "x") + ")^2+1)", 1, from, to};
    };
    const auto polarLength = [](const std::string& f, float from, float to) {
        return BenchIntegral{"sqr((" + f + ")^2+(" + SlopeText(f, "a") + ")^2)", 2, from, to};
    };
    return {
        length("exp(sin(x))-1.8", -2.5f, 2.13f),
        length("0.3*sin(2.4*x+0.8)-0.8", -3.88f, 1.37f),
        polarLength("cos(2*a)", 3.5f, 5.14f),
        length("x^3-3*x+0.5", -2, 2),
        polarLength("1+cos(a)", 0, 6.2832f),
        {"x^3-3*x+0.5", 1, -1, 1},
        {"sin(x)*x^2", 1, -6, 6},
        {"exp(-x^2)", 1, -3, 3},
        {"0.5*(1+cos(a))^2", 2, 0, 6.2832f},
    };
}

// The replaced rule, as it was: trapezoid estimates halving the step until two differ by less
// than 0.001 (or by no more than single precision resolves), at most 20 halvings.
float HalvedTrapezoid(const BenchIntegral& c) {
    VariableTable vars;
    vars.Add(c.kind == 2 ? "A" : "X", 0);
    for (const char* name : {"U", "V", "X", "Y", "A", "R"}) vars.Add(name, 0);
    Expression evaluator;
    std::string postfix;
    if (evaluator.InfixToPostfix(c.integrand, vars, postfix) != 0) return Integration::kUndefined;
    PreparedExpression prepared = evaluator.Prepare(postfix, vars);
    const auto f = [&](float x) {
        vars.values[0] = x;
        float value = 0;
        prepared.Evaluate(vars.values, false, value);
        return value;
    };
    float h = c.to - c.from;
    int32_t n = 1;
    float estimate = (f(c.from) + f(c.to)) * h / 2;
    for (int pass = 1; pass <= 20; ++pass) {
        float sum = 0;
        for (int32_t i = 0; i < n; ++i) sum += f((static_cast<float>(i) + 0.5f) * h + c.from);
        const float next = (h * sum + estimate) / 2;
        const float difference = std::fabs(estimate - next);
        estimate = next;
        h /= 2;
        n *= 2;
        if (difference < 0.001f || difference <= std::fabs(estimate) * 1e-6f) break;
    }
    return estimate;
}

// Arg 0: the replaced trapezoid rule; arg 1: the integrator; arg 2: the integrator with the bounds
// exchanged, which must cost what arg 1 costs.
void IntegralsOfTheAnalyses(benchmark::State& state) {
    Doc().Reset();
    const std::vector<BenchIntegral> cases = AnalysisIntegrals();
    const int64_t rule = state.range(0);
    for (auto _ : state) {
        for (const BenchIntegral& c : cases) {
            switch (rule) {
            case 0: benchmark::DoNotOptimize(HalvedTrapezoid(c)); break;
            case 1: benchmark::DoNotOptimize(Integration::Integrate(c.from, c.to, c.integrand, c.kind, {})); break;
            default: benchmark::DoNotOptimize(Integration::Integrate(c.to, c.from, c.integrand, c.kind, {})); break;
            }
        }
    }
    state.SetLabel(rule == 0   ? "trapezoid halved to 0.001"
                   : rule == 1 ? "adaptive Kronrod, error 1e-5 of the magnitude"
                               : "adaptive Kronrod, bounds exchanged");
}

// Ten explicit curves of 100 steps with integral and length over -1..1 (or 1..-1), analysed (no
// drawing).
void AnalyseTenCurves(benchmark::State& state, float from, float to) {
    Doc().Reset();
    std::vector<std::shared_ptr<CFunCurve>> curves;
    for (int k = 0; k < 10; ++k) {
        auto c = CFunCurve::Init(0, "", 0, static_cast<int32_t>(CurveCoords::Cartesian), "x",
                                 "x^3-3*x+0." + std::to_string(k), "", 100, 1, "-3", "3", -8, 8, 0xFF0000, 1);
        c->FunForm = static_cast<int32_t>(CurveForm::Explicit);
        c->Show2DCurve = true;
        c->ShowIntegral = c->ShowLength = true;
        c->IntFrom = c->LenFrom = from;
        c->IntTo = c->LenTo = to;
        c->ID = Doc().TakeNextID("C2");
        curves.push_back(Doc().gFunCurves.Add(*c, c->ID));
        curves.back()->GetPoints();
    }
    for (auto _ : state) {
        for (const auto& c : curves) benchmark::DoNotOptimize(CurveAnalysis::Run(*c));
    }
    state.SetLabel("CurveAnalysis::Run of ten curves, integral and length each");
}

void IntegralAndLengthAnalysesOfTenCurves(benchmark::State& state) { AnalyseTenCurves(state, -1, 1); }

// The same with the bounds exchanged: what the analyses with the bounds in order cost.
void IntegralAndLengthAnalysesOfTenCurvesReversed(benchmark::State& state) { AnalyseTenCurves(state, 1, -1); }

// The integrals and lengths users meet that earlier rules could not give or gave wrong: many
// periods or steps, singular points at, near or far from a bound, a pole beside a large constant,
// stretches without a value a few ulps wide, a step beside a bound, a chirp and a vertical tangent. Arg: the row; each must take well under 0.1 s.
void IntegralsOfTheExamples(benchmark::State& state) {
    Doc().Reset();
    const auto length = [](const std::string& f, float from, float to) {
        return BenchIntegral{"sqr((" + SlopeText(f, "x") + ")^2+1)", 1, from, to};
    };
    const std::vector<BenchIntegral> rows = {
        {"abs(sin(30*x))", 1, -6, 6},
        length("sin(10*x)", 0, 100),
        {"int(10*x)", 1, -6, 6},
        {"int(6*x)", 1, -5.61f, 5.38f},
        {"sin(300*x)+1", 1, -8, -7.9f},
        length("0.1*sqr(x-2.5)", 2.5f, 3.5f),
        {"1/(x-1)", 1, 1.0001f, 2},
        {"(x-1)^(-0.7)", 1, 1, 2},
        {"3000000+1/(x-0.3)", 1, 0.3f, 0.302f},
        {"log(x-0.1)", 1, 0.099999f, 1},
        {"sqr(abs(x-1.731)-0.000001)", 1, 0.391f, 6.011f},
        {"(x-1000)^(-0.3)", 1, 1000, 1001},
        {"log(abs(x-54.43))", 1, 54.42f, 55.73f},
        {"log(abs(sin(x)))", 1, 5.48f, 72.27f},
        {"abs(x-1.531)^(-0.7)", 1, -1.419f, 3.761f},
        {"1/(x-3.623)", 1, 3.62301f, 3.75101f},
        {"x^(-0.5)*log(x)", 1, 0, 0.00847f},
        {"int(0.37*x+0.5)", 1, -4.06f, -0.79f},
        {"sin(20*x^2)", 1, 38.74f, 41.49f},
        length("sqr(7.84-(x+2.81)^2)", -2.81f, -0.01f),
    };
    const BenchIntegral& row = rows[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(Integration::Integrate(row.from, row.to, row.integrand, row.kind, {}));
    state.SetLabel(row.integrand.substr(0, 40));
}

}  // namespace

BENCHMARK(IntegralsOfTheExamples)->DenseRange(0, 19)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegralsOfTheAnalyses)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(IntegralAndLengthAnalysesOfTenCurves)->Unit(benchmark::kMicrosecond);
BENCHMARK(IntegralAndLengthAnalysesOfTenCurvesReversed)->Unit(benchmark::kMicrosecond);
