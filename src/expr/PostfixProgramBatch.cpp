// Batch runs of a compiled postfix program: the points go through in blocks, each operation applied
// to the whole block before the next, with the arithmetic of the one-point fast run. A point whose
// lane fails anywhere, or ends beyond the range, is run again alone, so that values, outcomes and
// raised errors are those of a run at that point. The lanes of a block are padded to a whole number
// of vectors with copies of its last lane, so that no loop over them ends in a scalar remainder.
#include "expr/PostfixProgram.h"

#include "common/VbError.h"
#include "expr/PostfixArithmetic.h"
#include "expr/SingleMath.h"

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace PostfixArithmetic;

namespace {

constexpr std::size_t kLanes = 256;
// The loops over lanes run over a multiple of this many (eight singles make an AVX2 vector).
constexpr std::size_t kVector = 8;
static_assert(kLanes % kVector == 0);

// The count rounded up to whole vectors.
inline std::size_t Padded(std::size_t n) { return (n + kVector - 1) & ~(kVector - 1); }

// The lanes from n up to the padded count take the value of the last one.
inline void RepeatLast(float* a, std::size_t n) { std::fill(a + n, a + Padded(n), a[n - 1]); }

// a[i] = f(a[i], b[i]) over the lanes.
template <class F>
inline void Lanes2(float* __restrict a, const float* __restrict b, std::size_t n, F f) {
#pragma omp simd
    for (std::size_t i = 0; i < n; ++i) a[i] = f(a[i], b[i]);
}

// a[i] = f(a[i]) over the lanes.
template <class F>
inline void Lanes1(float* __restrict a, std::size_t n, F f) {
#pragma omp simd
    for (std::size_t i = 0; i < n; ++i) a[i] = f(a[i]);
}

// out[i] = f(v[i]) over the lanes, pushing a value computed from a variable.
template <class F>
inline void LanesFrom(float* __restrict out, const float* __restrict v, std::size_t n, F f) {
#pragma omp simd
    for (std::size_t i = 0; i < n; ++i) out[i] = f(v[i]);
}

// Marks the lanes where the test holds.
template <class F>
inline void Mark(uint32_t* __restrict failed, const float* __restrict a, std::size_t n, F test) {
#pragma omp simd
    for (std::size_t i = 0; i < n; ++i) failed[i] |= test(a[i]) ? 1u : 0u;
}

// Marks the lanes where the test holds; whether any lane is marked now, by the test or before.
template <class F>
inline bool MarkAny(uint32_t* __restrict failed, const float* __restrict a, std::size_t n, F test) {
    uint32_t any = 0;
#pragma omp simd reduction(| : any)
    for (std::size_t i = 0; i < n; ++i) {
        failed[i] |= test(a[i]) ? 1u : 0u;
        any |= failed[i];
    }
    return any != 0;
}

// A step that may fail, lane by lane, over the n lanes of points only.
template <class F>
inline void Steps(float* __restrict a, uint32_t* __restrict failed, std::size_t n, F step) {
    for (std::size_t i = 0; i < n; ++i) {
        const Step s = step(i, a[i]);
        a[i] = s.value;
        failed[i] |= s.outcome != Outcome::Value ? 1u : 0u;
    }
    RepeatLast(a, n);
}

// The tests of Mark as closures, inlined into its loop (a function pointer is called lane by lane).
constexpr auto NotFinite = [](float x) { return !Finite(x); };
constexpr auto NotADivisor = [](float x) { return BadDivisor(x); };
constexpr auto NotFiniteOrMarker = [](float x) { return !Finite(x) || x == PostfixProgram::kUndefinedMarker; };

// out[i] = a[i] to the power 2, 3 or 4, marking the lanes whose a is beyond the range.
template <int kExponent>
inline void PowerLanes(float* out, const float* a, uint32_t* __restrict failed, std::size_t n) {
    Mark(failed, a, n, NotFinite);
#pragma omp simd
    for (std::size_t i = 0; i < n; ++i) out[i] = SmallPowerValue(kExponent, a[i]);
}

// SIN (quarter 0), COS (quarter 1) or LOG over the lanes: the kernel's value, and the step itself where
// the kernel is unsure (outside its domain, or too near a rounding boundary), which also marks the
// lanes that fail. n: the lanes of points, the padded ones after them.
template <class K, class S>
[[gnu::always_inline]] inline void KernelSteps(float* __restrict a, uint32_t* __restrict failed, std::size_t n, K kernel,
                                               S step) {
    uint32_t unsure[kLanes];
    uint32_t anyUnsure = 0;
    const std::size_t width = Padded(n);
    // An unsure lane keeps its argument for the step.
#pragma omp simd reduction(| : anyUnsure)
    for (std::size_t i = 0; i < width; ++i) {
        const SingleMath::Kernel k = kernel(a[i]);
        const uint32_t keep = 0u - static_cast<uint32_t>(k.unsure);  // a mask: no branch to vectorize
        const uint32_t value = std::bit_cast<uint32_t>(static_cast<float>(k.value));
        a[i] = std::bit_cast<float>((value & ~keep) | (std::bit_cast<uint32_t>(a[i]) & keep));
        unsure[i] = k.unsure;
        anyUnsure |= unsure[i];
    }
    if (!anyUnsure) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (!unsure[i]) continue;
        const Step s = step(a[i]);
        a[i] = s.value;
        failed[i] |= s.outcome != Outcome::Value ? 1u : 0u;
    }
    RepeatLast(a, n);
}

