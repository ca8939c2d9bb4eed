// The point object: record, indexed entries, drawing, hit tests and transformations.
#include "figures/Position.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "figures/PointMarker.h"
#include "figures/RecordFields.h"
#include "kernel/AxisRotation.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "scene/ColorHelpers.h"
#include "scene/GLText.h"
#include "scene/SphereMesh.h"
#include "scene/VertexPieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A double stored as a Single: overflow beyond the Single range.
float Single(double value) {
    // Tested before the cast, because converting a finite double outside the float range is
    // undefined. A value of 1e39 throws, while infinities and NaN pass through unchanged.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) throw OverflowError();
    return static_cast<float>(value);
}

// Carries coordinates only; every other field keeps its default, so the result is a value to copy
// from and not a point ready for the document.
Position Image(double x, double y, double z) {
    Position image;
    image.x = Single(x);
    image.y = Single(y);
    image.z = Single(z);
    return image;
}

// Copies of the coordinates of the begin and end points of the document line with this ID.
std::pair<Position, Position> DocumentLineEnds(const std::string& id) {
    const auto line = DocumentQueries::LineWithID(id);
    // A line may exist without its end points, so both are checked before being read.
    if (!line->pBegin || !line->pEnd) throw ObjectNotSetError("line " + id);
    return {Image(line->pBegin->x, line->pBegin->y, line->pBegin->z), Image(line->pEnd->x, line->pEnd->y, line->pEnd->z)};
}

// The vertices of the document region with this ID.
Geometry::RegionVertices DocumentRegionVertices(const std::string& id) {
    return DocumentQueries::RegionWithID(id)->Vertices();
}

// The image of p beyond the foot f, as far from f as p is.
Position Reflection(const Position& p, const Position& f) {
    // Example: p at (1, 0, 0) and f at (3, 0, 0) are 2 apart, which puts the image at (5, 0, 0).
    // All three mirrors come down to this step and differ only in how they find f.
    return *Geometry::PointAtDistance(p, f, Geometry::Distance(p, f));
}

}  // namespace

std::string Position::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    // The field order is the record format, so a field moved here changes what a reader finds. The
    // literal 0 fills a place that no member supplies. The link count comes last because the link
    // records follow it directly.
    std::string record = ID + ' ' + FormatSingle(x) + ' ' + FormatSingle(y) + ' ' + FormatSingle(z) + ' ' +
                         std::to_string(ptype) + ' ' + std::to_string(Size) + ' ' + std::to_string(ForeColor) +
                         " 0 " + std::to_string(Symbol) + ' ' + std::to_string(DrawMode) + ' ' + Wrapped(PLabel) +
                         ' ' + Flags({Selected, Hide, HideLabel}) + std::to_string(LinkNum) + ' ';
    for (int32_t j = 1; j <= LinkNum; ++j) {
        const auto link = LinkObjs(j);
        // LinkNum can be raised without an object being set at each index. Failing here avoids a
        // record whose count disagrees with the links that follow.
        if (!link) throw ObjectNotSetError("link record " + std::to_string(j));
        record += link->Save();
    }
    record += SourceIDs(LKID, LKID2, LKID3, LKID4);
    record += std::to_string(Pos) + ' ' + std::to_string(ChildNum) + ' ';
    // Children and parents are each written after their count, entries 1 to the count; entry 0 is
    // skipped.
    for (int32_t i = 1; i <= ChildNum; ++i) record += Child(i) + ' ';
    record += std::to_string(ParentNum) + ' ';
    for (int32_t i = 1; i <= ParentNum; ++i) record += Parent(i) + ' ';
    record += Transformation(Para1, Para2, Para3, MoveType, TransType) + ";;";
    return record;
}

std::shared_ptr<Position> Position::FigurePoint(const std::string& id) {
    const auto document = DocumentQueries::PointWithID(id);
    auto point = std::make_shared<Position>();
    // Label, size, colour and link records are not taken over, so the figure's point keeps the
    // defaults for them and has no links of its own.
    point->ID = document->ID;
    point->ptype = document->ptype;
    point->CopyCoordinatesFrom(*document);
    return point;
}

