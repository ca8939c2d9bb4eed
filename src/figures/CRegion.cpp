// The polygon object: vertex and lying-point lists, record, triangles, outline, lying points,
// transformations and the work plane.
#include "figures/CRegion.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/RecordFields.h"
#include "kernel/LineRegionIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Keeps a polygon as a one-based list of shared vertices and derives everything else from it: the
// text record, a fan of triangles, the closed outline and the places of its lying points. Vertices
// are read through a checked accessor, so a gap in the list raises an error. Each transformation
// first collects the images of all vertices, then either writes them back into the same points or
// builds another polygon from copies. The variants ending in 0 take their parameters as arguments
// and leave both this polygon and the document's collection alone.
std::shared_ptr<Position> CopyOf(const Position& source) {
    auto copy = std::make_shared<Position>();
    copy->CopyCoordinatesFrom(source);
    return copy;
}

// z of the plane through p with normal n above (x, y); NaN for a plane that holds the z direction.
double PlaneZ(const Position& p, double nx, double ny, double nz, double x, double y) {
    // The limit scales with nx and ny, so the length of the normal does not matter. An all-zero
    // normal also lands here (0 <= 0), which keeps the division below from ever seeing a zero nz.
    if (std::fabs(nz) <= 1e-12 * (std::fabs(nx) + std::fabs(ny))) return std::nan("");
    // With p = (0, 0, 1), normal (1, 0, 1) and x = 2, y = 0 this gives 1 - 2 / 1 = -1.
    return p.z - (nx * (x - p.x) + ny * (y - p.y)) / nz;
}

}  // namespace

// Throws away all present vertices, even when n equals the old count, and puts new points in their
// place. The list has n + 1 entries because vertices count from 1; entry 0 stays null. It is built
// aside and moved in at the end, so a failure leaves the polygon as it was.
void CRegion::SetPTNum(int32_t n) {
    if (n < 0) throw SubscriptError();
    std::vector<std::shared_ptr<Position>> fresh(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) fresh[static_cast<size_t>(i)] = std::make_shared<Position>();
    points_ = std::move(fresh);
    ptNum_ = n;
}

// Index 0 passes the check and yields the null entry. The result refers into the list itself, so
// it must not be kept across SetPTNum.
const std::shared_ptr<Position>& CRegion::Points(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= points_.size()) throw SubscriptError();
    return points_[static_cast<size_t>(index)];
}

// Stores the pointer, not a copy, so the polygon shares the point with its other holders. Null is
// accepted here and only reported when Vertex reads the entry.
void CRegion::SetPoints(int32_t index, std::shared_ptr<Position> point) {
    if (index < 0 || static_cast<size_t>(index) >= points_.size()) throw SubscriptError();
    points_[static_cast<size_t>(index)] = std::move(point);
}

// An index outside the list raises the subscript error from Points; an entry that is null, index 0
// included, raises the object error.
const Position& CRegion::Vertex(int32_t index) const {
    const auto& point = Points(index);
    if (!point) throw ObjectNotSetError("vertex " + std::to_string(index) + " of polygon " + ID);
    return *point;
}

bool CRegion::DropStruP(const std::unordered_set<std::string>& ids) { return stru_.Drop(StruPNum, ids); }

std::shared_ptr<Position> CRegion::StruP(int32_t index) const { return stru_.Point(index); }
void CRegion::SetStruP(int32_t index, std::shared_ptr<Position> point) { stru_.SetPoint(index, std::move(point)); }
// The x, y and z fractions are parameters 0, 1 and 2 of one lying-point entry; UpdateStru turns
// them into coordinates within the polygon's box.
float CRegion::StruXScale(int32_t index) const { return stru_.Parameter(index, 0); }
void CRegion::SetStruXScale(int32_t index, float fraction) { stru_.SetParameter(index, fraction, 0); }
float CRegion::StruYScale(int32_t index) const { return stru_.Parameter(index, 1); }
void CRegion::SetStruYScale(int32_t index, float fraction) { stru_.SetParameter(index, fraction, 1); }
float CRegion::StruZScale(int32_t index) const { return stru_.Parameter(index, 2); }
void CRegion::SetStruZScale(int32_t index, float fraction) { stru_.SetParameter(index, fraction, 2); }

