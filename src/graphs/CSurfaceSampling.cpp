// Sampling a 3D function graph: the space curve's points, the surface's vertex grid and the implicit
// surface's lattice, with the view check and the box; the samples other objects take.
#include "graphs/CSurface.h"

#include "document/DocumentContainer.h"
#include "expr/PostfixProgram.h"
#include "expr/QuietMessages.h"
#include "figures/CRegion.h"
#include "graphs/SurfaceSampler.h"
#include "scene/SceneView.h"

#include <cmath>
#include <sstream>

namespace {

using Point = SurfaceSamples::Point;
using Column = PreparedExpression::Column;

// The i-th of steps + 1 values from first by step, computed in double and kept as a Single.
float At(float first, float step, int32_t i) { return float(double(first) + double(i) * double(step)); }

Point Cylindrical(float a, float r, float z) {
    return {float(double(r) * std::cos(double(a))), float(double(r) * std::sin(double(a))), z};
}

Point Spherical(float a, float b, float r) {
    return {float(double(r) * std::sin(double(b)) * std::cos(double(a))),
            float(double(r) * std::sin(double(b)) * std::sin(double(a))), float(double(r) * std::cos(double(b)))};
}

// A point of three evaluated values in the graph's coordinate system.
Point Placed(int32_t coordType, float first, float second, float third) {
    switch (coordType) {
    case SurfaceCodes::Cartesian: return {first, second, third};
    case SurfaceCodes::Cylindrical: return Cylindrical(first, second, third);
    case SurfaceCodes::Spherical: return Spherical(first, second, third);
    default: return {};
    }
}

// Whether a postfix text holds the token (its tokens end in one blank each).
bool HasToken(const std::string& postfix, const std::string& token) {
    std::istringstream tokens(postfix);
    std::string word;
    while (tokens >> word)
        if (word == token) return true;
    return false;
}

}  // namespace

// The compiled texts and the ranges of one sampling.
struct SurfaceTexts {
    PreparedExpression x, y, z;
    std::string postfixZ;
    float minU = 0, maxU = 0, minV = 0, maxV = 0, du = 0, dv = 0;
};

void CSurface::ViewCheck(Point& p) const {
    const SceneView& view = *Doc().sceneView;
    if (p.x < view.gMinX || p.x > view.gMaxX) p.x = kUndefinedMarker;
    if (p.y < view.gMinY || p.y > view.gMaxY) p.y = kUndefinedMarker;
    if (p.z < view.gMinZ || p.z > view.gMaxZ) p.z = kUndefinedMarker;
}

bool CSurface::GetPoints() {
    QuietMessages quiet;
    if (StepU <= 0) StepU = 1;
    if (StepV <= 0) StepV = 1;
    const int32_t stepW = StepW <= 0 ? 1 : StepW;
    const bool implicit = GraphType == SurfaceCodes::Surface && FunForm == SurfaceCodes::Implicit;

    static uint64_t generations = 0;
    samples_ = {};
    samples_.generation = ++generations;
    samples_.stepU = StepU;
    samples_.stepV = StepV;
    samples_.stepW = stepW;
    // A space curve costs its row alone: no grid is made for it.
    if (GraphType == SurfaceCodes::SpaceCurve) samples_.curve.assign(size_t(StepU) + 1, Point{});
    if (GraphType == SurfaceCodes::Surface) samples_.grid.assign((size_t(StepU) + 1) * (size_t(StepV) + 1), Point{});
    if (implicit) {
        const size_t nodes = (size_t(StepU) + 1) * (size_t(StepV) + 1) * (size_t(stepW) + 1);
        samples_.lattice.assign(nodes, Point{});
        samples_.value.assign(nodes, 0);
        samples_.valid.assign(nodes, 0);
    }
    gridPoints_.clear();
    iso_.reset();

    SurfaceSampler sampler;
    SurfaceTexts texts;
    PreparedExpression minU, maxU, minV, maxV;
    if (!sampler.Compile(ExpressX, texts.x) || !sampler.Compile(ExpressY, texts.y) ||
        !sampler.Compile(ExpressZ, texts.z, &texts.postfixZ) || !sampler.Compile(MinU, minU) ||
        !sampler.Compile(MaxU, maxU) || !sampler.Compile(MinV, minV) || !sampler.Compile(MaxV, maxV))
        return false;
    if (!sampler.Evaluate(minU, texts.minU) || !sampler.Evaluate(maxU, texts.maxU) ||
        !sampler.Evaluate(minV, texts.minV) || !sampler.Evaluate(maxV, texts.maxV))
        return false;
    texts.du = float((double(texts.maxU) - texts.minU) / StepU);
    texts.dv = float((double(texts.maxV) - texts.minV) / StepV);
    texts_ = &texts;
    const bool ok = GraphType == SurfaceCodes::SpaceCurve ? SampleCurve(sampler)
                    : GraphType == SurfaceCodes::Surface  ? SampleSurface(sampler)
                                                          : true;
    texts_ = nullptr;
    return ok;
}

