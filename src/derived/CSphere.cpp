// The spherical surface: its record, grid and hit test.
#include "derived/CSphere.h"

#include "common/NumberText.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CRegion.h"
#include "figures/RecordFields.h"

#include <cmath>
#include <memory>

// Writes the sphere's record, samples its patch into a grid and tests a ray against that grid.
// InitPos reads the two points from the document; Pick uses only the stored grid, so a moved point
// or a changed angle range has no effect on it until InitPos runs again.
std::string CSphere::Save() const {
    using namespace RecordFields;
    using NumberText::FormatSingle;
    return ID + ' ' + FormatSingle(Alpha) + ' ' + std::to_string(ForeColor) + ' ' + Wrapped(std::to_string(ForeColor2)) +
           ' ' + Wrapped(std::to_string(FillStyle)) + ' ' + Wrapped(ColorName) + ' ' + std::to_string(DrawMode) + ' ' +
           FormatSingle(R) + ' ' + Center + ' ' + FormatSingle(AngleAFrom) + ' ' + FormatSingle(AngleATo) + ' ' +
           FormatSingle(AngleBFrom) + ' ' + FormatSingle(AngleBTo) + ' ' + Flags({Selected, Hide}) + Wrapped(LKID) +
           ' ' + Wrapped(LKID2) + ";;";
}

void CSphere::InitPos() {
    numA_ = numB_ = kSteps;
    // 25 steps need 26 points each way, 676 in all. The grid is sized once and later calls
    // overwrite it in place.
    if (grid_.empty()) grid_.resize(size_t(kSteps + 1) * (kSteps + 1));
    const DocumentContainer& doc = Doc();
    const auto centre = DocumentQueries::ElementWithID(doc.gPoints, LKID);
    const auto onSphere = DocumentQueries::ElementWithID(doc.gPoints, LKID2);
    if (!centre || !onSphere) return;
    const double dx = double(onSphere->x) - centre->x, dy = double(onSphere->y) - centre->y,
                 dz = double(onSphere->z) - centre->z;
    // Comes before the loop because the grid points are computed from the new R.
    Doc().changed.Set(this, R, float(std::sqrt(dx * dx + dy * dy + dz * dz)));
    centre_.SetCoordinates(centre->x, centre->y, centre->z);
    const float stepA = float((double(AngleATo) - AngleAFrom) / numA_);
    // For a polar range of 0 to pi the step is about 0.1257.
    const float stepB = float((double(AngleBTo) - AngleBFrom) / numB_);
    for (int32_t i = 0; i <= kSteps; ++i)
        for (int32_t j = 0; j <= kSteps; ++j) {
            const double a = float(double(i) * stepA + AngleAFrom);
            const double b = float(double(j) * stepB + AngleBFrom);
            // Point (2, 3) is entry 2 * 26 + 3 = 55. At b = 0 the sine is 0, so all azimuth steps
            // meet in the pole on the +z side.
            grid_[size_t(i) * (kSteps + 1) + size_t(j)].SetCoordinates(
                float(R * std::sin(b) * std::cos(a) + centre_.x), float(R * std::sin(b) * std::sin(a) + centre_.y),
                float(R * std::cos(b) + centre_.z));
        }
}

// Tests up to 25 * 25 = 625 cells with one scratch quadrilateral and stops at the first hit,
// whether or not it is the nearest.
bool CSphere::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    if (grid_.empty()) return false;
    CRegion quad;
    quad.SetPTNum(4);
    std::shared_ptr<Position> corners[4];
    for (int k = 0; k < 4; ++k) {
        corners[k] = std::make_shared<Position>();
        quad.SetPoints(k + 1, corners[k]);
    }
    for (int32_t i = 0; i < numA_; ++i)
        for (int32_t j = 0; j < numB_; ++j) {
            // The corners go round the cell in order; swapping the last two would make the
            // quadrilateral cross itself.
            corners[0]->CopyCoordinatesFrom(SpherePos(i, j));
            corners[1]->CopyCoordinatesFrom(SpherePos(i, j + 1));
            corners[2]->CopyCoordinatesFrom(SpherePos(i + 1, j + 1));
            corners[3]->CopyCoordinatesFrom(SpherePos(i + 1, j));
            if (quad.Pick(posP, posB, posE)) return true;
        }
    return false;
}
