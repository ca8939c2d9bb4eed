// The box of a note, text or player on the 2D overlay: 15 by 3 percent of the canvas from the
// object's place whatever it shows (a text widens it to what it shows). The overlay hit test and
// the red frame of a selected object.
#pragma once

namespace OverlayBox {

inline constexpr float kWidth = 15;  // percent of the canvas width
inline constexpr float kHeight = 3;  // percent of the canvas height

// A box's extent in percent of the canvas: right and up from its place, and down below it (the
// further lines of a text).
struct Size {
    float width = kWidth;
    float height = kHeight;
    float below = 0;
};

// Whether x percent from the left and y percent from the top lie strictly inside the box placed at
// (posX, posY), percent from the left and from the bottom.
inline bool Contains(float posX, float posY, float x, float y, Size size = {}) {
    const float up = 100 - y;
    return posX < x && x < posX + size.width && posY - size.below < up && up < posY + size.height;
}

// Four separate segments of width 1 at depth 1 around the box placed at (x, y), unlit; the GL state
// is left as it was found.
void DrawFrame(float x, float y, Size size = {});

}  // namespace OverlayBox
