// Transformations of the arc: in place, as image arcs added to the document, and as free images for
// the selection tool. The drawn piece of circle is kept when a transformation reverses orientation.
#include "figures/CArc.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/ArcKind.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {


// Whether the map turns the orientation of the plane z = 0 round near c: the sign of the xy part
// of its derivative, from two probe steps.
template <class Map>
bool Reverses(Map map, const Position& c, const Position& image) {
    const float step = std::max(1.0f, 0.001f * (std::fabs(c.x) + std::fabs(c.y)));
    Position alongX = c, alongY = c;
    alongX.x += step;
    alongY.y += step;
    const Position u = map(alongX), v = map(alongY);
    const double ux = double(u.x) - image.x, uy = double(u.y) - image.y;
    const double vx = double(v.x) - image.x, vy = double(v.y) - image.y;
    return ux * vy - uy * vx < 0;
}

}  // namespace

// A three-point arc is transformed about its derived centre; every other kind about its stored one.
template <class Map>
CArc::Images CArc::ImagesOf(Map map, float radiusFactor) const {
    const Position c = SweepCentre();
    Images images{map(Begin()), map(End()), map(c), map(*pMid())};
    images.reversing = Reverses(map, c, images.centre);
    images.clockwise = ClockwiseFromBegin(c);
    images.radiusFactor = radiusFactor;
    return images;
}

// In place a three-point arc keeps its sweep through the middle point; the other kinds exchange
// the roles of their ends (the objects, and the link records of the document's end points).
std::shared_ptr<CArc> CArc::TakeImage(int16_t intType, const Images& images, int32_t transType) {
    if (intType == 1) {
        Doc().changed.Mark(this);
        const bool exchange = images.reversing && AType != ArcKind::ThreePoints;
        if (exchange) {
            ExchangeEndRolesInDocument();
            std::swap(pBegin, pEnd);
        }
        pBegin->CopyCoordinatesFrom(exchange ? images.end : images.begin);
        pEnd->CopyCoordinatesFrom(exchange ? images.begin : images.end);
        if (pCenter_) pCenter_->CopyCoordinatesFrom(images.centre);
        pMid()->CopyCoordinatesFrom(images.mid);
        if (AType == ArcKind::CornerMark) r_ *= images.radiusFactor;
        return nullptr;
    }
    const auto image = ImageArc(images);
    const std::string id = Doc().TakeNextID("AR");
    const int32_t kind = AType == ArcKind::CornerMark ? ArcKind::CornerMark : ArcKind::CentreAndEnds;
    auto arc = Doc().gArcs.Add(id, 1, 2, 1, 0, kind, image->pBegin, image->StoredCenter(), image->pEnd, image->pMid(), id);
    arc->SetR(image->StoredR());
    arc->TransType = transType;
    arc->LKID = ID;
    return arc;
}

// The image on new points; a corner mark stays one, sharing its vertex as centre and middle point
// when the source does.
std::shared_ptr<CArc> CArc::ImageArc(const Images& images) const {
    const bool exchange = images.reversing != images.clockwise;
    auto centre = std::make_shared<Position>(images.centre);
    auto arc = Arc1(centre, std::make_shared<Position>(exchange ? images.end : images.begin),
                    std::make_shared<Position>(exchange ? images.begin : images.end));
    arc->SetPMid(AType != ArcKind::ThreePoints && pMid_ == pCenter_ ? centre : std::make_shared<Position>(images.mid));
    if (AType == ArcKind::CornerMark) {
        arc->AType = ArcKind::CornerMark;
        arc->SetR(r_ * images.radiusFactor);
    }
    return arc;
}

void CArc::ExchangeEndRolesInDocument() {
    const std::string& beginID = Begin().ID;
    const std::string& endID = End().ID;
    if (ID.empty()) return;
    for (const auto& point : Doc().gPoints) {
        if (point->ID.empty() || (point->ID != beginID && point->ID != endID)) continue;
        for (int32_t j = 1; j <= point->LinkNum; ++j) {
            const auto link = point->LinkObjs(j);
            if (!link || link->GEType != 5 || link->ID != ID) continue;
            Doc().changed.Mark(point);
            if (link->Pos == 1)
                link->Pos = 3;
            else if (link->Pos == 3)
                link->Pos = 1;
        }
    }
}

void CArc::Move(int16_t intType) {
    const auto images =
        ImagesOf([&](const Position& p) { return p.Move(MoveType, Para1, Para2, Para3, LKID3, LKID4); }, 1);
    if (auto arc = TakeImage(intType, images, 1)) {
        arc->LKID3 = LKID3;
        arc->LKID4 = LKID4;
        arc->MoveType = MoveType;
        arc->Para1 = Para1;
        arc->Para2 = Para2;
        arc->Para3 = Para3;
    }
}

void CArc::RotateP(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.RotateP(LKID2, Para1); }, 1);
    if (auto arc = TakeImage(intType, images, 2)) {
        arc->LKID2 = LKID2;
        arc->Para1 = Para1;
    }
}

void CArc::RotL3D(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.RotL3D(LKID2, Para1); }, 1);
    if (auto arc = TakeImage(intType, images, 2)) {
        arc->LKID2 = LKID2;
        arc->Para1 = Para1;
    }
}

// The image's points carry no IDs: whoever adds the image points names them.
void CArc::MirrorP(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.MirrorP(LKID2); }, 1);
    if (auto arc = TakeImage(intType, images, 4)) arc->LKID2 = LKID2;
}

void CArc::MirrorL(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.MirrorL(LKID2); }, 1);
    if (auto arc = TakeImage(intType, images, 4)) arc->LKID2 = LKID2;
}

void CArc::MirrorR(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.MirrorR(LKID2); }, 1);
    if (auto arc = TakeImage(intType, images, 4)) arc->LKID2 = LKID2;
}

void CArc::Zoom(int16_t intType) {
    const auto images = ImagesOf([&](const Position& p) { return p.Zoom(Para1); }, std::fabs(Para1));
    if (auto arc = TakeImage(intType, images, 3)) arc->Para1 = Para1;
}

std::shared_ptr<CArc> CArc::Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                  const std::string& strLKID4) const {
    return ImageArc(
        ImagesOf([&](const Position& p) { return p.Move(mtMoveType, DX, DY, DZ, strLKID3, strLKID4); }, 1));
}

std::shared_ptr<CArc> CArc::RotateP0(const std::string& strLKID2, float angle) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.RotateP(strLKID2, angle); }, 1));
}

std::shared_ptr<CArc> CArc::RotL3D0(const std::string& strLKID2, float theta) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.RotL3D(strLKID2, theta); }, 1));
}

std::shared_ptr<CArc> CArc::MirrorP0(const std::string& strLKID2) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.MirrorP(strLKID2); }, 1));
}

std::shared_ptr<CArc> CArc::MirrorL0(const std::string& strLKID2) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.MirrorL(strLKID2); }, 1));
}

std::shared_ptr<CArc> CArc::MirrorR0(const std::string& strLKID2) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.MirrorR(strLKID2); }, 1));
}

std::shared_ptr<CArc> CArc::Zoom0(float sngPara1) const {
    return ImageArc(ImagesOf([&](const Position& p) { return p.Zoom(sngPara1); }, std::fabs(sngPara1)));
}