bool CSurface::SampleCurve(SurfaceSampler& s) {
    SurfaceTexts& t = *texts_;
    using N = SurfaceSampler::Name;
    // The explicit form: which of the system's two free variables the function names (the last wins).
    N freeName = N::U;
    bool second = false;
    if (FunForm == SurfaceCodes::Explicit) {
        const char* names[2] = {"X", "Y"};
        if (CoordType == SurfaceCodes::Cylindrical) names[1] = "R", names[0] = "A";
        if (CoordType == SurfaceCodes::Spherical) names[0] = "A", names[1] = "B";
        const bool first = HasToken(t.postfixZ, names[0]);
        second = HasToken(t.postfixZ, names[1]);
        if (!first && !second) return true;
        freeName = CoordType == SurfaceCodes::Cylindrical ? (second ? N::R : N::A)
                   : CoordType == SurfaceCodes::Spherical ? (second ? N::B : N::A)
                                                          : (second ? N::Y : N::X);
    }
    for (int32_t i = 0; i <= StepU; ++i) {
        const float u = At(t.minU, t.du, i);
        s.Set(N::U, u);
        s.Set(N::V, 0);
        Point& p = samples_.curve[size_t(i)];
        float a = 0, b = 0, c = 0;
        if (FunForm == SurfaceCodes::Explicit) {
            for (const N name : {N::X, N::Y, N::A, N::B, N::R}) s.Set(name, 0);
            s.Set(freeName, u);
            if (!s.Evaluate(t.z, c)) return false;
            if (CoordType == SurfaceCodes::Cartesian) p = second ? Point{0, u, c} : Point{u, 0, c};
            if (CoordType == SurfaceCodes::Cylindrical) p = second ? Cylindrical(0, u, c) : Cylindrical(u, 0, c);
            if (CoordType == SurfaceCodes::Spherical) p = second ? Spherical(0, u, c) : Spherical(u, 0, c);
        } else if (FunForm == SurfaceCodes::Parametric) {
            if (!s.Evaluate(t.x, a) || !s.Evaluate(t.y, b) || !s.Evaluate(t.z, c)) return false;
            p = Placed(CoordType, a, b, c);
        }
    }
    for (Point& p : samples_.curve) ViewCheck(p);
    return true;
}

bool CSurface::SampleSurface(SurfaceSampler& s) {
    SurfaceTexts& t = *texts_;
    using N = SurfaceSampler::Name;
    const size_t cols = size_t(StepV) + 1, count = (size_t(StepU) + 1) * cols;
    std::vector<float> us(count), vs(count);
    for (int32_t i = 0; i <= StepU; ++i)
        for (int32_t j = 0; j <= StepV; ++j) {
            us[size_t(i) * cols + size_t(j)] = At(t.minU, t.du, i);
            vs[size_t(i) * cols + size_t(j)] = At(t.minV, t.dv, j);
        }
    // The names u and v stand for in each form and coordinate system.
    const bool parametric = FunForm == SurfaceCodes::Parametric;
    N first = N::U, second = N::V;
    if (!parametric && CoordType == SurfaceCodes::Cartesian) first = N::X, second = N::Y;
    if (!parametric && CoordType == SurfaceCodes::Cylindrical) first = N::A, second = N::R;
    if (!parametric && CoordType == SurfaceCodes::Spherical) first = N::A, second = N::B;

    if (FunForm == SurfaceCodes::Implicit) return SampleLattice(s, us, vs, first, second);
    if (FunForm != SurfaceCodes::Explicit && !parametric) return true;

    std::vector<float> a(count), b(count), c(count);
    if (Doc().gShowErr) {
        for (size_t k = 0; k < count; ++k) {
            s.Set(first, us[k]);
            s.Set(second, vs[k]);
            if (!s.Evaluate(t.x, a[k]) || !s.Evaluate(t.y, b[k]) || !s.Evaluate(t.z, c[k])) return false;
        }
    } else {
        const Column columns[2] = {{s.Entry(first), us.data()}, {s.Entry(second), vs.data()}};
        s.Batch(t.x, columns, a);
        s.Batch(t.y, columns, b);
        s.Batch(t.z, columns, c);
    }
    for (size_t k = 0; k < count; ++k) {
        samples_.grid[k] = Placed(CoordType, a[k], b[k], c[k]);
        ViewCheck(samples_.grid[k]);
    }
    return true;
}

