// The transformation's checks, the image of a point and the operations that add images.
#include "transform/Transformation.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "kernel/SpaceVectors.h"
#include "transform/FieldLoan.h"

#include <array>
#include <cmath>

namespace {

using DocumentQueries::ElementWithID;

// Checks a transformation, computes the image of a single point, and adds image points and figures
// to the document. Problem comes first: the other operations choose their branch from kind and the
// element's tag and do not check the reference again. ImageOf returns a position and serves both
// the probes in Problem and moves in place. AddImagePoint and AddFigureImage instead lend the
// transformation's fields to the source and call its own generating operation, which reads them
// from there.
bool IsFinite(const Position& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether the reference names an object the transformation can use.
bool Resolves(const std::string& id) {
    // The two-letter tag chooses the collection. Tags other than these three, such as that of a
    // circle, are refused even if the object exists.
    const std::string tag = id.substr(0, 2);
    const DocumentContainer& d = Doc();
    if (tag == "PT") return ElementWithID(d.gPoints, id) != nullptr;
    if (tag == "LN") {
        const auto line = ElementWithID(d.gLines, id);
        return line && line->pBegin && line->pEnd;
    }
    if (tag == "RG") {
        const auto region = ElementWithID(d.gRegions, id);
        return region && region->PTNum() >= 3;
    }
    return false;
}

// Whether a line element has a direction and a polygon element a plane through its first three
// vertices; any other reference has nothing to measure.
bool HasExtent(const std::string& id) {
    // Call this only after Resolves has accepted the same reference: the looked-up line or polygon
    // is used without a null check.
    const std::string tag = id.substr(0, 2);
    const DocumentContainer& d = Doc();
    if (tag == "LN") {
        const auto line = ElementWithID(d.gLines, id);
        if (!line->pBegin || !line->pEnd) return false;
        const Position &b = *line->pBegin, &e = *line->pEnd;
        // The comparison is exact, so a very short line passes here and is left to the probes in
        // Problem.
        return b.x != e.x || b.y != e.y || b.z != e.z;
    }
    if (tag == "RG") {
        const auto region = ElementWithID(d.gRegions, id);
        if (region->PTNum() < 3) return false;
        // The whole vertex list goes into the normal, so each vertex must be present first.
        for (int32_t k = 1; k <= region->PTNum(); ++k)
            if (!region->Points(k)) return false;
        // Vertices on one line, such as (0, 0, 0), (1, 1, 1) and (2, 2, 2), give a zero normal and
        // so no plane.
        const Vector3<double> n = Geometry::NewellNormal(region->Vertices(), region->PTNum());
        return n.x != 0 || n.y != 0 || n.z != 0;
    }
    return true;
}

}  // namespace

// An element shorter than two characters gives a shorter or empty tag, which matches none of the
// known ones.
std::string Transformation::ElementTag() const { return element.substr(0, 2); }

// Returns null when the transformation can be used, else the message to show. References are
// checked before extents, since HasExtent relies on them.
const char* Transformation::Problem() const {
    const std::string tag = ElementTag();
    switch (kind) {
        case TransType::Translation:
            // Only a translation given by a vector refers to objects, and both must be points; the
            // other move types go on to the probes.
            if (moveType == static_cast<int32_t>(MoveType::Vector) &&
                (vectorStart.substr(0, 2) != "PT" || !Resolves(vectorStart) || vectorEnd.substr(0, 2) != "PT" ||
                 !Resolves(vectorEnd)))
                return DialogFields::kObjectGone;
            break;
        case TransType::Rotation:
            // An empty element, as when nothing was picked, fails the tag test and is refused
            // here.
            if ((tag != "PT" && tag != "LN") || !Resolves(element)) return DialogFields::kObjectGone;
            break;
        case TransType::Reflection:
            if ((tag != "PT" && tag != "LN" && tag != "RG") || !Resolves(element)) return DialogFields::kObjectGone;
            break;
        case TransType::Scaling: break;
    }
    if ((kind == TransType::Rotation || kind == TransType::Reflection) && !HasExtent(element))
        return DialogFields::kIllegalData;
    // Two points off any axis, plane or centre: an element without a length or a plane gives them no
    // finite image.
    for (const auto& [x, y, z] : {std::array<float, 3>{1.25f, 2.5f, 3.75f}, std::array<float, 3>{-3.5f, 0.5f, -1.5f}}) {
        Position probe;
        probe.SetCoordinates(x, y, z);
        // This also catches parameters that carry a probe out of float range, as an infinite
        // coordinate counts as not finite.
        if (!IsFinite(ImageOf(probe))) return DialogFields::kIllegalData;
    }
    return nullptr;
}

// para1 is the angle in radians for a rotation and the factor for a scaling. An element that is
// neither line nor polygon is taken as a point, which Problem has made sure of.
Position Transformation::ImageOf(const Position& point) const {
    const std::string tag = ElementTag();
    switch (kind) {
        case TransType::Translation: return point.Move(moveType, para1, para2, para3, vectorStart, vectorEnd);
        case TransType::Rotation: return tag == "LN" ? point.RotL3D(element, para1) : point.RotateP(element, para1);
        case TransType::Scaling: return point.Zoom(para1);
        case TransType::Reflection:
            if (tag == "LN") return point.MirrorL(element);
            if (tag == "RG") return point.MirrorR(element);
            return point.MirrorP(element);
    }
    return point;
}

std::shared_ptr<Position> Transformation::AddImagePoint(Position& source) const {
    // The operations below receive only the mode and read the rest from the source's fields. The
    // loan must stay a named variable: a temporary would give the fields back before they are
    // read.
    const FieldLoan<Position> loan(source, *this);
    const std::string tag = ElementTag();
    constexpr int16_t kGenerate = 2;
    switch (kind) {
        case TransType::Translation: source.Move0(kGenerate); break;
        case TransType::Rotation:
            if (tag == "LN") source.RotL3D0(kGenerate);
            else source.RotateP0(kGenerate);
            break;
        case TransType::Scaling: source.Zoom0(kGenerate); break;
        case TransType::Reflection:
            if (tag == "LN") source.MirrorL0(kGenerate);
            else if (tag == "RG") source.MirrorR0(kGenerate);
            else source.MirrorP0(kGenerate);
            break;
    }
    // Relies on the operation having added its image at the end of gPoints.
    return Doc().gPoints.Item(Doc().gPoints.count());
}

// Works as AddImagePoint does but returns nothing; the caller takes the image from the end of the
// figure's collection.
template <class Figure>
void Transformation::AddFigureImage(Figure& source) const {
    const FieldLoan<Figure> loan(source, *this);
    const std::string tag = ElementTag();
    constexpr int16_t kGenerate = 2;
    switch (kind) {
        case TransType::Translation: source.Move(kGenerate); break;
        case TransType::Rotation:
            if (tag == "LN") source.RotL3D(kGenerate);
            else source.RotateP(kGenerate);
            break;
        case TransType::Scaling: source.Zoom(kGenerate); break;
        case TransType::Reflection:
            if (tag == "LN") source.MirrorL(kGenerate);
            else if (tag == "RG") source.MirrorR(kGenerate);
            else source.MirrorP(kGenerate);
            break;
    }
}

// The template's body is in this file, so a further figure kind needs its own overload here.
void Transformation::AddImage(CLine& source) const { AddFigureImage(source); }
void Transformation::AddImage(CCircle& source) const { AddFigureImage(source); }
void Transformation::AddImage(CArc& source) const { AddFigureImage(source); }
void Transformation::AddImage(CRegion& source) const { AddFigureImage(source); }

// Translating a circle of kind 4 gives 1 for its circle point (role 1) and 4 for its centre (role
// 2); a rotation gives 4 for both.
int32_t Transformation::CircleLinkKind(int32_t sourceKind, int16_t role) const {
    constexpr int16_t kCirclePoint = 1;
    return kind == TransType::Translation && role == kCirclePoint ? 1 : sourceKind;
}
