// Tracing level lines through the cells of a grid.
#include "graphs/ContourTracer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNone = -2;  // an edge without a crossing, or with its crossing drawn

// One level traced over one grid. Indexes are 1-based as the edges are numbered: the edge A(i, j)
// joins nodes (i, j) and (i + 1, j), the edge B(i, j) nodes (i, j) and (i, j + 1). A point is held
// in index units: p along the first axis, q along the second.
class LevelTrace {
public:
    LevelTrace(const ContourTracer::Grid& grid, float level, bool band)
        : g_(grid), m_(grid.m), n_(grid.n), a_(Size(), kNone), b_(Size(), kNone) {
        for (int32_t j = 1; j <= n_; ++j)
            for (int32_t i = 1; i < m_; ++i) A(i, j) = Fraction(S(i, j), S(i + 1, j), level, band);
        for (int32_t i = 1; i <= m_; ++i)
            for (int32_t j = 1; j < n_; ++j) B(i, j) = Fraction(S(i, j), S(i, j + 1), level, band);
    }

    std::vector<ContourTracer::Segment> Run() {
        for (int32_t k = 1; k < n_; ++k) Start(1, k, 1, 0, k);
        for (int32_t k = 1; k < m_; ++k) Start(k, 1, 0, k, 0);
        for (int32_t k = 1; k < n_; ++k) Start(m_, k, 1, m_, k);
        for (int32_t k = 1; k < m_; ++k) Start(k, n_, 0, k, n_);
        for (int32_t i = 2; i < m_; ++i)
            for (int32_t j = 1; j < n_; ++j) Start(i, j, 1, i - 1, j);
        return std::move(out_);
    }

private:
    const ContourTracer::Grid& g_;
    int32_t m_, n_;
    std::vector<float> a_, b_;
    std::vector<ContourTracer::Segment> out_;
    float outside_ = kNone;  // what an edge beyond the grid reads

    size_t Size() const { return size_t(m_ + 2) * size_t(n_ + 2); }
    bool Inside(int32_t i, int32_t j) const { return i >= 0 && j >= 0 && i <= m_ + 1 && j <= n_ + 1; }
    float& A(int32_t i, int32_t j) { return Inside(i, j) ? a_[size_t(i) * size_t(n_ + 2) + size_t(j)] : outside_; }
    float& B(int32_t i, int32_t j) { return Inside(i, j) ? b_[size_t(i) * size_t(n_ + 2) + size_t(j)] : outside_; }
    float& Edge(int32_t i, int32_t j, int32_t t) { return t == 0 ? A(i, j) : B(i, j); }
    float S(int32_t i, int32_t j) const { return g_.values[size_t(i - 1) * size_t(n_) + size_t(j - 1)]; }

    static float Fraction(float a, float b, float level, bool band) {
        if (band) {
            constexpr float e = 1e-7f;
            if ((a >= e || b <= -e) && (a <= -e || b >= e)) return kNone;
        } else if ((a >= level || b <= level) && (a <= level || b >= level)) {
            return kNone;
        }
        return (level - a) / (b - a);
    }

    struct Edge_ {
        int32_t i, j, t;
        float p, q, f;
    };

    Edge_ PointOf(int32_t i, int32_t j, int32_t t) {
        const float f = Edge(i, j, t);
        return {i, j, t, t == 0 ? float(i) + f : float(i), t == 1 ? float(j) + f : float(j), f};
    }

    void Emit(float p0, float q0, float p1, float q1) {
        out_.push_back({g_.x0 + (p0 - 1) * g_.dx, g_.y0 + (q0 - 1) * g_.dy, g_.x0 + (p1 - 1) * g_.dx,
                        g_.y0 + (q1 - 1) * g_.dy});
    }

    // The exit edge of the cell entered across the current edge, coming from the previous one.
    Edge_ Next(const Edge_& cur, int32_t ip, int32_t jp) {
        const int32_t i = cur.i, j = cur.j;
        struct Candidate {
            int32_t i, j, t;
        };
        Candidate c[3];
        if (ip < i)
            c[0] = {i, j, 0}, c[1] = {i, j + 1, 0}, c[2] = {i + 1, j, 1};
        else if (jp < j)
            c[0] = {i, j, 1}, c[1] = {i + 1, j, 1}, c[2] = {i, j + 1, 0};
        else if (float(j) < cur.q)
            c[0] = {i - 1, j + 1, 0}, c[1] = {i - 1, j, 0}, c[2] = {i - 1, j, 1};
        else
            c[0] = {i + 1, j - 1, 1}, c[1] = {i, j - 1, 1}, c[2] = {i, j - 1, 0};
        int k = 0;
        while (k < 2 && !(Edge(c[k].i, c[k].j, c[k].t) > 0)) ++k;
        Edge_ next = PointOf(c[k].i, c[k].j, c[k].t);
        Edge(c[k].i, c[k].j, c[k].t) = kNone;
        return next;
    }

    void Start(int32_t i, int32_t j, int32_t t, int32_t ip, int32_t jp) {
        if (!(Edge(i, j, t) > 0)) return;
        const Edge_ start = PointOf(i, j, t);
        Edge_ cur = start;
        // A line crosses each edge once: more steps than edges means it went astray.
        for (size_t steps = 0; steps <= 2 * Size(); ++steps) {
            const Edge_ next = Next(cur, ip, jp);
            if (next.f < 0 || next.f > 1 || next.i < 1 || next.j < 1 || next.i > m_ || next.j > n_) break;
            Emit(cur.p, cur.q, next.p, next.q);
            ip = cur.i;
            jp = cur.j;
            cur = next;
            const bool back = std::fabs(cur.q - start.q) < 1e-7f && std::fabs(cur.p - start.p) < 1e-7f;
            const bool border = cur.j == n_ || std::fabs(cur.q - 1) < 1e-7f || std::fabs(cur.p - 1) < 1e-7f ||
                                cur.i == m_;
            if (back || border) break;
        }
        Edge(start.i, start.j, start.t) = kNone;
    }
};

void TieBreak(ContourTracer::Grid& grid, float level) {
    for (float& v : grid.values)
        if (std::fabs(v - level) <= 0.0001f) v += 0.00001f;
}

bool Usable(const ContourTracer::Grid& grid) {
    return grid.m >= 2 && grid.n >= 2 && grid.values.size() >= size_t(grid.m) * size_t(grid.n);
}

}  // namespace

std::vector<ContourTracer::Segment> ContourTracer::ZeroLine(Grid grid) {
    if (!Usable(grid)) return {};
    TieBreak(grid, 0);
    return LevelTrace(grid, 0, true).Run();
}

std::vector<ContourTracer::Level> ContourTracer::Levels(Grid grid, int32_t count) {
    if (!Usable(grid) || count < 1) return {};
    const auto [lo, hi] = std::minmax_element(grid.values.begin(), grid.values.end());
    const float smallest = *lo, largest = *hi;
    if (!(largest > smallest) || !std::isfinite(largest - smallest)) return {};
    const float step = (largest - smallest) / float(count);
    std::vector<float> levels;
    for (float L = smallest; L <= largest && int32_t(levels.size()) <= count; L += step) levels.push_back(L);
    for (const float L : levels) TieBreak(grid, L);
    std::vector<Level> out;
    for (const float L : levels) out.push_back({L, LevelTrace(grid, L, false).Run()});
    return out;
}
