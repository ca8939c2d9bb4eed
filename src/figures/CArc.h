// The circular arc: its kinds (centre and two directions, three points, corner mark, arc on a
// circle), the derived centre, radius and sweep, its record, sampling, drawing as an outline, a
// sector or a bow face, hit tests, lying points and transformations.
#pragma once

#include "common/BoundingBox.h"
#include "figures/LyingPointList.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VertexPieces;

class CArc {
public:
    int32_t GEColor = 0;      // outline and fill, &HBBGGRR
    int32_t GELineStyle = 0;  // 1 solid, 2 dash, 3 dot, 4 dot-dash
    std::shared_ptr<Position> pBegin = std::make_shared<Position>();
    std::shared_ptr<Position> pEnd = std::make_shared<Position>();
    std::string ID;
    int32_t DrawMode = 0;  // 1 own colour and style, 2 selected, 3 erase, 4 hover
    // 1 centre and the directions of two points, 2 through three points, 3 corner mark, 4 arc on a
    // circle, 10 read like 1; any other value has no centre.
    int32_t AType = 0;  // ArcKind
    int32_t StruPNum = 0;
    bool Hide = false;
    bool HideLabel = false;
    std::string Label;  // stored and written only; the arc draws no label
    bool Selected = false;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    std::string LKID, LKID2, LKID3, LKID4;  // source, reference object, vector start and end
    int32_t TransType = 0;                  // 0 none, 1 translation, 2 rotation, 3 scaling, 4 mirror
    int32_t AT = 0;                         // 2 sector, 3 bow face, anything else the arc alone
    int32_t MoveType = 0;                   // 1 polar, 2 Cartesian, 3 by the vector LKID3 to LKID4

    // The width is kept as a whole number, rounded half to even; a value outside the Long range
    // overflows and leaves the width unchanged.
    float GELineWidth() const { return static_cast<float>(geLineWidth_); }
    void SetGELineWidth(float width);

    // The centre by kind: the stored centre for kinds 1, 3, 4 and 10; for kind 2 a new point at the
    // centre of the circle through the three points (the origin for collinear ones), carrying the ID
    // of the arc's own centre point when it has one; null for other kinds. Reading changes nothing.
    std::shared_ptr<Position> PCenter() const;
    void SetPCenter(std::shared_ptr<Position> centre) { pCenter_ = std::move(centre); }
    const std::shared_ptr<Position>& StoredCenter() const { return pCenter_; }

    // The middle point; a missing one is created (without an ID) when read.
    const std::shared_ptr<Position>& pMid() const;
    void SetPMid(std::shared_ptr<Position> mid) { pMid_ = std::move(mid); }

    // The radius by kind: the distance in space from the centre to pBegin for kinds 1, 4 and 10,
    // that of the circle through the three points for kind 2 (0 when collinear), the stored radius
    // for kind 3 and 0 for other kinds.
    float R() const;
    void SetR(float radius) { r_ = radius; }
    float StoredR() const { return r_; }

    // The positive angle the drawn arc sweeps, in radians; a full turn when begin and end lie in
    // one direction (kinds 1, 3, 4, 10), 0 for a degenerate three-point arc.
    float RadiusAngle() const;

    // Kind 2: gives the arc a hidden centre point of its own in the document when it has none yet
    // (its stored centre has no ID or that of pMid): an auxiliary point at the derived centre under
    // the first "PT" ID after the counter that no object holds. Creators and readers of three-point
    // arcs call it once; nothing happens for other kinds or when the point exists.
    void AddCenterPoint();

    // Lying points and their angles; index 0 exists but is never used. The lists grow on demand,
    // so only a negative index fails (subscript error). Setting an entry leaves StruPNum.
    std::shared_ptr<Position> StruP(int32_t index) const;
    void SetStruP(int32_t index, std::shared_ptr<Position> point);
    float StruAngle(int32_t index) const;
    void SetStruAngle(int32_t index, float angle);
    // Appends a lying point after the last one in use and raises StruPNum.
    void AddStruP(std::shared_ptr<Position> point, float angle);
    // Takes out the lying points whose IDs are in ids; whether there were any.
    bool DropStruP(const std::unordered_set<std::string>& ids);
    // Gives the division points among the lying points (the Pos-th of Para1 equal parts) their equal
    // share of the sweep; the part count and index are the document point's (the arc's own point
    // carries only its ID, coordinates and kind), and a count of 0 leaves the point where it is.
    // Whether an angle changed.
    bool RespaceDivisionPoints();

    // The object record of the document text: the stored radius and centre, never derived ones.
    std::string Save() const;

