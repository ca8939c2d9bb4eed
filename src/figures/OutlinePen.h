// The GL state outlines and point markers are drawn under: unlit, line smoothing at its nicest,
// alpha blending. A pen set up once serves a whole run of figures; within the run the line width,
// the stipple switch, the polygon offset and the fill mode are sent only when they change, so that
// the renderer can join the figures' primitives. Lasting state is restored when the pen goes:
// lighting on, smoothing and blending off, the stipple off.
#pragma once

#include <cstdint>
#include <optional>

class OutlinePen {
public:
    OutlinePen();
    ~OutlinePen();
    OutlinePen(const OutlinePen&) = delete;
    OutlinePen& operator=(const OutlinePen&) = delete;

    void LineWidth(float width);
    // Dashes on or off; the pattern is the caller's (glLineStipple) and stays as it was set.
    void Stipple(bool on);
    void NoPolygonOffset();
    void FillPolygons();

    // Whatever drew under the pen without it set these: the next request is sent whatever it is.
    void ForgetLineWidth() { lineWidth_.reset(); }

private:
    std::optional<float> lineWidth_;
    std::optional<bool> stipple_;
    bool offsetOff_ = false;
    bool filling_ = false;
};
