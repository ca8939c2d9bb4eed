// The red frame around a selected note or text on the 2D overlay.
#pragma once

namespace OverlayFrame {

inline constexpr float kWidth = 15;  // percent of the canvas width
inline constexpr float kHeight = 3;  // percent of the canvas height

// Four separate segments of width 1 at depth 1 around the box from (x, y) to (x + 15, y + 3), unlit;
// the GL state is left as it was found.
void Draw(float x, float y);

}  // namespace OverlayFrame