bool CSurface::SampleLattice(SurfaceSampler& s, const std::vector<float>& us, const std::vector<float>& vs,
                             int firstName, int secondName) {
    using N = SurfaceSampler::Name;
    const N first = N(firstName), second = N(secondName);
    const N third = CoordType == SurfaceCodes::Spherical ? N::R : N::Z;
    const int32_t steps = samples_.stepW;
    const float dw = float((double(MaxW) - MinW) / steps);
    std::vector<float> u(samples_.value.size()), v(u.size()), w(u.size());
    for (size_t k = 0; k < us.size(); ++k)
        for (int32_t n = 0; n <= steps; ++n) {
            const size_t node = k * size_t(steps + 1) + size_t(n);
            u[node] = us[k];
            v[node] = vs[k];
            w[node] = At(MinW, dw, n);
        }
    const Column columns[3] = {{s.Entry(first), u.data()}, {s.Entry(second), v.data()}, {s.Entry(third), w.data()}};
    s.Batch(texts_->x, columns, samples_.value);
    for (size_t node = 0; node < u.size(); ++node) {
        const float f = samples_.value[node];
        if (f == kUndefinedMarker || !std::isfinite(f)) continue;
        samples_.valid[node] = 1;
        if (CoordType == SurfaceCodes::Cartesian) samples_.lattice[node] = {u[node], v[node], w[node]};
        if (CoordType == SurfaceCodes::Cylindrical) samples_.lattice[node] = Cylindrical(u[node], v[node], w[node]);
        if (CoordType == SurfaceCodes::Spherical) samples_.lattice[node] = Spherical(u[node], v[node], w[node]);
    }
    return true;
}

BoundingBox CSurface::GetBox() const {
    BoundingBox box{9999999, -9999999, 9999999, -9999999, 9999999, -9999999};
    if (GraphType != SurfaceCodes::Surface) return box;
    const float lower = ShowContour || ShowVector || ShowColormap ? 3 : 0;
    const auto widen = [&](const Point& p, float below) {
        box.MinX = std::min(box.MinX, p.x);
        box.MaxX = std::max(box.MaxX, p.x);
        box.MinY = std::min(box.MinY, p.y - below);
        box.MaxY = std::max(box.MaxY, p.y);
        box.MinZ = std::min(box.MinZ, p.z);
        box.MaxZ = std::max(box.MaxZ, p.z);
    };
    for (const Point& p : samples_.grid) widen(p, lower);
    for (size_t node = 0; node < samples_.lattice.size(); ++node)
        if (samples_.valid[node]) widen(samples_.lattice[node], 0);
    return box;
}

std::vector<std::shared_ptr<Position>> CSurface::Resampled(int32_t steps) {
    std::vector<std::shared_ptr<Position>> points;
    if (GraphType != SurfaceCodes::SpaceCurve) return points;
    const int32_t own = StepU;
    StepU = steps;
    GetPoints();
    for (const Point& p : samples_.curve) {
        auto point = std::make_shared<Position>();
        point->SetCoordinates(p.x, p.y, p.z);
        points.push_back(std::move(point));
    }
    StepU = own;
    GetPoints();
    return points;
}

std::vector<std::shared_ptr<Position>> CSurface::GetRotPoints() { return Resampled(30); }

std::vector<std::shared_ptr<Position>> CSurface::Points() { return Resampled(50); }

std::vector<std::shared_ptr<CRegion>> CSurface::GetRegions() const {
    std::vector<std::shared_ptr<CRegion>> regions;
    if (GraphType != SurfaceCodes::Surface || samples_.grid.empty()) return regions;
    const int32_t su = samples_.stepU, sv = samples_.stepV;
    if (gridPoints_.empty())
        for (const Point& p : samples_.grid) {
            auto point = std::make_shared<Position>();
            point->SetCoordinates(p.x, p.y, p.z);
            gridPoints_.push_back(std::move(point));
        }
    const auto vertex = [&](int32_t i, int32_t j) { return gridPoints_[size_t(i) * size_t(sv + 1) + size_t(j)]; };
    regions.resize(size_t(2 * su * sv) + 1);
    const auto triangle = [&](std::shared_ptr<Position> a, std::shared_ptr<Position> b, std::shared_ptr<Position> c) {
        auto region = std::make_shared<CRegion>();
        region->SetPTNum(3);
        region->SetPoints(1, std::move(a));
        region->SetPoints(2, std::move(b));
        region->SetPoints(3, std::move(c));
        return region;
    };
    for (int32_t i = 1; i <= su; ++i)
        for (int32_t j = 1; j <= sv; ++j) {
            regions[size_t((i - 1) * sv + j)] = triangle(vertex(i - 1, j), vertex(i - 1, j - 1), vertex(i, j - 1));
            regions[size_t((i - 1) * sv + j + su * sv)] = triangle(vertex(i - 1, j), vertex(i, j - 1), vertex(i, j));
        }
    return regions;
}
