// Circle transformations: moving the circle's defining points, image circles added to the
// document, and the unregistered images of the operations ending in 0.
//
// An image is the transformed drawn circle. Circles through three points, incircles, circles of a
// stored radius and circles in space keep their kind with every defining point transformed (and the
// stored radius scaled); the others become a circle of kind 1 on the images of their centre and
// point. A rotation about a line makes a circle in space of every flat circle. The operations ending
// in 0 give the same circle as the image they re-place, in no collection.
#include "figures/CCircle.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CircleKind.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// A radius times a scale factor; overflow beyond the Single range.
float Scaled(float r, float scale) {
    const double product = double(r) * scale;
    if (std::isfinite(product) && std::fabs(product) > std::numeric_limits<float>::max()) throw OverflowError();
    return static_cast<float>(product);
}


}  // namespace

// Point transformations, resolving their references at each point.

CCircle::PointMap CCircle::MoveMap(int32_t moveType, float dx, float dy, float dz, const std::string& fromID,
                                   const std::string& toID) {
    return {[=](const Position& p) { return p.Move(moveType, dx, dy, dz, fromID, toID); }, 1};
}

CCircle::PointMap CCircle::RotatePMap(const std::string& centreID, float angle) {
    return {[=](const Position& p) { return p.RotateP(centreID, angle); }, 1};
}

CCircle::PointMap CCircle::MirrorPMap(const std::string& centreID) {
    return {[=](const Position& p) { return p.MirrorP(centreID); }, 1};
}

CCircle::PointMap CCircle::MirrorLMap(const std::string& lineID) {
    return {[=](const Position& p) { return p.MirrorL(lineID); }, 1};
}

CCircle::PointMap CCircle::MirrorRMap(const std::string& regionID) {
    return {[=](const Position& p) { return p.MirrorR(regionID); }, 1};
}

CCircle::PointMap CCircle::RotL3DMap(const std::string& lineID, float angle) {
    return {[=](const Position& p) { return p.RotL3D(lineID, angle); }, 1};
}

CCircle::PointMap CCircle::ZoomMap(float factor) {
    return {[=](const Position& p) { return p.Zoom(factor); }, std::fabs(factor)};
}

// The centre and the point on the circle; the three points of kinds 2, 4 and 5 (PCircleR2 is
// usually the centre object itself).
std::vector<std::shared_ptr<Position>> CCircle::DefiningPoints() const {
    std::vector<std::shared_ptr<Position>> points;
    const auto add = [&](const std::shared_ptr<Position>& point, const char* name) {
        Stored(point, name);
        for (const auto& held : points)
            if (held == point) return;
        points.push_back(point);
    };
    add(pCenter_, "PCenter");
    add(PCircleR, "PCircleR");
    if (CircleKind::HasThreeDefiningPoints(CType)) {
        add(PCircleR2, "PCircleR2");
        add(PCircleR3(), "PCircleR3");
    }
    return points;
}

void CCircle::MoveDefiningPoints(const PointMap& map) {
    const auto points = DefiningPoints();
    std::vector<Position> images;
    for (const auto& point : points) images.push_back(map.image(*point));
    const bool ownRadius = CType == CircleKind::StoredRadius || CType == CircleKind::Spatial;
    const float r = ownRadius ? Scaled(r_, map.scale) : r_;
    for (size_t i = 0; i < points.size(); ++i) points[i]->CopyCoordinatesFrom(images[i]);
    r_ = r;
}

CCircle::ImageCircle CCircle::ImageOf(const PointMap& map) const {
    switch (CType) {
        case CircleKind::ThreePoints:
        case CircleKind::Inscribed:
        case CircleKind::Spatial:
            return {CType, map.image(Stored(PCircleR, "PCircleR")), map.image(Stored(PCircleR2, "PCircleR2")),
                    std::make_shared<Position>(map.image(*PCircleR3())), Scaled(r_, map.scale)};
        case CircleKind::StoredRadius:
            return {CircleKind::StoredRadius, map.image(Stored(PCircleR, "PCircleR")), map.image(Stored(pCenter_, "PCenter")), nullptr,
                    Scaled(r_, map.scale)};
        default:
            return {CircleKind::CentreAndPoint, map.image(Stored(PCircleR, "PCircleR")),
                    map.image(Stored(pCenter_, "PCenter")), nullptr, 0};
    }
}

// A circle in space about the turned axis: its axis runs from one unit below the centre to the
// centre, which is also its stored centre.
CCircle::ImageCircle CCircle::RotatedImage(const PointMap& map) const {
    if (CType == CircleKind::ThreePoints || CType == CircleKind::Spatial) return ImageOf(map);
    const Shape shape = DrawnShape();
    const Xyz axis = UnitAxis(shape);
    const Position& c = shape.centre;
    const Position below = At(double(c.x) - axis[0], double(c.y) - axis[1], double(c.z) - axis[2]);
    const Position centre = map.image(c);
    return {CircleKind::Spatial, map.image(below), centre, std::make_shared<Position>(centre), shape.r};
}