std::string CRegion::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    std::string record = ID + ' ' + Wrapped(Label) + ' ' + std::to_string(ForeColor) + ' ' + FormatSingle(Alpha) +
                         ' ' + std::to_string(DrawMode) + ' ' + std::to_string(ptNum_) + ' ';
    // Only the IDs of the vertices go into the record, not their coordinates. The count written
    // just before tells how many follow.
    for (int32_t i = 1; i <= ptNum_; ++i) record += Vertex(i).ID + ' ';
    record += std::to_string(StruPNum) + ' ';
    record += stru_.Record(StruPNum, "polygon " + ID);
    record += Flags({Selected, Hide, HideLabel}) + SourceIDs(LKID, LKID2, LKID3, LKID4) +
              Transformation(Para1, Para2, Para3, MoveType, TransType) + ' ' + Wrapped(Texture) + ' ' +
              std::to_string(RType) + ";;";
    return record;
}

// Cuts the polygon into a fan around vertex 1. Five vertices give n = 3 and the triangles (1, 2,
// 3), (1, 3, 4) and (1, 4, 5) in entries 1 to 3; entry 0 is not written. With two vertices or
// fewer the count is zero or negative and the array is left alone.
void CRegion::GetRegions(int32_t& lngRGNum, std::vector<std::shared_ptr<CRegion>>& Regions) const {
    const int32_t n = ptNum_ - 2;
    lngRGNum = n;
    if (n <= 0) return;
    for (int32_t i = 1; i <= n + 2; ++i) Vertex(i);  // every vertex must exist before anything is made
    // The array only grows; entries past n keep their old content, so callers must go by lngRGNum
    // and not by the size.
    if (Regions.size() < static_cast<size_t>(n) + 1) Regions.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 2; i <= n + 1; ++i) {
        auto triangle = std::make_shared<CRegion>();
        triangle->SetPTNum(3);
        // The points SetPTNum just made are replaced by the polygon's own, so a later move of a
        // vertex shows in the triangle too.
        triangle->SetPoints(1, points_[1]);
        triangle->SetPoints(2, points_[static_cast<size_t>(i)]);
        triangle->SetPoints(3, points_[static_cast<size_t>(i) + 1]);
        Regions[static_cast<size_t>(i) - 1] = std::move(triangle);
    }
}

// Gives the outline as a closed, zero-based run of copies: a triangle fills entries 0 to 3, the
// last repeating vertex 1. Changing the copies does not touch the polygon.
void CRegion::GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const {
    // Vertex 1 is needed to close the outline even when the count is 0, hence the max; an empty
    // polygon fails here, before the caller's array is resized.
    for (int32_t i = 1; i <= std::max(ptNum_, 1); ++i) Vertex(i);
    if (RotPoints.size() < static_cast<size_t>(ptNum_) + 1) RotPoints.resize(static_cast<size_t>(ptNum_) + 1);
    for (int32_t i = 1; i <= ptNum_; ++i) RotPoints[static_cast<size_t>(i) - 1] = CopyOf(Vertex(i));
    RotPoints[static_cast<size_t>(ptNum_)] = CopyOf(Vertex(1));
    RotPointsNum = ptNum_ + 1;
}

