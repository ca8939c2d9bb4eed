// Colour helpers shared by every drawing: 24-bit colours with red in the low byte, green in the
// middle byte and blue in the high byte, turned into OpenGL components or Qt colours.
#pragma once

#include <QBrush>

#include <cstdint>

namespace Colours {

// Bytes of a colour; integer division truncates toward zero, so a negative colour has no meaning here.
int32_t GetRed(int32_t colour);
int32_t GetGreen(int32_t colour);
int32_t GetBlue(int32_t colour);

// The three components as fractions of 255, as every drawing class splits a colour.
void SplitColor(int32_t colour, float& red, float& green, float& blue);

// Makes the colour, split by SplitColor like every other drawing, the current OpenGL colour.
void SetGLColor(int32_t colour);

// The colour as plain RGB: system colours (high byte 0x80, low byte the system colour index) come
// from the application palette; 65535 when the colour cannot be translated.
int32_t TranslateColor(int32_t colour);

// A solid brush of the translated colour.
QBrush CreateColorBrush(int32_t colour);

}  // namespace Colours
