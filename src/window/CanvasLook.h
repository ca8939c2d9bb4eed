// What a pointer move may change on the canvas, taken before and after the tools see the move: the
// document's marks (looks, previews and drags mark what they change), the rubber band, the snap
// marker and the 3D coordinate-lines point. Two equal readings mean the move left the frame as it was.
#pragma once

#include <cstdint>

class CanvasLook {
public:
    // The canvas as the document and the view stand now.
    static CanvasLook Now();

    bool operator==(const CanvasLook&) const = default;

private:
    struct Corners {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const Corners&) const = default;
    };
    struct Place {
        float x = 0, y = 0, z = 0;
        bool operator==(const Place&) const = default;
    };

    uint64_t marks_ = 0;
    bool band_ = false;
    Corners bandCorners_;
    bool snapShown_ = false;
    Place snap_;
    bool coordinateLines_ = false;
    Place coordinatePoint_;
};
