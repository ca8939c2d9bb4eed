// Cutting the unit sphere into triangles, and choosing how finely by the size on the screen.
#include "scene/SphereMesh.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace SphereMesh {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCounts[] = {4, 6, 8, 10, 12, kMostSlices};
constexpr double kTolerance = 0.25;  // pixels between the cut outline and the round one

std::vector<Direction> Cut(int slices) {
    const int stacks = slices;
    // Point j of ring i: ring 0 is the top pole, ring stacks the bottom one.
    const auto at = [&](int ring, int j) -> Direction {
        const double polar = kPi * ring / stacks;
        const double around = 2 * kPi * (j % slices) / slices;
        return {std::sin(polar) * std::sin(around), std::sin(polar) * std::cos(around), std::cos(polar)};
    };
    std::vector<Direction> strip;
    strip.reserve(size_t(stacks) * (2 * slices + 4));
    for (int ring = 0; ring < stacks; ++ring) {
        strip.push_back(at(ring, 0));
        for (int j = 0; j <= slices; ++j) {
            strip.push_back(at(ring, j));
            strip.push_back(at(ring + 1, j));
        }
        strip.push_back(strip.back());
    }
    return strip;
}

}  // namespace

std::span<const Direction> Strip(int slices) {
    slices = std::clamp(slices, kCounts[0], kMostSlices);
    static std::map<int, std::vector<Direction>> meshes;
    auto found = meshes.find(slices);
    if (found == meshes.end()) found = meshes.emplace(slices, Cut(slices)).first;
    return found->second;
}

int SlicesForRadius(double pixels) {
    if (!std::isfinite(pixels)) return kMostSlices;
    for (const int count : kCounts)
        if (std::fabs(pixels) * (1 - std::cos(kPi / count)) <= kTolerance) return count;
    return kMostSlices;
}

int SlicesAt(float x, float y, float z, int size) {
    const Camera& camera = Doc().sceneView->gView;
    if (!(camera.VolHeight > 0)) return kMostSlices;
    const double radius = size / 30.0;
    double pixels = radius * camera.ScreenHeight / camera.VolHeight;
    if (camera.ProjectType == 2) {
        // Nearest the eye the point can come when the world turns about the origin.
        const double reach = std::sqrt(double(x) * x + double(y) * y + double(z) * z) +
                             std::sqrt(double(camera.RefPos.x) * camera.RefPos.x +
                                       double(camera.RefPos.y) * camera.RefPos.y +
                                       double(camera.RefPos.z) * camera.RefPos.z) +
                             std::fabs(radius);
        const double distance = camera.EyeDistance();
        if (!(distance - reach > 0)) return kMostSlices;
        pixels *= distance / (distance - reach);
    }
    return SlicesForRadius(pixels);
}

}  // namespace SphereMesh