void CRegion::UpdateStru() {
    // The loop dereferences each lying point without a test of its own, so this has to come first.
    stru_.CheckSet(StruPNum, "polygon " + ID);
    if (StruPNum <= 0) return;
    const BoundingBox box = GetBox();
    const Position& p1 = Vertex(1);
    double nx = 0, ny = 0, nz = 0;
    // With fewer than three vertices the normal stays zero, PlaneZ then answers NaN, and z falls
    // through to the lying point's own fraction.
    if (ptNum_ >= 3) PlaneNormal(nx, ny, nz);
    for (int32_t i = 1; i <= StruPNum; ++i) {
        Position& lying = *StruP(i);
        // A box from 2 to 6 and a fraction of 0.25 give x = 2 + 4 * 0.25 = 3.
        lying.x = box.MinX + (box.MaxX - box.MinX) * StruXScale(i);
        lying.y = box.MinY + (box.MaxY - box.MinY) * StruYScale(i);
        // An upright line through the new x and y, from the bottom to the top of the box, is cut
        // with the polygon to find z.
        Position low, high, crossing;
        low.x = high.x = lying.x;
        low.y = high.y = lying.y;
        low.z = box.MinZ;
        high.z = box.MaxZ;
        // NaN marks that no crossing has been found; the tests below rely on it to choose the next
        // source for z.
        crossing.z = std::numeric_limits<float>::quiet_NaN();
        Geometry::LineRegionInter(low, high, points_, ptNum_, crossing);
        // Without a single crossing (a flat or a vertical plane) z comes from the plane itself, or,
        // for a plane holding the z direction, from the lying point's own fraction of the box.
        double z = crossing.z;
        if (std::isnan(z)) z = PlaneZ(p1, nx, ny, nz, lying.x, lying.y);
        if (std::isnan(z)) z = box.MinZ + (box.MaxZ - box.MinZ) * StruZScale(i);
        lying.z = static_cast<float>(z);
        // Comes last, when all three coordinates are settled; an earlier copy would carry an old
        // z.
        LyingPointList::CopyIntoDocument(lying);
    }
}

// Transformations.

template <class Transform>
CRegion::Images CRegion::ImagesOf(Transform transform) const {
    // All images exist before any vertex is written. A transform that throws therefore changes
    // nothing, and a vertex that also serves as the centre keeps its old place until every image
    // is computed.
    Images images;
    // A negative count cast to size_t would ask for an enormous reserve, hence the max.
    images.reserve(static_cast<size_t>(std::max(ptNum_, 0)));
    for (int32_t i = 1; i <= ptNum_; ++i) images.push_back(transform(Vertex(i)));
    return images;
}

// The null result for flag 1 is what lets the callers skip copying parameters; any other flag
// returns the new polygon for them to complete.
std::shared_ptr<CRegion> CRegion::TakeImage(int16_t intType, const Images& images, int32_t transType) {
    if (intType == 1) {
        Doc().changed.Mark(this);
        // Writes into the existing points instead of replacing them, so whatever else shares these
        // vertices moves along. ImagesOf has already checked every entry used here; images count
        // from 0, vertices from 1.
        for (int32_t i = 1; i <= ptNum_; ++i)
            points_[static_cast<size_t>(i)]->CopyCoordinatesFrom(images[static_cast<size_t>(i) - 1]);
        return nullptr;
    }
    const std::string id = Doc().TakeNextID("RG");
    // One entry more than there are images, so that entry 0 stays null as in the polygon's own
    // list.
    std::vector<std::shared_ptr<Position>> vertices(images.size() + 1);
    for (size_t i = 0; i < images.size(); ++i) vertices[i + 1] = CopyOf(images[i]);
    auto region = Doc().gRegions.Add(id, 0, 0.3f, ptNum_, vertices, id);
    // Drawn in its own colour at once, as its source is; a new polygon's draw mode shows nothing.
    region->SetDrawMode(DrawMode::Own);
    region->RType = 1;
    region->TransType = transType;
    // Ties the image to its source by ID; the caller adds the parameters that produced it.
    region->LKID = ID;
    return region;
}

// The result gets no ID and joins no collection; it lives as long as the caller holds it.
std::shared_ptr<CRegion> CRegion::ImageRegion(const Images& images) {
    auto region = std::make_shared<CRegion>();
    region->SetPTNum(static_cast<int32_t>(images.size()));
    for (size_t i = 0; i < images.size(); ++i) region->SetPoints(static_cast<int32_t>(i) + 1, CopyOf(images[i]));
    return region;
}

