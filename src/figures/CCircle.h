// The circle object: construction kinds with their derived centre and radius, record, sampling,
// drawing, hit tests, lying points and transformations.
#pragma once

#include "common/BoundingBox.h"
#include "figures/CircleKind.h"
#include "figures/LyingPointList.h"
#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VertexPieces;

class CCircle {
public:
    int32_t ForeColor = 0;  // outline and disc, &HBBGGRR
    bool Filled = false;
    int32_t GELineStyle = 0;  // 1 solid, 2 dash, 3 dot, 4 dot-dash
    std::shared_ptr<Position> PCircleR = std::make_shared<Position>();
    std::shared_ptr<Position> PCircleR2 = std::make_shared<Position>();
    std::string ID;
    int32_t DrawMode = 0;  // 1 own look, 2 selected, 3 erase, 4 hover, anything else black stippled
    int32_t StruPNum = 0;
    bool Hide = false;
    bool HideLabel = false;
    std::string CLabel;
    // 1 centre and point, 2 through three points, 3 stored centre and radius, 4 incircle of a
    // triangle, 5 in space about an axis, 10 read as 1; anything else stored centre and radius.
    int32_t CType = 0;  // CircleKind
    bool Selected = false;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    std::string LKID, LKID2, LKID3, LKID4;  // source, reference object, vector start and end
    int32_t TransType = 0;                  // 0 none, 1 translation, 2 rotation, 3 scaling, 4 mirror
    int32_t MoveType = 0;                   // 1 polar, 2 Cartesian, 3 by the vector LKID3 to LKID4

    using Xyz = std::array<float, 3>;

    // The width is kept as a whole number, rounded half to even; a value outside the Long range
    // overflows and leaves the width unchanged.
    float GELineWidth() const { return static_cast<float>(geLineWidth_); }
    void SetGELineWidth(float width);

    // The third defining point; a read finds none held and makes a new one at the origin.
    const std::shared_ptr<Position>& PCircleR3() const;
    void SetPCircleR3(std::shared_ptr<Position> point) { pCircleR3_ = std::move(point); }
    bool HasPCircleR3() const { return pCircleR3_ != nullptr; }

    // Centre and radius as the kind defines them, computed at each read. Kinds 2 and 4 give a new
    // point each time (the origin and radius 0 when the points make no circle); kind 5 gives the
    // very PCircleR3 object.
    std::shared_ptr<Position> PCenter() const;
    float R() const;
    // The stored fields, which the record writes.
    void SetPCenter(std::shared_ptr<Position> centre) { pCenter_ = std::move(centre); }
    void SetR(float radius) { r_ = radius; }
    const std::shared_ptr<Position>& StoredPCenter() const { return pCenter_; }
    float StoredR() const { return r_; }

    // Lying points and their angles in radians; index 0 exists but is never used. The lists grow
    // on demand, so only a negative index fails (subscript error). Setting an entry leaves StruPNum.
    std::shared_ptr<Position> StruP(int32_t index) const;
    void SetStruP(int32_t index, std::shared_ptr<Position> point);
    float StruAngle(int32_t index) const;
    void SetStruAngle(int32_t index, float angle);
    // Appends a lying point after the last one in use and raises StruPNum.
    void AddStruP(std::shared_ptr<Position> point, float angle);
    // Takes out the lying points whose IDs are in ids; whether there were any.
    bool DropStruP(const std::unordered_set<std::string>& ids);

    // The object record of the document text.
    std::string Save() const;

