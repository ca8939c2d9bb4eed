// The locus: the trace of one document point, one slot per step of its player's run, its LO record
// and its drawing.
#pragma once

#include "common/BoundingBox.h"
#include "figures/Position.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VertexPieces;

class CLocus {
public:
    std::string ID;    // "LO" and four digits
    std::string ACID;  // the player whose steps record the trace
    bool Hide = false;
    bool Selected = false;
    bool Created = false;  // true freezes the trace
    int32_t DrawMode = 0;
    int32_t ForeColor = 0, ForeColor2 = 0;
    int32_t FillStyle = 0;
    std::string ColorName;
    std::string LKID;   // the traced point
    std::string LKID2;  // the player named when the locus was made
    int32_t PTNum = 0;  // the step last recorded
    // The trace: slot k holds the point at step k; a slot never recorded is null. The selection copy
    // shares the slots.
    std::vector<std::shared_ptr<Position>> Points;

    // Slot k as a point: at the origin when never recorded (or k < 0).
    Position Slot(int32_t k) const;
    // Whether slot k counts as recorded: a point away from the origin.
    bool Recorded(int32_t k) const;
    // Whether slot k holds a point: recorded by a run, or read as one (see Save).
    bool Held(int32_t k) const;
    // Stores the coordinates in slot k (k >= 0), in the slot's point when it has one.
    void Record(int32_t k, float x, float y, float z);
    // Freezes the trace (Created) as its record holds it: slot 0, which no record holds and which
    // a reading gives only to a locus still recording, goes.
    void Freeze();

    // The steps of the player named by ACID; -1 when there is no such player.
    int32_t PlayerSteps() const;

    // The LO record: ID, ACID, colours, fill, colour name, draw mode, N and the slots 1 to N, flags
    // and links, ending with ";;". N is the player's steps, or PTNum for a locus without a player. A
    // slot never recorded is written at the origin as "0 0 0", one holding a point at the origin as
    // "-0 -0 -0", so that a reader tells them apart (IsUnrecorded).
    std::string Save() const;
    // Whether a slot read from a record is one never recorded: "0 0 0", no zero negative.
    static bool IsUnrecorded(float x, float y, float z);

    // What the trace is drawn from: nothing when hidden or without a player; else the segment from
    // slot k to slot k + 1 for k = 0 to the player's steps − 1, the last one closing on slot 0 when
    // slot 0 is recorded, each only when both its ends are held (a first run under way leaves its
    // later slots empty). Drawing changes no slot.
    struct Drawing {
        bool shown = false;
        int32_t colour = 0;  // resolved by draw mode
        std::vector<std::array<float, 6>> segments;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // Each segment as a thin smoothed line in the drawing's colour.
    static void Emit(const Drawing& drawing, VertexPieces& out);
    void Draw() const;

    void SetDrawMode(int32_t mode) { DrawMode = mode; }
    // The extent of slots 1 to PTNum (slot 1 alone when PTNum is below 2). A locus whose player is
    // gone, which draws nothing, has an empty box (not IsValid).
    void GetBox(BoundingBox& box) const;
    // Whether the pick ray passes near one of the drawn segments from slot k, k = 1 to the player's
    // steps − 1; the segment from slot 0 is not tested. False for a locus whose player is gone.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // Whether the band catches a segment from slot k to k + 1, k = 1 to PTNum − 1, or the closing
    // one from slot PTNum to slot 1. False for a locus whose player is gone.
    bool BoxSel(float x1, float y1, float x2, float y2) const;

private:
    // Whether the segment from slot k is drawn when the player takes the given steps, and where.
    bool SegmentDrawn(int32_t k, int32_t steps) const;
    Position SegmentEnd(int32_t k, int32_t steps) const;
};
