// What a surface of rotation and an extruded surface share: the look their records write, the grid
// of their last rebuild (column u the profile's sample u, row v the sweep's step v), its box, the hit
// test and the drawing. The two kinds differ only in their parents, their sweep and their record.
#pragma once

#include "common/BoundingBox.h"
#include "figures/Position.h"
#include "graphs/SurfaceSamples.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SurfaceMesh;
class VertexPieces;

class SweptSurface {
public:
    // The stored codes of the look.
    enum Fill : int32_t { AlongX = 1, AlongZ = 2, AlongY = 3, SingleColour = 4, ColourMap = 5 };
    enum Model : int32_t { ShowPoints = 1, ShowGrid = 2, ShowFaces = 3 };
    enum Shading : int32_t { Flat = 1, Smooth = 2, Smoothest = 3 };
    enum Look : int32_t { OwnLook = 1, SelectedLook = 2, HoverLook = 4 };

    std::string ID;
    std::string NameS;
    int32_t StepU = 0, StepV = 0;  // the grid's last column and row
    int32_t FillStyle = 0;         // Fill
    int32_t FirstColor = 0, SecondColor = 0;
    int32_t LineColor = 0, LineWidth = 0;  // kept in the record, not drawn
    int32_t Material = 0;
    int32_t Show = 0;        // Model
    int32_t Smoothness = 0;  // Shading
    int32_t DrawMode = 0;    // Look
    std::string ColorName;   // the colour map; an unknown or empty name draws the rainbow
    bool ShowTex = false;
    int32_t TexMode = 0;
    std::string TexName;
    bool ShowTrans = false;
    float TransAlpha = 0;  // kept in the record, not drawn: the faces are opaque
    bool Selected = false;
    bool Hide = false;

    SweptSurface() = default;
    virtual ~SweptSurface() = default;
    SweptSurface(const SweptSurface&) = default;
    SweptSurface& operator=(const SweptSurface&) = default;
    SweptSurface(SweptSurface&&) noexcept = default;
    SweptSurface& operator=(SweptSurface&&) noexcept = default;

    // The record of the document text.
    virtual std::string Save() const = 0;
    // Rebuilds the grid from the parents' current places; false, with an empty grid, when a parent is
    // missing or an expression does not give a number. Shows no message box.
    virtual bool GetPoints() = 0;
    // The ID of the object whose profile is swept.
    virtual const std::string& ParentID() const = 0;

    // The grid of the last rebuild, (StepU + 1) x (StepV + 1) vertices; empty after a failed one.
    const SurfaceSamples& Grid() const { return samples_; }
    // The extent of the grid; an empty grid gives the inverted box of the huge values.
    BoundingBox GetBox() const;

    void SetDrawMode(int32_t mode) { DrawMode = mode; }
    // Whether the pick ray hits a cell of the grid, or for a swept point the path it draws.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // Never: a swept surface is not taken by the rubber band.
    bool BoxSel(float, float, float, float) const { return false; }

    // What the scene's arrays keep of a surface: the grid by its generation, every field of the record
    // and the texture.
    struct Drawing {
        uint64_t generation = 0;
        std::string record;
        uint32_t texture = 0;  // the texture's GL name, 0 for none
        bool operator==(const Drawing&) const = default;
    };
    // Cheap; with a context current, finds the texture through the scene's texture cache.
    Drawing DrawingNow() const;
    void Emit(const Drawing& drawing, VertexPieces& pieces) const;
    // Draws the surface alone into the current GL context.
    void Draw() const;
    // What Emit writes, made once per drawing.
    std::shared_ptr<const SurfaceMesh> Mesh() const;

protected:
    // The record's fields before the block of the parents and the sweep, and after it up to ";;".
    std::string SaveHead() const;
    std::string SaveTail() const;
    bool ParentIsPoint() const { return ParentID().compare(0, 2, "PT") == 0; }
    // An empty grid with a new generation: where every rebuild starts.
    void ClearGrid();
    // Fills the grid from the profile, row v by place(profile point, v); sets StepU and StepV.
    template <class Place>
    void FillGrid(const std::vector<SurfaceSamples::Point>& profile, int32_t rows, Place place) {
        SetSteps(int32_t(profile.size()) - 1, rows);
        samples_.stepU = StepU;
        samples_.stepV = StepV;
        samples_.grid.resize(profile.size() * size_t(rows + 1));
        for (int32_t u = 0; u <= StepU; ++u)
            for (int32_t v = 0; v <= StepV; ++v) samples_.Vertex(u, v) = place(profile[size_t(u)], v);
    }

private:
    void SetSteps(int32_t stepU, int32_t stepV);
    bool PickGrid(const Position& posP, const Position& posB, const Position& posE) const;
    std::shared_ptr<const SurfaceMesh> MeshFor(const Drawing& drawing) const;

    SurfaceSamples samples_;
    mutable std::shared_ptr<const SurfaceMesh> mesh_;
    mutable Drawing meshDrawing_;
};