void Position::SetSize(int32_t size) {
    // The range is tested before the narrowing cast, which would otherwise turn 40000 into -25536.
    if (size < std::numeric_limits<int16_t>::min() || size > std::numeric_limits<int16_t>::max())
        throw OverflowError();
    Size = static_cast<int16_t>(size);
}

void Position::SetCoordinates(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
}

std::shared_ptr<CLinkObj> Position::LinkObjs(int32_t index) const { return linkObjs_.Item(index); }
void Position::SetLinkObjs(int32_t index, std::shared_ptr<CLinkObj> link) { linkObjs_.Set(index, std::move(link)); }
std::string Position::Child(int32_t index) const { return child_.Item(index); }
void Position::SetChild(int32_t index, const std::string& id) { child_.Set(index, id); }
const std::string& Position::Parent(int32_t index) const { return parent_.At(index); }
void Position::SetParent(int32_t index, const std::string& id) { parent_.Set(index, id); }

void Position::AddLinkObj(std::shared_ptr<CLinkObj> link) {
    // The new entry goes after the count in use, and the returned count must be stored: Save reads
    // no further than LinkNum. AddChild and AddParent work the same way.
    LinkNum = linkObjs_.Append(LinkNum, std::move(link));
}

void Position::AddChild(const std::string& id) { ChildNum = child_.Append(ChildNum, id); }
void Position::AddParent(const std::string& id) { ParentNum = parent_.Append(ParentNum, id); }

void Position::GetBox(BoundingBox& boxBox) const {
    boxBox.MinX = x;
    boxBox.MinY = y;
    boxBox.MaxX = x;
    boxBox.MaxY = y;
}

// Takes the same route as a run of points: a snapshot from DrawingNow, vertices from Emit, then
// the label. The marker is drawn before its label.
void Position::Draw() const {
    if (Hide) return;
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
    DrawOwnLabel();
}

// Gathers everything the marker depends on into one comparable value, so that equal snapshots mean
// equal markers. A hidden point returns the defaults, whatever its other fields hold.
Position::Drawing Position::DrawingNow() const {
    Drawing drawing;
    if (Hide) return drawing;
    drawing.shown = true;
    drawing.x = x;
    drawing.y = y;
    drawing.z = z;
    int32_t color = 0;
    ChooseLook(color, drawing.size);
    GetRGB(color, drawing.rgb[0], drawing.rgb[1], drawing.rgb[2]);
    drawing.symbol = Symbol;
    drawing.dimType = Doc().view.gDimType;
    // Slices are worked out only in space; elsewhere they stay 0 and cannot make two flat
    // snapshots differ.
    if (drawing.dimType == 3) drawing.slices = SphereMesh::SlicesAt(x, y, z, drawing.size);
    return drawing;
}

// Static, and reads nothing but the snapshot, so later changes to the point do not affect it. A
// dimension other than 1 or 3 emits nothing.
void Position::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown) return;
    const PointMarker marker(drawing.x, drawing.y, drawing.z, drawing.size, drawing.rgb);
    if (drawing.dimType == 1) marker.Emit2D(drawing.symbol, out);
    if (drawing.dimType == 3) marker.Emit3D(drawing.slices, out);
}

void Position::DrawOwnLabel() const {
    if (Hide || HideLabel) return;
    DrawLabelAt(x, y, z, Doc().view.gDimType, PLabel);
}

// In space the label sits beside the point's sphere, in the sphere's frame.
void Position::DrawLabelAt(float x, float y, float z, int32_t dimType, const std::string& text) {
    if (dimType != 3) {
        // The offset is added in double and then narrowed: a point at (1, 2) gets its label at
        // about (1.1, 2.1).
        DrawLabel(static_cast<float>(x + 0.1), static_cast<float>(y + 0.1), z, text);
        return;
    }
    // Moving the origin to the point makes the 0.3 offsets relative to it. The push and pop keep
    // that shift from reaching whatever is drawn next.
    glPushMatrix();
    glTranslatef(x, y, z);
    DrawLabel(0.3f, 0.3f, 0.3f, text);
    glPopMatrix();
}