// In degree mode the angles become radians first: the radian step of the angle has the value and the
// outcome of the degree step of the argument.
template <uint64_t kQuarter>
[[gnu::always_inline]] inline void SineLanes(float* __restrict a, uint32_t* __restrict failed, std::size_t n, bool degree) {
    if (degree) {
        for (std::size_t i = 0; i < Padded(n); ++i) a[i] = static_cast<float>(Angle(a[i], true));
    }
    KernelSteps(a, failed, n, [](float x) { return SingleMath::SineKernel(x, kQuarter); },
                [](float x) { return kQuarter == 0 ? Sine(x, false) : Cosine(x, false); });
}

// SINH, COSH or TANH over the lanes: the kernel's value, and the step itself beyond the kernel's domain
// or where it is unsure.
template <SingleMath::Hyperbolic kFunction>
[[gnu::always_inline]] inline void HyperbolicLanes(float* __restrict a, uint32_t* __restrict failed, std::size_t n,
                                                   Step (*step)(float)) {
    KernelSteps(a, failed, n, [](float x) { return SingleMath::HyperbolicKernel(x, kFunction); }, step);
}

}  // namespace

bool PostfixProgram::RunBatch(const std::vector<float>& values, const Column* columns, std::size_t columnCount,
                              std::size_t count, bool degree, float* results) {
    if (values.size() < valuesNeeded_) throw SubscriptError();
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (columns[c].entry >= values.size()) throw SubscriptError();
    }
    // A random sequence must be drawn point by point, as must a run that leaves values below the top.
    if (checkedOnly_) {
        for (std::size_t point = 0; point < count; ++point)
            results[point] = RunPoint(values, columns, columnCount, point, degree);
        return false;
    }
    laneStack_.resize((stack_.size() + 1) * kLanes);
    laneFixed_.resize(valuesNeeded_ * kLanes);
    // The entries' values spread over the lanes of the widest block, but for those a column takes.
    laneEntries_.resize(valuesNeeded_);
    const std::size_t widest = Padded(std::min(count, kLanes));
    for (std::size_t e = 0; e < valuesNeeded_; ++e) {
        laneEntries_[e] = laneFixed_.data() + e * kLanes;
        const auto takes = [e](const Column& column) { return column.entry == e; };
        if (std::any_of(columns, columns + columnCount, takes)) continue;
        const float value = values[e];
        Lanes1(laneFixed_.data() + e * kLanes, widest, [value](float) { return value; });
    }
    bool clean = true;
    uint32_t failed[kLanes];  // non-zero where the lane failed
    for (std::size_t first = 0; first < count; first += kLanes) {
        const std::size_t n = std::min(kLanes, count - first);
        // A column is read in place but where its block ends short of whole vectors: that one is copied
        // over its entry's lanes and padded. Of columns for one entry the last counts.
        for (std::size_t c = 0; c < columnCount; ++c) {
            const std::size_t e = columns[c].entry;
            if (e >= valuesNeeded_) continue;
            if (Padded(n) == n) {
                laneEntries_[e] = columns[c].values + first;
                continue;
            }
            float* lanes = laneFixed_.data() + e * kLanes;
            std::copy_n(columns[c].values + first, n, lanes);
            RepeatLast(lanes, n);
            laneEntries_[e] = lanes;
        }
        bool anyFailed = false;
        const float* lanes = ExecuteLanes(laneEntries_.data(), degree, n, failed, anyFailed);
        if (!anyFailed) {
            std::copy_n(lanes, n, results + first);
            continue;
        }
        clean = false;
        // Each point's columns are read before its result is written, so results may be a column.
        for (std::size_t i = 0; i < n; ++i)
            results[first + i] = failed[i] ? RunPoint(values, columns, columnCount, first + i, degree) : lanes[i];
    }
    return clean;
}