    // A new arc of kind 0 on exactly these points.
    static std::shared_ptr<CArc> Arc1(std::shared_ptr<Position> posCenter, std::shared_ptr<Position> posBegin,
                                      std::shared_ptr<Position> posEnd);
    // A new arc of kind 0 on the centre read and the two end points of arcArc.
    static std::shared_ptr<CArc> arc2(const CArc& arcArc);

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }

    // The arc, and its sector or bow face, into the current GL context in the plane z = 0;
    // nothing when hidden.
    void Draw() const;
    // What the arc is drawn from: nothing when hidden; else its centre, radius, sweep, segments,
    // fill, colour and style by draw mode, and width.
    struct Drawing {
        bool shown = false;
        float centreX = 0, centreY = 0;
        float radius = 0;
        double start = 0, span = 0;
        int32_t segments = 0;
        int32_t fill = 0;
        int32_t colour = 0;
        int32_t style = 0;
        float width = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // The arc's vertices for the scene's arrays: the sector or bow face (translucent, over what is
    // drawn), then the outline.
    static void Emit(const Drawing& drawing, VertexPieces& out);
    // Entries 0 to 50 (0 to 30) of the list, grown to hold them, become new points along the drawn
    // arc at the centre's z; PointsNum becomes 51 (31).
    void Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;
    void GetRotPoints(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;
    // The x and y bounds of the drawn arc; the z bounds stay.
    void GetBox(BoundingBox& boxBox) const;
    // The outline, or the sector or bow face by AT, in the plane z = 0 is hit by the pick ray.
    // Neither Hide nor Selected is looked at.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // The rectangle (window coordinates) holds the begin point, the centre or the end point.
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // Re-places the lying points on the arc's circle by their angles and copies each into the
    // first document point with its ID.
    void UpdateStru();

    // Transformations by the arc's own fields: flag 1 moves the arc's points, any other flag adds
    // an image arc to the document's arcs. A transformation that reverses the drawn orientation
    // exchanges the roles of begin and end, so the image is the same piece of circle; in that case
    // the image's pBegin is the image of the source's pEnd. An ID that names no object of the
    // expected kind raises an error and changes nothing.
    void Move(int16_t intType);
    void RotateP(int16_t intType);
    void RotL3D(int16_t intType);
    void MirrorP(int16_t intType);
    void MirrorL(int16_t intType);
    void MirrorR(int16_t intType);
    void Zoom(int16_t intType);

    // The image arc under a transformation given by the arguments, with the same exchange of begin
    // and end; in no collection, no IDs, kind 0 (a corner mark stays one with its scaled radius).
    std::shared_ptr<CArc> Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                const std::string& strLKID4) const;
    std::shared_ptr<CArc> RotateP0(const std::string& strLKID2, float angle) const;
    std::shared_ptr<CArc> RotL3D0(const std::string& strLKID2, float theta) const;
    std::shared_ptr<CArc> MirrorP0(const std::string& strLKID2) const;
    std::shared_ptr<CArc> MirrorL0(const std::string& strLKID2) const;
    std::shared_ptr<CArc> MirrorR0(const std::string& strLKID2) const;
    std::shared_ptr<CArc> Zoom0(float sngPara1) const;

private:
    // Sample i lies at angle start + span * i / n from the centre.
    struct Sweep {
        double start = 0;
        double span = 0;
    };
    // The drawn arc: its centre, radius and sweep, and the samples once filled.
    struct Samples {
        Position centre;
        float radius = 0;
        Sweep sweep;
        std::vector<float> x, y;
    };
    // The four transformed points of an arc and how the transformation meets its orientation.
    struct Images {
        Position begin, end, centre, mid;
        bool reversing = false;  // the transformation reverses the orientation of the plane z = 0
        bool clockwise = false;  // the source leaves its begin point clockwise
        float radiusFactor = 1;  // applied to the radius of a corner mark
    };

    const Position& Begin() const;
    const Position& End() const;
    const Position& Stored() const;

    // Centre and radius of the circle through the three points; the origin and 0 when collinear.
    Position CentreThroughPoints(float& radius) const;
    bool HasOwnCenterPoint() const;
    // The centre of drawing, sampling and picking: the centre read, the origin for kinds without one.
    Position DrawnCentre() const;
    // The centre the sweep is measured from: the centre read, the stored centre for other kinds.
    Position SweepCentre() const;
    Sweep SweepAbout(const Position& c) const;
    // Whether the drawn arc leaves its begin point clockwise (three-point arcs only).
    bool ClockwiseFromBegin(const Position& c) const;
    Samples Frame() const;
    // Samples 0 to n of the drawn arc, in the plane of the centre.
    static void Fill(Samples& s, int32_t n);
    // Entries 0 to n of the list become new points along the drawn arc; PointsNum = n + 1.
    void SampleInto(int32_t n, int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;
    // Segments of the drawn outline: 60 when solid, else by radius and sweep from 3 to 60.
    int32_t SegmentCount(float radius, int32_t style) const;

    // Colour and style by draw mode.
    void ChooseLook(int32_t& colour, int32_t& style) const;
    static void EmitFill(const Samples& s, int32_t fill, int32_t colour, VertexPieces& out);
    static void EmitOutline(const Samples& s, const Drawing& drawing, VertexPieces& out);
    bool PickFill(const Samples& s, const Position& posP, const Position& posB, const Position& posE) const;

    template <class Map>
    Images ImagesOf(Map map, float radiusFactor) const;
    // Flag 1: takes the images. Otherwise adds the image arc with the fields common to every image
    // and returns it, so that the caller copies the parameters of its kind.
    std::shared_ptr<CArc> TakeImage(int16_t intType, const Images& images, int32_t transType);
    std::shared_ptr<CArc> ImageArc(const Images& images) const;
    // Changes the document: the link records that the document points at the two ends keep of this
    // arc exchange their roles 1 and 3, in step with the exchanged ends.
    void ExchangeEndRolesInDocument();

    int32_t geLineWidth_ = 2;
    float r_ = 0;
    std::shared_ptr<Position> pCenter_ = std::make_shared<Position>();
    mutable std::shared_ptr<Position> pMid_ = std::make_shared<Position>();
    LyingPointList stru_{1};  // the angle on the arc's circle
};
