// The intersecting line of two surfaces (polygons, sectors, ribbons or function surfaces, named by
// ID): the segments where a triangle of the first crosses a triangle of the second, rebuilt by
// InitLines when made and after every drag step.
#pragma once

#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLine;
class CRegion;
class VertexPieces;

class CIntersectionLine {
public:
    std::string ID;  // "IL" and four digits
    int32_t ForeColor = 0;
    int32_t DrawMode = 0;  // the segments' draw mode, as a line's
    bool Selected = false;
    bool Hide = false;
    std::string LKID, LKID2;  // the two surfaces

    // The segments of the last rebuild, 1 to LineNum; each owns its two ends.
    int32_t LineNum() const { return int32_t(lines_.size()); }
    const CLine& Lines(int32_t index) const { return *lines_.at(size_t(index) - 1); }

    // The surface's triangles (1-based, entry 0 empty): a polygon's, a sector's, a ribbon's or a
    // function surface's; none for a surface that is gone or of another kind.
    static std::vector<std::shared_ptr<CRegion>> TrianglesOf(const std::string& id);

    // Rebuilds the segments from the surfaces' present triangles: one for every pair that crosses,
    // in the order first surface's triangle outer, second's inner. A surface that is gone leaves none.
    void InitLines();

    // The IL record: ID, colour, draw mode, selected and hidden flags, the two surfaces; ends with ";;".
    std::string Save() const;

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }
    // Whether the pick ray passes near one of the segments, as a line is picked.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;

    // What the segments are drawn from: nothing when hidden; else their ends, colour and draw mode.
    struct Drawing {
        bool shown = false;
        int32_t colour = 0;
        int32_t drawMode = 0;
        int32_t dimType = 0;  // lines are drawn flat in 2D
        std::vector<std::array<float, 6>> segments;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // Each segment as a line of width 2 in the colour by draw mode.
    static void Emit(const Drawing& drawing, VertexPieces& out);
    void Draw() const;

private:
    std::vector<std::shared_ptr<CLine>> lines_;
};
