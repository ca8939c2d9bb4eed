// The spherical surface: a translucent patch of the sphere about a centre point through a second
// point, over an azimuth range A (in the xy plane from +x) and a polar range B (from +z), in radians.
// InitPos builds its 26 x 26 grid from the two points, which it looks up by ID.
#pragma once

#include "derived/TranslucentLook.h"
#include "figures/Position.h"

#include <cstdint>
#include <string>
#include <vector>

class VertexPieces;

class CSphere {
public:
    static constexpr int32_t kSteps = 25;  // the grid's last index in each direction

    std::string ID;  // "SP" and four digits
    float R = 0;     // the distance of the two points when the grid was last built
    std::string Center;  // the centre's ID when made; written and read, never looked up
    float AngleAFrom = 0, AngleATo = 0;
    float AngleBFrom = 0, AngleBTo = 0;
    float Alpha = 0;
    int32_t ForeColor = 0;   // set by the style dialog
    int32_t ForeColor2 = 0;  // kept and written; nothing draws with it
    int32_t FillStyle = 0;   // kept and written; nothing draws with it
    std::string ColorName;   // kept and written; nothing draws with it
    int32_t DrawMode = 0;    // 1 own colour, 2 selected, 3 erase, 4 hover; anything else black
    bool Selected = false;
    bool Hide = false;
    std::string LKID;   // the centre point
    std::string LKID2;  // the point whose distance gives the radius

    // The last grid indices: 0 until the first InitPos, then kSteps.
    int32_t NumA() const { return numA_; }
    int32_t NumB() const { return numB_; }
    // Grid point (i, j), each 0 to NumA (NumB): azimuth step i, polar step j.
    const Position& SpherePos(int32_t i, int32_t j) const { return grid_.at(size_t(i) * (kSteps + 1) + size_t(j)); }
    const Position& CenterPos() const { return centre_; }

    // The record: 17 fields, the IDs of the two points wrapped, the centre's once more unwrapped.
    std::string Save() const;

    // Builds R, the centre and the grid from the two points; when either is gone nothing changes.
    // Marks the sphere in the document's changes when R changes.
    void InitPos();

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }
    // Whether the pick ray crosses one of the grid's quadrilaterals.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;

    // What the patch is drawn from: nothing when hidden or before a grid; else its grid and its
    // colour by draw mode. Emit cuts each quadrilateral of the grid into two triangles.
    struct Drawing {
        bool shown = false;
        std::vector<TranslucentLook::Corner> grid;  // (kSteps + 1)^2 points, i major
        int32_t colour = 0;
        float alpha = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    static void Emit(const Drawing& drawing, VertexPieces& out);
    void Draw() const;

private:
    int32_t numA_ = 0, numB_ = 0;
    std::vector<Position> grid_;  // (kSteps + 1)^2 points, i major
    Position centre_;
};
