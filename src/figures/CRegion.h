// The polygon (region) object: a closed planar outline through its vertices, drawn as a translucent
// face, with its record, triangles, outline, lying points, hit tests and transformations.
#pragma once

#include "common/BoundingBox.h"
#include "figures/LyingPointList.h"
#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VertexPieces;

class CRegion {
public:
    int32_t ForeColor = 0;  // fill colour &HBBGGRR, black
    float Alpha = 0;        // opacity of the fill in draw mode 1
    std::string ID;
    int32_t DrawMode = 0;  // 1 own colour, 2 selected, 3 erase, 4 hover; anything else transparent
    bool Selected = false;
    bool Hide = false;
    bool HideLabel = false;
    std::string Label;
    std::string LKID, LKID2, LKID3, LKID4;  // source, reference object, vector start and end
    float Para1 = 0, Para2 = 0, Para3 = 0;
    int32_t RType = 0;      // 0 ordinary, 1 fixed image, 2 image following its source
    int32_t TransType = 0;  // 0 none, 1 translation, 2 rotation, 3 scaling, 4 mirror
    std::string Texture;
    int32_t StruPNum = 0;
    int32_t MoveType = 0;  // 1 polar, 2 Cartesian, 3 by the vector LKID3 to LKID4

    // The number of vertices. Writing it replaces the vertex list by n new points at the origin
    // (entry 0 empty), also when n is unchanged; a negative n fails and changes nothing.
    int32_t PTNum() const { return ptNum_; }
    void SetPTNum(int32_t n);

    // Vertex index, 0 to PTNum; outside that range a subscript error. The very object is returned
    // and stored, no copy.
    const std::shared_ptr<Position>& Points(int32_t index) const;
    void SetPoints(int32_t index, std::shared_ptr<Position> point);
    // The whole vertex list as the kernel takes it: entries 1 to PTNum, entry 0 unused.
    const std::vector<std::shared_ptr<Position>>& Vertices() const { return points_; }

    // Lying points and their box fractions; index 0 exists but is never used. The lists grow on
    // demand, so only a negative index fails (subscript error). Setting an entry leaves StruPNum.
    std::shared_ptr<Position> StruP(int32_t index) const;
    void SetStruP(int32_t index, std::shared_ptr<Position> point);
    float StruXScale(int32_t index) const;
    void SetStruXScale(int32_t index, float fraction);
    float StruYScale(int32_t index) const;
    void SetStruYScale(int32_t index, float fraction);
    float StruZScale(int32_t index) const;
    void SetStruZScale(int32_t index, float fraction);
    // Takes out the lying points whose IDs are in ids; whether there were any.
    bool DropStruP(const std::unordered_set<std::string>& ids);

    // The object record of the document text.
    std::string Save() const;

    // The fan of triangles from vertex 1: PTNum - 2 of them.
    int32_t GetRGNum() const { return ptNum_ - 2; }
    // lngRGNum = PTNum - 2; entries 1 to lngRGNum of Regions (grown to hold them) become new
    // triangles sharing this polygon's vertex objects.
    void GetRegions(int32_t& lngRGNum, std::vector<std::shared_ptr<CRegion>>& Regions) const;
    // The closed outline as copies: entries 0 to PTNum (grown to hold them), the first vertex
    // repeated last; RotPointsNum = PTNum + 1.
    void GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const;

    // What the face is drawn from: nothing when hidden; else its vertices, colour and opacity by
    // draw mode. Reading it fails on a missing vertex.
    struct Drawing {
        bool shown = false;
        std::vector<std::array<float, 3>> vertices;
        int32_t colour = 0;
        double opacity = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // The face's triangles for the scene's arrays (by the even-odd rule, so that concave outlines
    // keep their notches), translucent, over whatever was drawn before.
    static void Emit(const Drawing& drawing, VertexPieces& out);

    // Screen operations. Only Draw and Draw2 look at Hide; none looks at Selected.
    // The face, translucent, over whatever was drawn before; writes no depth.
    void Draw() const;
    // The face under the current depth test and polygon mode.
    void Draw2() const;
    // A new box of the vertices, all six bounds.
    BoundingBox GetBox() const;
    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }
    // The segment posB-posE crosses the polygon's plane at a point of the polygon (its outline
    // included); posP is not used. Needs three vertices.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // The rectangle (window coordinates) catches one of the edges, the closing edge included.
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // Re-places the lying points by their box fractions on the polygon's plane and copies each into
    // the first document point with its ID.
    void UpdateStru();

    // Transformations by the polygon's own fields: flag 1 moves the vertices, any other flag adds
    // an image polygon to the document's regions. An ID that names no object of the expected kind
    // raises an error and changes nothing.
    void Move(int16_t intType);
    void RotateP(int16_t intType);
    void RotL3D(int16_t intType);
    void MirrorP(int16_t intType);
    void MirrorL(int16_t intType);
    void MirrorR(int16_t intType);
    void Zoom(int16_t intType);

    // The image polygon under a transformation given by the arguments; in no collection, no ID.
    std::shared_ptr<CRegion> Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                   const std::string& strLKID4) const;
    std::shared_ptr<CRegion> RotateP0(const std::string& strLKID2, float angle) const;
    std::shared_ptr<CRegion> MirrorP0(const std::string& strLKID2) const;
    std::shared_ptr<CRegion> MirrorL0(const std::string& strLKID2) const;
    std::shared_ptr<CRegion> MirrorR0(const std::string& strLKID2) const;
    std::shared_ptr<CRegion> RotL3D0(const std::string& strLKID2, float theta) const;
    std::shared_ptr<CRegion> Zoom0(float sngPara1) const;

    // The work plane of the canvas: white, transparent, the square of side 2000 in z = 0.
    static std::shared_ptr<CRegion> WorkPlane();

private:
    using Images = std::vector<Position>;  // 0-based, one per vertex

    // Vertex i, 1 to PTNum; an empty entry is an unset object.
    const Position& Vertex(int32_t index) const;

    // Colour and opacity by draw mode.
    void ChooseLook(int32_t& colour, double& opacity) const;
    // Colour, blending and lighting around the face, drawn under the current depth test and
    // polygon mode.
    void DrawFace() const;
    void EmitFace() const;

    // The unit normal of the polygon's plane from all its vertices (Newell's normal), zero when
    // they span no plane; needs three vertices.
    void PlaneNormal(double& nx, double& ny, double& nz) const;
    // Whether the point q of the polygon's plane (normal n) lies inside the outline by the even-odd
    // rule, or on the outline.
    bool Contains(const double q[3], const double n[3]) const;

    template <class Transform>
    Images ImagesOf(Transform transform) const;
    // Flag 1: takes the images' coordinates. Otherwise adds the image polygon with the fields common
    // to every image and returns it, so that the caller copies the parameters of its kind.
    std::shared_ptr<CRegion> TakeImage(int16_t intType, const Images& images, int32_t transType);
    static std::shared_ptr<CRegion> ImageRegion(const Images& images);

    int32_t ptNum_ = 0;
    std::vector<std::shared_ptr<Position>> points_;  // entries 0 to ptNum_; 0 unused
    LyingPointList stru_{3};  // fractions of the box in x, y and z
};
