// The ribbon: a translucent band of quadrilaterals A(i), B(i), B(i + 1), A(i + 1) between two edge
// objects (a line, circle, arc, 2D function curve, space curve or polygon) named by ID and sampled
// by InitPos. An edge that cannot be taken has no points, and the ribbon then shows nothing.
#pragma once

#include "derived/BlendedSurfaceFields.h"
#include "derived/TranslucentLook.h"
#include "figures/Position.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegion;
class VertexPieces;

class CRibbonSurface : public BlendedSurfaceFields {
public:
    // LKID is the first edge, LKID2 the second.

    // The last index of each edge; 0 for an edge not taken.
    int32_t PointsNum1() const { return pointsNum1_; }
    int32_t PointsNum2() const { return pointsNum2_; }
    // Point k of the first (second) edge, 0 to PointsNum1 (PointsNum2).
    const Position& EdgePoint1(int32_t k) const { return *points1_.at(size_t(k)); }
    const Position& EdgePoint2(int32_t k) const { return *points2_.at(size_t(k)); }
    // Each edge's own points; InitPos moves a polygon's in place, so whoever keeps the ribbon's value
    // keeps theirs too.
    const std::vector<std::shared_ptr<Position>>& EdgePoints1() const { return points1_; }
    const std::vector<std::shared_ptr<Position>>& EdgePoints2() const { return points2_; }
    // The number of quadrilaterals: the shorter edge's.
    int32_t QuadNum() const { return std::min(pointsNum1_, pointsNum2_); }

    // Takes both edges again from their objects.
    void InitPos();

    // The closed outline the surfaces of rotation and extrusion sweep: A(0) to A(50), B(50) down to
    // B(0), then A(0) again, an edge's last point repeated where it has fewer (both edges run to the
    // longer one's last index where that is above 50): 103 positions for edges of up to 50 steps.
    // Empty when an edge was not taken.
    std::vector<Position> Profile() const;

    // Two triangles a quadrilateral: A(i - 1), B(i - 1), B(i) and A(i - 1), B(i), A(i).
    int32_t GetRGNum() const { return 2 * QuadNum(); }
    // Entries 1 to GetRGNum (entry 0 empty) on the ribbon's own points.
    std::vector<std::shared_ptr<CRegion>> GetRegions() const;

    // Whether the pick ray crosses one of the triangles.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;

    // What the band is drawn from: nothing when hidden; else the corners of its triangles and its
    // colour by draw mode.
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
    // The corners of the triangles in GetRegions' order, to be visited three at a time.
    template <class Visit>
    bool ForEachTriangle(Visit&& visit) const {
        for (int32_t i = 1; i <= QuadNum(); ++i) {
            const auto &a0 = points1_[size_t(i) - 1], &a1 = points1_[size_t(i)];
            const auto &b0 = points2_[size_t(i) - 1], &b1 = points2_[size_t(i)];
            if (visit(a0, b0, b1) || visit(a0, b1, a1)) return true;
        }
        return false;
    }

    int32_t pointsNum1_ = 0, pointsNum2_ = 0;
    std::vector<std::shared_ptr<Position>> points1_, points2_;
};