std::shared_ptr<CCircle> CCircle::TakeImage(int16_t intType, const PointMap& map, bool inSpace, int32_t transType) {
    if (intType == 1) {
        Doc().changed.Mark(this);
        MoveDefiningPoints(map);
        return nullptr;
    }
    const ImageCircle image = inSpace ? RotatedImage(map) : ImageOf(map);
    const std::string id = Doc().TakeNextID("CR");
    auto circle = Doc().gCircles.Add(id, false, 2, 1, 0, image.kind, std::make_shared<Position>(image.pCircleR),
                                     std::make_shared<Position>(image.centre), image.pCircleR3, image.r, id);
    circle->TransType = transType;
    circle->LKID = ID;
    return circle;
}

std::shared_ptr<CCircle> CCircle::Unregistered(const ImageCircle& image) {
    auto circle = std::make_shared<CCircle>();
    circle->CType = image.kind;
    circle->PCircleR = std::make_shared<Position>(image.pCircleR);
    auto centre = std::make_shared<Position>(image.centre);
    circle->PCircleR2 = centre;
    circle->SetPCircleR3(image.pCircleR3);
    circle->SetPCenter(std::move(centre));
    circle->SetR(image.r);
    return circle;
}

void CCircle::Move(int16_t intType) {
    if (auto circle = TakeImage(intType, MoveMap(MoveType, Para1, Para2, Para3, LKID3, LKID4), false, 1)) {
        circle->MoveType = MoveType;
        circle->Para1 = Para1;
        circle->Para2 = Para2;
        circle->Para3 = Para3;
        circle->LKID3 = LKID3;
        circle->LKID4 = LKID4;
    }
    for (Position* point : {pCenter_.get(), PCircleR.get()}) {
        if (!point) continue;
        point->LKID3 = LKID3;
        point->LKID4 = LKID4;
        point->MoveType = MoveType;
    }
}

void CCircle::RotateP(int16_t intType) {
    if (auto circle = TakeImage(intType, RotatePMap(LKID2, Para1), false, 2)) {
        circle->LKID2 = LKID2;
        circle->Para1 = Para1;
    }
}

// The image's points carry no IDs: whoever adds the image points names them.
void CCircle::MirrorP(int16_t intType) {
    if (auto circle = TakeImage(intType, MirrorPMap(LKID2), false, 4)) circle->LKID2 = LKID2;
}

void CCircle::MirrorL(int16_t intType) {
    if (auto circle = TakeImage(intType, MirrorLMap(LKID2), false, 4)) circle->LKID2 = LKID2;
}

void CCircle::MirrorR(int16_t intType) {
    if (auto circle = TakeImage(intType, MirrorRMap(LKID2), false, 4)) circle->LKID2 = LKID2;
}

void CCircle::RotL3D(int16_t intType) {
    if (auto circle = TakeImage(intType, RotL3DMap(LKID2, Para1), true, 2)) {
        circle->LKID2 = LKID2;
        circle->Para1 = Para1;
    }
}

void CCircle::Zoom(int16_t intType) {
    if (auto circle = TakeImage(intType, ZoomMap(Para1), false, 3)) circle->Para1 = Para1;
}

std::shared_ptr<CCircle> CCircle::Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                        const std::string& strLKID4) const {
    return Unregistered(ImageOf(MoveMap(mtMoveType, DX, DY, DZ, strLKID3, strLKID4)));
}

std::shared_ptr<CCircle> CCircle::RotateP0(const std::string& strLKID2, float angle) const {
    return Unregistered(ImageOf(RotatePMap(strLKID2, angle)));
}

std::shared_ptr<CCircle> CCircle::MirrorP0(const std::string& strLKID2) const {
    return Unregistered(ImageOf(MirrorPMap(strLKID2)));
}

std::shared_ptr<CCircle> CCircle::MirrorL0(const std::string& strLKID2) const {
    return Unregistered(ImageOf(MirrorLMap(strLKID2)));
}

std::shared_ptr<CCircle> CCircle::MirrorR0(const std::string& strLKID2) const {
    return Unregistered(ImageOf(MirrorRMap(strLKID2)));
}

std::shared_ptr<CCircle> CCircle::RotL3D0(const std::string& strLKID2, float theta) const {
    return Unregistered(RotatedImage(RotL3DMap(strLKID2, theta)));
}

std::shared_ptr<CCircle> CCircle::Zoom0(float sngPara1) const { return Unregistered(ImageOf(ZoomMap(sngPara1))); }
