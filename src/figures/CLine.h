// The line object: a segment, straight line, ray or vector through two points, with its record,
// sampling, drawing, hit tests, lying points and transformations.
#pragma once

#include "common/BoundingBox.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"
#include "figures/LyingPointList.h"
#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VertexPieces;

class CLine {
public:
    int32_t ForeColor = 0;  // black
    int32_t GELineStyle = 1;
    std::string ID;
    std::shared_ptr<Position> pBegin;
    std::shared_ptr<Position> pEnd;
    int32_t StruPNum = 0;
    int32_t DrawMode = 0;
    int32_t LType = LineKind::Drawn;
    std::string LKID, LKID2, LKID3, LKID4;
    bool Hide = false;
    bool HideLabel = false;
    std::string LLabel;
    bool Selected = false;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    int32_t TransType = 0;
    int32_t lt = LineShape::Segment;  // LineShape
    int32_t MoveType = 0;

    // The width is kept as a whole number, rounded half to even; a value outside the Long range
    // overflows and leaves the width unchanged.
    float GELineWidth() const { return static_cast<float>(geLineWidth_); }
    void SetGELineWidth(float width);

    // Lying points and their parameters; index 0 exists but is never used. The lists grow on
    // demand, so only a negative index fails (subscript error). Setting an entry leaves StruPNum.
    std::shared_ptr<Position> StruP(int32_t index) const;
    void SetStruP(int32_t index, std::shared_ptr<Position> point);
    float StruPercB(int32_t index) const;
    void SetStruPercB(int32_t index, float t);
    // Appends a lying point after the last one in use and raises StruPNum.
    void AddStruP(std::shared_ptr<Position> point, float t);
    // Takes out the lying points whose IDs are in ids; whether there were any.
    bool DropStruP(const std::unordered_set<std::string>& ids);

    // The object record of the document text.
    std::string Save() const;

    // A new line with the defaults on exactly these two points (no copies).
    static std::shared_ptr<CLine> Line1(std::shared_ptr<Position> posBegin, std::shared_ptr<Position> posEnd);
    // A new line with the defaults sharing both points of linLine.
    static std::shared_ptr<CLine> Line2(const CLine& linLine);

    // 51 new points evenly spaced from pBegin to pEnd into entries 0 to 50 of the list (which grows
    // to hold them); PointsNum becomes 51. The kind is ignored.
    void Points(int16_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;

    // Slope and intercept in the xy-plane; a vertical line has the slope 10000.
    void LineKX(float& sngK, float& sngC) const;

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }

    // What the line is drawn from: nothing when hidden; else its ends, kind, colour and style by
    // draw mode, width and the document's dimension (a vector's head is flat in 2D, a cone in 3D).
    struct Drawing {
        bool shown = false;
        std::array<float, 3> begin{}, end{};
        int32_t lt = 0;
        int32_t colour = 0;
        int32_t style = 0;
        float width = 0;
        int32_t dimType = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // The line's vertices for the scene's arrays.
    static void Emit(const Drawing& drawing, VertexPieces& out);

    // Screen operations. None of them looks at Selected; only Draw looks at Hide.
    void Draw() const;
    void GetBox(BoundingBox& boxBox) const;
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // Re-places the lying points by their parameters and copies each into the first document point
    // with its ID.
    void UpdateStru();

    // Transformations by the line's own fields: flag 1 moves the line's points, any other flag adds
    // an image segment to the document's lines. An ID that names no object of the expected kind
    // raises an error and changes nothing.
    void Move(int16_t intType);
    void RotateP(int16_t intType);
    void RotL3D(int16_t intType);
    void MirrorP(int16_t intType);
    void MirrorL(int16_t intType);
    void MirrorR(int16_t intType);
    void Zoom(int16_t intType);

    // The image line under a transformation given by the arguments; in no collection, no ID.
    std::shared_ptr<CLine> Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                 const std::string& strLKID4) const;
    std::shared_ptr<CLine> RotateP0(const std::string& strLKID2, float angle) const;
    std::shared_ptr<CLine> MirrorP0(const std::string& strLKID2) const;
    std::shared_ptr<CLine> MirrorL0(const std::string& strLKID2) const;
    std::shared_ptr<CLine> MirrorR0(const std::string& strLKID2) const;
    std::shared_ptr<CLine> RotL3D0(const std::string& strLKID2, float theta) const;
    std::shared_ptr<CLine> Zoom0(float sngPara1) const;

private:
    struct Ends {
        Position first;
        Position second;
    };

    const Position& Begin() const;
    const Position& End() const;

    // Colour and style by draw mode.
    void ChooseLook(int32_t& colour, int32_t& style) const;
    static void EmitSegments(const Drawing& drawing, const Position& b, const Position& e, VertexPieces& out);
    static void EmitArrowHead(const Drawing& drawing, const Position& b, const Position& e, VertexPieces& out);

    // Wings and notch of a flat arrowhead for the vector from (x1, y1) to the tip (x2, y2).
    static void ArrowPoints(float x1, float y1, float x2, float y2, float& w1x, float& w1y, float& w2x, float& w2y,
                            float& mx, float& my, bool& ok);
    // A lit cone 0.5 long ending at the tip (x2, y2, z2), pointing away from (x1, y1, z1).
    static void EmitCone(float x1, float y1, float z1, float x2, float y2, float z2, VertexPieces& out);

    Ends RotatedAboutAxis(const std::string& axisID, float angle) const;
    // Flag 1: takes the images' coordinates. Otherwise adds the image segment with the fields common
    // to every image and returns it, so that the caller copies the parameters of its kind.
    std::shared_ptr<CLine> TakeImage(int16_t intType, const Ends& image, int32_t transType);
    static std::shared_ptr<CLine> Image(const Ends& image);

    int32_t geLineWidth_ = 2;
    LyingPointList stru_{1};  // the fraction of pBegin to pEnd
};
