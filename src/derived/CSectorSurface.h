// The sector: a translucent fan of triangles from an apex point to the outline of a base object (a
// circle, arc, 2D function curve, space curve or polygon), both named by ID. The outline is taken
// from the base by InitPos; the apex is looked up in the document at every use.
#pragma once

#include "common/BoundingBox.h"
#include "derived/BlendedSurfaceFields.h"
#include "derived/TranslucentLook.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegion;
class VertexPieces;

class CSectorSurface : public BlendedSurfaceFields {
public:
    // LKID is the apex point, LKID2 the base object.

    // The last index of the outline; 0 until a base was taken.
    int32_t PointsNum() const { return pointsNum_; }
    // Outline point k, 0 to PointsNum: the base's own order, closed for a circle or a polygon.
    const Position& OutlinePoint(int32_t k) const { return *points_.at(size_t(k)); }
    // The outline's own points; InitPos moves a polygon's in place, so whoever keeps the outline's
    // value keeps theirs too.
    const std::vector<std::shared_ptr<Position>>& OutlinePoints() const { return points_; }

    // Takes the outline from the base again; a base that is gone or of another kind leaves none.
    void InitPos();

    // The profile the surfaces of rotation and extrusion sweep: the apex, the outline P(0) to P(50)
    // (its last point repeated where the base has fewer; the whole outline where it has more) and
    // the apex again, so 53 positions for a base of up to 50 vertices. Empty when the apex is gone or
    // no outline was taken.
    std::vector<Position> Profile() const;

    // The triangles apex, P(i - 1), P(i) for i = 1 to PointsNum.
    int32_t GetRGNum() const { return pointsNum_; }
    // Entries 1 to GetRGNum (entry 0 empty), the apex being the document's point itself and the others
    // the sector's own outline points; empty when the apex is gone.
    std::vector<std::shared_ptr<CRegion>> GetRegions() const;

    // Whether the pick ray crosses one of the triangles; false when the apex is gone.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // The extent of P(1) to P(PointsNum); all zero without an outline.
    BoundingBox GetBox() const;
    // Whether the rectangle (window coordinates) catches one of the outline's pieces P(i)-P(i + 1) for
    // i from 1, or the closing piece P(PointsNum)-P(1).
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // What the fan is drawn from: nothing when hidden or without its apex; else its triangles' corners
    // and its colour by draw mode.
    struct Drawing {
        bool shown = false;
        std::vector<TranslucentLook::Corner> corners;
        int32_t colour = 0;
        float alpha = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    static void Emit(const Drawing& drawing, VertexPieces& out);
    void Draw() const;

private:
    // The apex in the document, or null.
    std::shared_ptr<Position> Apex() const;

    int32_t pointsNum_ = 0;
    std::vector<std::shared_ptr<Position>> points_;  // the outline from index 0
};