float PostfixProgram::RunPoint(const std::vector<float>& values, const Column* columns, std::size_t columnCount,
                               std::size_t point, bool degree) {
    point_ = values;
    for (std::size_t c = 0; c < columnCount; ++c) point_[columns[c].entry] = columns[c].values[point];
    float value = 0;
    return Run(point_, degree, value) == Outcome::Value ? value : kUndefinedMarker;
}

// Built twice, for AVX2 and for any x86-64, chosen when the program loads; the arithmetic is the same.
[[gnu::target_clones("avx2", "default")]] const float* PostfixProgram::ExecuteLanes(const float* const* entries,
                                                                                     bool degree, std::size_t n,
                                                                                     uint32_t* failed, bool& anyFailed) {
    const std::size_t w = Padded(n);  // the lanes the vectorized loops run over
    std::fill_n(failed, w, 0u);
    float* top = laneStack_.data();  // the block of the top value, once one is pushed
    bool empty = true;
    const auto push = [&]() -> float* {
        if (!empty) top += kLanes;
        empty = false;
        return top;
    };
    const auto pop = [&]() -> float* {
        top -= kLanes;
        return top;
    };
    for (const Instruction* in = code_.data();; ++in) {
        const float c = in->value;
        const float* v = nullptr;  // a variable's lanes
        switch (in->op) {
        case Op::Const: std::fill_n(push(), w, c); break;
        case Op::Var: std::copy_n(entries[in->index], w, push()); break;
        case Op::Neg: Lanes1(top, w, [](float a) { return -a; }); break;
        case Op::Add: { const float* b = top; Lanes2(pop(), b, w, [](float a, float x) { return a + x; }); break; }
        case Op::Sub: { const float* b = top; Lanes2(pop(), b, w, [](float a, float x) { return a - x; }); break; }
        case Op::Mul: { const float* b = top; Lanes2(pop(), b, w, [](float a, float x) { return a * x; }); break; }
        case Op::Div: {
            const float* b = top;
            Mark(failed, b, w, NotADivisor);
            Lanes2(pop(), b, w, [](float a, float x) { return a / x; });
            break;
        }
        case Op::Pow: {
            const float* b = top;
            Steps(pop(), failed, n, [b](std::size_t i, float a) { return Power(a, b[i]); });
            break;
        }
        case Op::AddC: Lanes1(top, w, [c](float a) { return a + c; }); break;
        case Op::SubC: Lanes1(top, w, [c](float a) { return a - c; }); break;
        case Op::MulC: Lanes1(top, w, [c](float a) { return a * c; }); break;
        case Op::DivC:
            if (BadDivisor(c)) std::fill_n(failed, w, 1u);
            Lanes1(top, w, [c](float a) { return a / c; });
            break;
        case Op::PowC: Steps(top, failed, n, [c](std::size_t, float a) { return Power(a, c); }); break;
        case Op::AddV: Lanes2(top, entries[in->index], w, [](float a, float x) { return a + x; }); break;
        case Op::SubV: Lanes2(top, entries[in->index], w, [](float a, float x) { return a - x; }); break;
        case Op::MulV: Lanes2(top, entries[in->index], w, [](float a, float x) { return a * x; }); break;
        case Op::DivV:
            Mark(failed, entries[in->index], w, NotADivisor);
            Lanes2(top, entries[in->index], w, [](float a, float x) { return a / x; });
            break;
        case Op::PowV:
            v = entries[in->index];
            Steps(top, failed, n, [v](std::size_t i, float a) { return Power(a, v[i]); });
            break;
        case Op::Square: PowerLanes<2>(top, top, failed, w); break;
        case Op::Cube: PowerLanes<3>(top, top, failed, w); break;
        case Op::Fourth: PowerLanes<4>(top, top, failed, w); break;
        case Op::VarAddC: LanesFrom(push(), entries[in->index], w, [c](float x) { return x + c; }); break;
        case Op::VarSubC: LanesFrom(push(), entries[in->index], w, [c](float x) { return x - c; }); break;
        case Op::VarMulC: LanesFrom(push(), entries[in->index], w, [c](float x) { return x * c; }); break;
        case Op::VarAddV:
        case Op::VarSubV:
        case Op::VarMulV: {
            float* out = push();
            std::copy_n(entries[in->index], w, out);
            const float* right = entries[in->right];
            if (in->op == Op::VarAddV) Lanes2(out, right, w, [](float a, float x) { return a + x; });
            else if (in->op == Op::VarSubV) Lanes2(out, right, w, [](float a, float x) { return a - x; });
            else Lanes2(out, right, w, [](float a, float x) { return a * x; });
            break;
        }
        case Op::VarSquare: PowerLanes<2>(push(), entries[in->index], failed, w); break;
        case Op::VarCube: PowerLanes<3>(push(), entries[in->index], failed, w); break;
        case Op::VarFourth: PowerLanes<4>(push(), entries[in->index], failed, w); break;
        case Op::ConstAddV: LanesFrom(push(), entries[in->index], w, [c](float x) { return c + x; }); break;
        case Op::ConstSubV: LanesFrom(push(), entries[in->index], w, [c](float x) { return c - x; }); break;
        case Op::ConstMulV: LanesFrom(push(), entries[in->index], w, [c](float x) { return c * x; }); break;
        case Op::Sin: SineLanes<0>(top, failed, n, degree); break;
        case Op::Cos: SineLanes<1>(top, failed, n, degree); break;
        case Op::Tan: Steps(top, failed, n, [degree](std::size_t, float a) { return Tangent(a, degree); }); break;
        case Op::Atan: Steps(top, failed, n, [degree](std::size_t, float a) { return ArcTangent(a, degree); }); break;
        case Op::Abs:  // a step without a branch: its outcomes and values in two loops that vectorize
            Mark(failed, top, w, [](float a) { return Absolute(a).outcome != Outcome::Value; });
            Lanes1(top, w, [](float a) { return Absolute(a).value; });
            break;
        case Op::Sqr: Steps(top, failed, n, [](std::size_t, float a) { return SquareRoot(a); }); break;
        case Op::Log:
            KernelSteps(top, failed, n, SingleMath::LogKernel, [](float a) { return Logarithm(a, kDrawingFloors); });
            break;
        case Op::Exp: Steps(top, failed, n, [](std::size_t, float a) { return Exponential<false>(a); }); break;
        case Op::Sinh: HyperbolicLanes<SingleMath::Hyperbolic::Sine>(top, failed, n, HyperbolicSine<false>); break;
        case Op::Cosh: HyperbolicLanes<SingleMath::Hyperbolic::Cosine>(top, failed, n, HyperbolicCosine<false>); break;
        case Op::Tanh: HyperbolicLanes<SingleMath::Hyperbolic::Tangent>(top, failed, n, HyperbolicTangent<false>); break;
        case Op::Underflow:
        case Op::BadToken:
        case Op::Empty:
            std::fill_n(failed, w, 1u);
            anyFailed = true;
            return top;
        case Op::End:  // a value equal to the marker is run alone too, so that a clean batch holds none
            anyFailed = MarkAny(failed, top, w, NotFiniteOrMarker);
            return top;
        default: {
            const Op op = in->op;
            Steps(top, failed, n, [op, degree](std::size_t, float a) { return Function(op, a, degree, kDrawingFloors); });
            break;
        }
        }
    }
}
