// Drawing the colour legend: the bar from x 82 to 85 and y 30 to 70, ticks on both sides, labels right.
#include "graphs/SurfaceLegend.h"

#include "graphs/CSurface.h"
#include "graphs/SurfaceColourMap.h"
#include "scene/ColorHelpers.h"
#include "scene/GLText.h"
#include "scene/VertexPieces.h"

#include <GL/gl.h>
#include <QString>

#include <array>

namespace {

// Draws a vertical bar whose height stands for a range of values, then its ticks, frame and
// labels. Draw takes the limits from the box side the fill style shades along, Bar fills the
// rectangle, and NiceTicks supplies the values that both the tick marks and the labels are placed
// by. Bar, ticks and frame are gathered in one VertexPieces and drawn together before the text.
constexpr float kLeft = 82, kRight = 85, kBottom = 30, kTop = 70;

// The value with 0 to 4 decimals and a leading digit.
std::string Label(float value) {
    // Four decimals are always written, so the point stops the removal of zeros: 100.0000 becomes
    // "100." and then "100", not "1". A tiny negative value ends as "-0" and loses its sign.
    QString text = QString::number(double(value), 'f', 4);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    if (text == "-0") text = "0";
    return text.toStdString();
}

// The bar's quads: a two-colour gradient or the colour map's bands.
void Bar(const CSurface& g, float lo, float range, VertexPieces& pieces) {
    pieces.Use(DrawState::Faces(DrawState::Primitive::Quads, false));
    const auto corner = [&](float y, float r, float gr, float b) {
        pieces.Colour(r, gr, b);
        pieces.Add(kLeft, y, 0);
    };
    if (g.FillStyle == SurfaceCodes::ColourMap) {
        const SurfaceColourMap map = SurfaceColourMap::Named(g.ColorName);
        const auto& stops = map.Stops();
        // Colours change linearly between neighbouring stops, so one quad for each pair is exact.
        // A map without stops gives no quads, and the condition i + 1 < size avoids wrapping below
        // zero.
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            const float y1 = kBottom + 0.4f * stops[i].position, y2 = kBottom + 0.4f * stops[i + 1].position;
            const auto c1 = map.Colour(lo + range * stops[i].position / 100, lo, range);
            const auto c2 = map.Colour(lo + range * stops[i + 1].position / 100, lo, range);
            corner(y1, c1.red, c1.green, c1.blue);
            corner(y2, c2.red, c2.green, c2.blue);
            // Still in the upper colour set by the corner before it; the lower colour must be set
            // again for the last corner.
            pieces.Add(kRight, y2, 0);
            pieces.Colour(c1.red, c1.green, c1.blue);
            pieces.Add(kRight, y1, 0);
        }
        return;
    }
    float low[3], high[3];
    // The second colour belongs to the low end and the first to the high end, as in the shading of
    // the faces.
    Colours::SplitColor(g.SecondColor, low[0], low[1], low[2]);
    Colours::SplitColor(g.FirstColor, high[0], high[1], high[2]);
    corner(kBottom, low[0], low[1], low[2]);
    corner(kTop, high[0], high[1], high[2]);
    pieces.Add(kRight, kTop, 0);
    pieces.Colour(low[0], low[1], low[2]);
    pieces.Add(kRight, kBottom, 0);
}

}  // namespace

void SurfaceLegend::Draw(const CSurface& g, const BoundingBox& box) {
    if (g.GraphType != SurfaceCodes::Surface) return;
    float lo = 0, hi = 0;
    switch (g.FillStyle) {
    // the values along the axis the faces are shaded by
    case SurfaceCodes::AlongX: lo = box.MinX, hi = box.MaxX; break;
    case SurfaceCodes::AlongY: lo = box.MinY, hi = box.MaxY; break;
    case SurfaceCodes::AlongZ:
    case SurfaceCodes::ColourMap: lo = box.MinZ, hi = box.MaxZ; break;
    default: return;
    }
    const float range = hi - lo;
    // Written as a negation so that a NaN range is refused too.
    if (!(range > 0)) return;
    glShadeModel(GL_SMOOTH);
    VertexPieces pieces;
    Bar(g, lo, range, pieces);
    float step = 0, first = 0, last = 0;
    int16_t count = 0;
    const bool ticks = SurfaceColourMap::NiceTicks(lo, hi, step, first, last, count);
    pieces.Use(DrawState::Lines(1));
    pieces.Colour(0, 0, 0);
    // Runs to count inclusive, since count is the number of steps. For 0 to 5 the step is 1, and
    // tick 2 stands at 30 + 40 * 2 / 5 = 46.
    for (int32_t k = 0; ticks && k <= count; ++k) {
        const float y = kBottom + 40 * (first + float(k) * step - lo) / range;
        // The four x values make two short lines, 82 to 82.5 and 84.5 to 85, one inside each edge.
        for (const float x : {kLeft, kLeft + 0.5f, kRight - 0.5f, kRight}) pieces.Add(x, y, 0);
    }
    for (const auto& [x1, y1, x2, y2] : {std::array{kLeft, kBottom, kLeft, kTop}, std::array{kLeft, kTop, kRight, kTop},
                                         std::array{kRight, kTop, kRight, kBottom}, std::array{kRight, kBottom, kLeft, kBottom}}) {
        pieces.Add(x1, y1, 0);
        pieces.Add(x2, y2, 0);
    }
    pieces.Draw();
    for (int32_t k = 0; ticks && k <= count; ++k) {
        const float v = first + float(k) * step;
        GlText::DrawGLTextBlack(kRight + 1, kBottom + 40 * (v - lo) / range, 0, Label(v));
    }
}