// Colour and marker size by draw mode; unknown modes draw black with no extent.
void Position::ChooseLook(int32_t& color, int& size) const {
    // The switch reads the member DrawMode, while the labels name the constants: before :: the
    // language looks up only namespaces and types, so the member does not hide them.
    switch (DrawMode) {
        case DrawMode::Own: color = ForeColor; size = Size; break;
        case DrawMode::Selected: color = 0xFF0000; size = Size; break;  // blue
        case DrawMode::Erased: color = Doc().canvas.gBackColor; size = Size; break;
        case DrawMode::Hover: color = 0x00FF00; size = Size; break;
        // Packed with red lowest: red 150, green 0, blue 100.
        case DrawMode::Constructed: color = 150 + 100 * 65536; size = Size; break;
        // The snap marker ignores the point's own size: 1 in dimension 1, otherwise 2.
        case DrawMode::SnapMarker: color = 0x808080; size = Doc().view.gDimType == 1 ? 1 : 2; break;
        default: color = 0; size = 0; break;
    }
}

void Position::DrawLabel(float labelX, float labelY, float labelZ, const std::string& text) {
    GlText::DrawGLText(labelX, labelY, labelZ, text, 0);
}

bool Position::Pick(const Position& /*posP*/, const Position& posB, const Position& posE) const {
    // The limit is a distance in document coordinates, so it changes neither with the marker's
    // size nor with the zoom.
    return Geometry::PointLineDistance(*this, posB, posE) < 0.2f;
}

bool Position::BoxSel(float x1, float y1, float x2, float y2) const {
    double windowX = 0;
    double windowY = 0;
    // A point that cannot be projected has no window position and counts as outside.
    if (!Doc().canvas.Project(x, y, z, windowX, windowY)) return false;
    const auto wx = static_cast<float>(windowX);
    const auto wy = static_cast<float>(windowY);
    // Taking the lesser and greater of each pair lets the rectangle be given from any corner: x1 =
    // 300 and x2 = 100 accept 100 to 300.
    return std::min(x1, x2) <= wx && wx <= std::max(x1, x2) && std::min(y1, y2) <= wy && wy <= std::max(y1, y2);
}

void Position::GetRGB(int32_t color, float& red, float& green, float& blue) {
    Colours::SplitColor(color, red, green, blue);
}

// The parameters x, y and z hide the members, hence this->. Sums are formed in double so that
// Image can detect an overflow; added as floats they could already be infinite, which Single lets
// through.
Position Position::Move(int32_t mtMoveType, float x, float y, float z, const std::string& strLKID3,
                        const std::string& strLKID4) const {
    switch (mtMoveType) {
        // Here x is the angle in radians and y the distance: x = 0 and y = 5 move the point 5 to
        // the right. The z parameter is ignored.
        case 1: return Image(this->x + double(y) * std::cos(double(x)), this->y + double(y) * std::sin(double(x)), this->z);
        case 2: return Image(double(this->x) + x, double(this->y) + y, double(this->z) + z);
        case 3: {
            // The vector is read from the document points as they stand now. From (1, 1, 0) to (4,
            // 3, 0) it adds (3, 2, 0).
            const auto from = DocumentQueries::PointWithID(strLKID3);
            const auto to = DocumentQueries::PointWithID(strLKID4);
            return Image(double(this->x) + (double(to->x) - from->x), double(this->y) + (double(to->y) - from->y),
                         double(this->z) + (double(to->z) - from->z));
        }
        default: throw VbError(VbError::KeyNotFound, "Unknown kind of translation " + std::to_string(mtMoveType));
    }
}

Position Position::Zoom(float sngScale) const {
    // Scales about the origin, not about the point or a chosen centre: a factor of 2 takes (1, 2,
    // 3) to (2, 4, 6), and 0 puts any finite point on the origin.
    return Image(double(sngScale) * x, double(sngScale) * y, double(sngScale) * z);
}

// Rotation in the plane about the centre; the point keeps its z.
Position Position::RotateP(const std::string& strLKID2, float angle) const {
    const auto centre = DocumentQueries::PointWithID(strLKID2);
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    const double cx = centre->x, cy = centre->y;
    // This is the centre plus the turned offset, multiplied out; positive angles in radians turn
    // counter-clockwise. With centre (1, 0), point (2, 0) and a quarter turn, c is about 0 and s
    // is 1, which gives (1, 1).
    return Image(c * x - s * y + (1 - c) * cx + s * cy, c * y + s * x + (1 - c) * cy - s * cx, z);
}