void CRegion::Move(int16_t intType) {
    const auto images =
        ImagesOf([&](const Position& p) { return p.Move(MoveType, Para1, Para2, Para3, LKID3, LKID4); });
    // Only a new image takes over the parameters; after a move in place the pointer is null and
    // the block is skipped.
    if (auto region = TakeImage(intType, images, 1)) {
        region->LKID3 = LKID3;
        region->LKID4 = LKID4;
        region->MoveType = MoveType;
        region->Para1 = Para1;
        region->Para2 = Para2;
        region->Para3 = Para3;
    }
}

void CRegion::RotateP(int16_t intType) {
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.RotateP(LKID2, Para1); }), 2)) {
        region->LKID2 = LKID2;
        region->Para1 = Para1;
    }
}

void CRegion::RotL3D(int16_t intType) {
    // Carries the same TransType, 2, as RotateP, so that number alone does not tell the two apart.
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.RotL3D(LKID2, Para1); }), 2)) {
        region->LKID2 = LKID2;
        region->Para1 = Para1;
    }
}

// This and the next two mirrors share TransType 4 and differ only in the Position method applied;
// LKID2 names the object mirrored in.
void CRegion::MirrorP(int16_t intType) {
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.MirrorP(LKID2); }), 4))
        region->LKID2 = LKID2;
}

void CRegion::MirrorL(int16_t intType) {
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.MirrorL(LKID2); }), 4))
        region->LKID2 = LKID2;
}

void CRegion::MirrorR(int16_t intType) {
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.MirrorR(LKID2); }), 4))
        region->LKID2 = LKID2;
}

// Para1 is the only input of the transform, so no further source ID is copied to the image.
void CRegion::Zoom(int16_t intType) {
    if (auto region = TakeImage(intType, ImagesOf([&](const Position& p) { return p.Zoom(Para1); }), 3))
        region->Para1 = Para1;
}

std::shared_ptr<CRegion> CRegion::Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                        const std::string& strLKID4) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.Move(mtMoveType, DX, DY, DZ, strLKID3, strLKID4); }));
}

std::shared_ptr<CRegion> CRegion::RotateP0(const std::string& strLKID2, float angle) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.RotateP(strLKID2, angle); }));
}

std::shared_ptr<CRegion> CRegion::MirrorP0(const std::string& strLKID2) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.MirrorP(strLKID2); }));
}

std::shared_ptr<CRegion> CRegion::MirrorL0(const std::string& strLKID2) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.MirrorL(strLKID2); }));
}

std::shared_ptr<CRegion> CRegion::MirrorR0(const std::string& strLKID2) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.MirrorR(strLKID2); }));
}

std::shared_ptr<CRegion> CRegion::RotL3D0(const std::string& strLKID2, float theta) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.RotL3D(strLKID2, theta); }));
}

std::shared_ptr<CRegion> CRegion::Zoom0(float sngPara1) const {
    return ImageRegion(ImagesOf([&](const Position& p) { return p.Zoom(sngPara1); }));
}

// Builds a square of side 2000 centred on the z axis, its corners running counterclockwise seen
// from positive z. The vertices' z is not set and keeps the default of Position.
std::shared_ptr<CRegion> CRegion::WorkPlane() {
    auto plane = std::make_shared<CRegion>();
    plane->ForeColor = 0xFFFFFF;
    plane->Alpha = 0;
    plane->SetPTNum(4);
    const float corners[4][2] = {{1000, -1000}, {1000, 1000}, {-1000, 1000}, {-1000, -1000}};
    for (int32_t i = 1; i <= 4; ++i) {
        Position& vertex = *plane->points_[static_cast<size_t>(i)];
        vertex.x = corners[i - 1][0];
        vertex.y = corners[i - 1][1];
    }
    return plane;
}