    // New circles of kind 0 in no collection: on exactly these two points, or on the centre read
    // and the PCircleR of another circle.
    static std::shared_ptr<CCircle> Circle1(std::shared_ptr<Position> posCenter, std::shared_ptr<Position> posCircleR);
    static std::shared_ptr<CCircle> Circle2(const CCircle& cleCir);

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }

    // 51 new points of the circle into entries 0 to 50 (the list grows to hold them), the last at
    // the place of the first; PointsNum becomes 51. Only kind 5 leaves the plane z = 0.
    void Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;
    // The same with 30 steps into entries 0 to 30; RotPointsNum becomes 30.
    void GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const;

    // What the circle is drawn from: nothing when hidden; else its shape (centre, axis, radius,
    // flat or not), colour and style by draw mode, width and fill.
    struct Drawing {
        bool shown = false;
        Xyz centre{}, axisBegin{}, axisEnd{};
        float r = 0;
        bool flat = false;
        int32_t colour = 0;
        int32_t style = 0;
        int32_t width = 0;
        bool filled = false;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // The circle's vertices for the scene's arrays: every disc triangle (filled circles only, over
    // what is drawn), then the outline. Keeps the polyline drawn.
    void Emit(const Drawing& drawing, VertexPieces& out);

    // Draws outline and disc into the current GL context and keeps the polyline drawn; a hidden
    // circle draws nothing and keeps the polyline of its last drawing.
    void Draw();
    // Keeps the polyline Draw would draw now, without drawing; hidden or not.
    void RecordOutline();
    // Segments of the kept polyline (0 before the first drawing) and its points 1 to SegNum + 1.
    int32_t SegNum() const { return segNum_; }
    Xyz CachePoint(int32_t index) const;

    // x and y bounds of the circle; the z bounds stay.
    void GetBox(BoundingBox& boxBox) const;

    // Hit tests with the cursor point and the near and far ends of the pick ray. Pick tests the
    // kept polyline and, for a filled circle, its disc; Pick2 samples an outline of its own; Pick1
    // asks whether the cursor point lies within 0.1 of the radius from the centre. None looks at
    // Hide or Selected.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    bool Pick2(const Position& posP, const Position& posB, const Position& posE) const;
    bool Pick1(const Position& posP, const Position& posB, const Position& posE) const;
    // The rectangle (window coordinates) catches a point of the kept polyline.
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // Re-places the lying points by their angles and copies each into the first document point with
    // its ID.
    void UpdateStru();

    // Transformations by the circle's own fields: flag 1 moves the circle's defining points, any
    // other flag adds an image circle to the document's circles. The image is the transformed
    // circle: kinds 2 to 5 keep their kind, the others become kind 1, and a rotation about a line
    // makes a flat circle one of kind 5. Its points carry no IDs. An ID that names no object of the
    // expected kind raises an error and changes nothing.
    void Move(int16_t intType);
    void RotateP(int16_t intType);
    void MirrorP(int16_t intType);
    void MirrorL(int16_t intType);
    void MirrorR(int16_t intType);
    void RotL3D(int16_t intType);
    void Zoom(int16_t intType);

    // The image circle the operation of the same name without 0 would add, for a transformation given
    // by the arguments: its kind, every defining point and its radius, on new points without IDs, in
    // no collection. The selection tool re-places an image from it.
    std::shared_ptr<CCircle> Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                   const std::string& strLKID4) const;
    std::shared_ptr<CCircle> RotateP0(const std::string& strLKID2, float angle) const;
    std::shared_ptr<CCircle> MirrorP0(const std::string& strLKID2) const;
    std::shared_ptr<CCircle> MirrorL0(const std::string& strLKID2) const;
    std::shared_ptr<CCircle> MirrorR0(const std::string& strLKID2) const;
    std::shared_ptr<CCircle> RotL3D0(const std::string& strLKID2, float theta) const;
    std::shared_ptr<CCircle> Zoom0(float sngPara1) const;