Position Position::MirrorP(const std::string& strLKID2) const {
    // The mirror point itself serves as the foot, so it ends up midway between the point and its
    // image.
    return Reflection(*this, *DocumentQueries::PointWithID(strLKID2));
}

Position Position::MirrorL(const std::string& strLKID2) const {
    const auto [begin, end] = DocumentLineEnds(strLKID2);
    // The foot is taken on the document line's present ends, copied beforehand, so the document's
    // points are only read.
    return Reflection(*this, *Geometry::PerpFoot(*this, begin, end));
}

Position Position::MirrorR(const std::string& strLKID2) const {
    return Reflection(*this, *Geometry::RegionFoot(*this, DocumentRegionVertices(strLKID2)));
}

Position Position::RotL3D(const std::string& strLKID2, float sngPara1) const {
    const auto [begin, end] = DocumentLineEnds(strLKID2);
    return *Geometry::RotateAboutAxis(*this, begin, end, sngPara1);
}

// Shared end of all the transformations. The image arrives already computed, so a lookup that
// throws does so before anything here runs. A null result means the point itself was moved and
// tells the caller to copy no parameters.
std::shared_ptr<Position> Position::TakeImage(int16_t intType, const Position& image, int32_t transType) {
    // Needed on both routes: one changes this point's coordinates, the other its list of children.
    Doc().changed.Mark(this);
    if (intType == 1) {
        CopyCoordinatesFrom(image);
        return nullptr;
    }
    // Called only for its failure; the index is not used. Checked later, a full list would leave a
    // new point in the document that its source does not name as a child.
    child_.NextIndex(ChildNum);  // a full child list fails before anything changes
    const std::string id = Doc().TakeNextID("PT");
    auto point = Doc().gPoints.Add(id, image.x, image.y, image.z, PointKind::Image, "", "", 0, id);
    // The image's label is the source's with a prime added: A becomes A', and its own image A''.
    point->PLabel = PLabel + "'";
    point->DrawMode = DrawMode::Constructed;
    point->TransType = transType;
    // The two directions of the tie: the image names its source in LKID, and the source lists the
    // image as a child.
    point->LKID = ID;
    AddChild(id);
    return point;
}

void Position::Move0(int16_t intType) {
    // The fields copied below let the image hold the same translation as its source. They are
    // copied only for a new image, since a moved point already has them.
    if (auto image = TakeImage(intType, Move(MoveType, Para1, Para2, Para3, LKID3, LKID4), 1)) {
        image->MoveType = MoveType;
        image->LKID3 = LKID3;
        image->LKID4 = LKID4;
        image->Para1 = Para1;
        image->Para2 = Para2;
        image->Para3 = Para3;
    }
}

void Position::Zoom0(int16_t intType) {
    // Para1 is the scale factor here, whereas the rotations use it as the angle.
    if (auto image = TakeImage(intType, Zoom(Para1), 3)) image->Para1 = Para1;
}

void Position::RotateP0(int16_t intType) {
    if (auto image = TakeImage(intType, RotateP(LKID2, Para1), 2)) {
        image->LKID2 = LKID2;
        image->Para1 = Para1;
    }
}

void Position::RotL3D0(int16_t intType) {
    // Stored as transformation 2, the same as the plane rotation. The difference lies in LKID2,
    // which names a line here and a point in RotateP0.
    if (auto image = TakeImage(intType, RotL3D(LKID2, Para1), 2)) {
        image->LKID2 = LKID2;
        image->Para1 = Para1;
    }
}

void Position::MirrorP0(int16_t intType) {
    // All three mirrors store transformation 4, and LKID2 names the mirror: a point here, a line
    // in MirrorL0, a region in MirrorR0. No numeric parameter is needed.
    if (auto image = TakeImage(intType, MirrorP(LKID2), 4)) image->LKID2 = LKID2;
}

void Position::MirrorL0(int16_t intType) {
    if (auto image = TakeImage(intType, MirrorL(LKID2), 4)) image->LKID2 = LKID2;
}

void Position::MirrorR0(int16_t intType) {
    if (auto image = TakeImage(intType, MirrorR(LKID2), 4)) image->LKID2 = LKID2;
}
