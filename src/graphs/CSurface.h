// The 3D function graph: a space curve ("C3") or a surface ("SF"), explicit, parametric or implicit,
// in Cartesian, cylindrical or spherical coordinates, with its look, overlays and samples.
#pragma once

#include "common/BoundingBox.h"
#include "common/IndexedList.h"
#include "figures/Position.h"
#include "graphs/SurfaceCodes.h"
#include "graphs/SurfaceSamples.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegion;
class SurfaceSampler;
class IsoMesh;
class SurfaceMesh;
class VertexPieces;

class CSurface {
public:
    std::string ExpressX, ExpressY, ExpressZ;
    int32_t StepU = 0, StepV = 0;
    std::string MinU, MaxU, MinV, MaxV;  // expression texts, evaluated at every sampling
    float MinW = 0, MaxW = 0;
    int32_t StepW = 0;
    std::string NameS;
    std::string ID;  // "C3" for a space curve, "SF" for a surface, and four digits
    int32_t FirstColor = 0, SecondColor = 0;
    int32_t LineColor = 0, LineWidth = 0;  // set by the line style dialog, not drawn
    int32_t CoordType = 0;    // SurfaceCodes::Coordinates
    int32_t FillStyle = 0;    // SurfaceCodes::Fill
    int32_t GraphType = 0;    // SurfaceCodes::GraphKind
    int32_t Material = 0;
    int32_t Show = 0;         // SurfaceCodes::Model
    int32_t Smoothness = 0;   // SurfaceCodes::Shading
    int32_t FunForm = 0;      // SurfaceCodes::Form
    int32_t DrawMode = 0;     // SurfaceCodes::Look
    bool ShowTangent = false, ShowNormal = false;
    int32_t TangentNum = 0, NormalNum = 0;
    // Positions 1 to TangentNum and 1 to NormalNum, expression texts; the lists grow. A plain
    // number is held as StoredPosition gives it.
    IndexedList<std::string> TangentX, TangentY, NormalX, NormalY;
    bool ShowContour = false, ShowVector = false, ShowColormap = false;
    int32_t ContourLevel = 0;
    bool ShowTex = false;
    std::string TexName;
    int32_t TexMode = 0;      // SurfaceCodes::TextureMode
    bool ShowTrans = false;   // with it, cells are drawn with the opacity TransAlpha
    float TransAlpha = 0;
    std::string ColorName;
    bool Clip = false;        // keep what lies between ClipMinZ and ClipMaxZ in y
    float ClipMinX = 0, ClipMaxX = 0, ClipMinY = 0, ClipMaxY = 0, ClipMinZ = 0, ClipMaxZ = 0;
    bool Selected = false;
    bool Hide = false;

    CSurface();
    ~CSurface();
    CSurface(const CSurface&);
    CSurface& operator=(const CSurface&);
    CSurface(CSurface&&) noexcept;
    CSurface& operator=(CSurface&&) noexcept;

    // A new graph with the definition and look given; every other field as a new graph has it.
    struct Definition {
        std::string id, name;
        int32_t graphType = 0, coordType = 0;
        std::string expX, expY, expZ;
        int32_t stepU = 0, stepV = 0;
        std::string minU, maxU, minV, maxV;
        int32_t fillStyle = 0, firstColor = 0, secondColor = 0, material = 0, show = 0, smooth = 0;
        bool showContour = false, showVector = false, showColormap = false;
        int32_t contourLevel = 0;
    };
    static CSurface Init(const Definition& d);

    // A tangent or normal position as the graph holds it: a plain decimal number (an optional "-",
    // digits, at most one ".") as the shortest text of its Single, which the record writes bare
    // ("0.50" is 0.5); any other text as it is.
    static std::string StoredPosition(const std::string& text);

    // A copy with every saved field and none of the samples, the clip box or the colour stops: what a
    // collection stores.
    CSurface StoredCopy() const;

    // The "SF"/"C3" record. Steps u and v below 1 are written as the 1 sampling takes, so no reading
    // tells them.
    std::string Save() const;

    // Samples the graph with the document's variables; false when a text does not convert, or, with
    // messages on, an evaluation fails. Shows no message box. A step count of 0 is sampled as 1.
    bool GetPoints();
    // The extent of the sampled surface (empty for a space curve); MinY lies 3 below the lowest vertex
    // while the contours, vectors or the flat colour map are on.
    BoundingBox GetBox() const;
    const SurfaceSamples& Samples() const { return samples_; }

    // A space curve's 31-point profile (sampled with 30 steps, then again with its own) and its 51
    // points; nothing for a surface. The points are copies the caller owns.
    std::vector<std::shared_ptr<Position>> GetRotPoints();
    std::vector<std::shared_ptr<Position>> Points();
    // The number of triangles a surface's grid makes, and the triangles, sharing the grid's points
    // (1-based: entry 0 empty); nothing for a space curve.
    int32_t GetRGNum() const { return 2 * StepU * StepV; }
    std::vector<std::shared_ptr<CRegion>> GetRegions() const;

    void SetDrawMode(int32_t mode) { DrawMode = mode; }
    // Whether the pick ray crosses a segment of the space curve, a cell of the surface or a triangle
    // of the implicit surface.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // Whether a sample (a vertex of an implicit surface's triangles) projects into the window box.
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // What the scene's arrays keep of a graph: everything its vertices depend on. The samples enter by
    // their generation, since they change only through GetPoints.
    struct Drawing {
        uint64_t generation = 0;
        std::string record;            // every saved field: look, texts, positions
        std::vector<float> variables;  // the document's, which the positions read
        uint32_t texture = 0;          // the texture's GL name, 0 for none
        bool clip = false;
        float clipLow = 0, clipHigh = 0;
        bool operator==(const Drawing&) const = default;
    };
    // Cheap: read for every graph at every update of the scene. With a context current, finds the
    // texture through the scene's texture cache.
    Drawing DrawingNow() const;
    // Writes the graph's vertices by draw state, from the mesh cached for the drawing.
    void Emit(const Drawing& drawing, VertexPieces& pieces) const;
    // Draws the graph alone into the current GL context: Emit, then the pieces.
    void Draw() const;
    // What Emit writes, made from the samples and the look once and kept while the drawing stays.
    std::shared_ptr<const SurfaceMesh> Mesh() const;
    // The implicit surface polygonised from the last samples, kept until the next sampling.
    std::shared_ptr<const IsoMesh> Iso() const;

private:
    bool SampleCurve(SurfaceSampler& sampler);
    bool SampleSurface(SurfaceSampler& sampler);
    bool SampleLattice(SurfaceSampler& sampler, const std::vector<float>& us, const std::vector<float>& vs,
                       int first, int second);
    void ViewCheck(SurfaceSamples::Point& p) const;
    std::vector<std::shared_ptr<Position>> Resampled(int32_t steps);

    SurfaceSamples samples_;
    struct SurfaceTexts* texts_ = nullptr;  // the compiled texts while a sampling runs
    mutable std::vector<std::shared_ptr<Position>> gridPoints_;  // the grid as points, made for GetRegions
    mutable std::shared_ptr<const IsoMesh> iso_;
    mutable std::shared_ptr<const SurfaceMesh> mesh_;
    mutable Drawing meshDrawing_;
    std::shared_ptr<const SurfaceMesh> MeshFor(const Drawing& drawing) const;
};