private:
    // The circle as it is drawn: centre, the axis line (none for the flat kinds), radius, and
    // whether it lies flat in z = 0 (the centre's z is 0 then).
    struct Shape {
        Position centre;
        Position axisBegin;
        Position axisEnd;
        float r = 0;
        bool flat = false;
    };
    // A closed polyline: points 1 to segNum + 1 (entry 0 unused), and the centre of its disc.
    struct Outline {
        int32_t segNum = 0;
        std::vector<Xyz> points;
        Xyz centre{};
    };
    // A point transformation and the factor by which it scales lengths.
    struct PointMap {
        std::function<Position(const Position&)> image;
        float scale = 1;
    };
    // The fields of an image circle as the collection's Add takes them.
    struct ImageCircle {
        int32_t kind;
        Position pCircleR;
        Position centre;
        std::shared_ptr<Position> pCircleR3;
        float r;
    };

    static Position At(double x, double y, double z);
    static Position CoordinatesOf(const Position& p) { return At(p.x, p.y, p.z); }
    const Position& Stored(const std::shared_ptr<Position>& point, const char* name) const;
    bool IsFlat() const {
        return CType == CircleKind::CentreAndPoint || CType == CircleKind::StoredRadius || CType == CircleKind::Inscribed;
    }
    // Kinds whose centre or radius is not the stored centre and its point on the circle.
    bool IsDerived() const { return CType >= CircleKind::ThreePoints && CType <= CircleKind::Spatial; }
    // Centre and radius of kinds 2 and 4 from their three points.
    void Derive(Position& centre, float& r) const;
    Shape DrawnShape() const;
    // The unit direction of the shape's axis; z for the flat kinds and an axis without direction.
    static Xyz UnitAxis(const Shape& shape);
    // A centre and a point of the circle: the stored pair where the kind has one.
    std::pair<Position, Position> CentreAndPoint() const;

    // Colour and style by draw mode.
    void ChooseLook(int32_t& colour, int32_t& style) const;
    static Outline SampleOutline(const Shape& shape, int32_t style);
    void Keep(const Outline& outline);
    // A flat polyline of steps + 1 points at the angles 0 to steps steps; the last at the first's place.
    void SampleFlat(int32_t steps, std::vector<std::shared_ptr<Position>>& points) const;
    // The same for kind 5, in the plane about its axis.
    void SampleAboutAxis(int32_t steps, std::vector<std::shared_ptr<Position>>& points) const;
    static bool PickPolyline(const std::vector<Xyz>& points, int32_t segments, const Position& posP,
                             const Position& posB, const Position& posE);

    // The defining points that the transformations move, each object once.
    std::vector<std::shared_ptr<Position>> DefiningPoints() const;
    ImageCircle ImageOf(const PointMap& map) const;
    ImageCircle RotatedImage(const PointMap& map) const;
    void MoveDefiningPoints(const PointMap& map);
    // Flag 1: moves the defining points. Otherwise adds the image circle (turned in space by a
    // rotation about a line) with the fields common to every image and returns it, so that the
    // caller copies the parameters of its kind.
    std::shared_ptr<CCircle> TakeImage(int16_t intType, const PointMap& map, bool inSpace, int32_t transType);
    // A circle of the image's kind on new points, in no collection.
    static std::shared_ptr<CCircle> Unregistered(const ImageCircle& image);
    static PointMap MoveMap(int32_t moveType, float dx, float dy, float dz, const std::string& fromID,
                            const std::string& toID);
    static PointMap RotatePMap(const std::string& centreID, float angle);
    static PointMap MirrorPMap(const std::string& centreID);
    static PointMap MirrorLMap(const std::string& lineID);
    static PointMap MirrorRMap(const std::string& regionID);
    static PointMap RotL3DMap(const std::string& lineID, float angle);
    static PointMap ZoomMap(float factor);

    int32_t geLineWidth_ = 0;
    mutable std::shared_ptr<Position> pCircleR3_ = NewThirdPoint();
    std::shared_ptr<Position> pCenter_ = std::make_shared<Position>();
    float r_ = 0;
    LyingPointList stru_{1};  // the angle on the circle
    int32_t segNum_ = 0;
    std::vector<Xyz> cache_;  // entries 1 to segNum_ + 1
    Xyz cacheCentre_{};

    static std::shared_ptr<Position> NewThirdPoint();
};
