// The canvas text: its record, drawing and hit test.
#include "annotations/CText.h"

#include "annotations/OverlayBox.h"
#include "common/NumberText.h"
#include "figures/RecordFields.h"
#include "scene/GLFonts.h"
#include "scene/GLText.h"

#include <algorithm>

namespace {

// Writes a text's record, draws the text and tests clicks on it. Draw stores what the glyphs
// covered, Box widens the default size to that, and both Pick and the selection frame use Box, so
// the frame shows the area a click hits. A text not drawn yet has the default box.
constexpr float kBitmapDepth = 0.2f;
constexpr float kOutlineDepth = 1.0f;

}  // namespace

// The style flags are written italic before bold.
std::string CText::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    return ID + ' ' + FormatSingle(PosX) + ' ' + FormatSingle(PosY) + ' ' + FormatSingle(PosZ) + ' ' +
           std::to_string(TType) + ' ' + Wrapped(Content) + ' ' + std::to_string(ForeColor) + ' ' +
           Wrapped(FontName) + ' ' + std::to_string(FontSize) + ' ' +
           Flags({FontItalic, FontBold, FontUnderline, FontStrikeOut, Selected}) + Flag(Hide) + ";;";
}

void CText::Draw() {
    if (Hide) return;
    GlText::OverlayExtent extent;
    if (FontSize == 1) {
        extent = GlText::BitmapTextExtent(Content);
        GlText::DrawGLText(PosX, PosY, kBitmapDepth, Content, ForeColor);
    } else if (const GLFonts* fonts = GLFonts::Find()) {
        // FontSize 12 gives a scale of 10. Measuring and drawing must use the same scale, or the
        // hit box would not fit the glyphs.
        const float scale = static_cast<float>(FontSize) / 1.2f;
        extent = GlText::OutlineTextExtent(fonts->gFontBase3D(), Content, scale);
        GlText::Draw3DText(fonts->gFontBase3D(), Content, PosX, PosY, kOutlineDepth, scale, ForeColor);
    }
    // Stored before the frame is drawn, because Box() reads these fields.
    drawnWidth_ = extent.width;
    drawnHeight_ = extent.height;
    drawnBelow_ = extent.below;
    if (Selected) OverlayBox::DrawFrame(PosX, PosY, Box());
}

OverlayBox::Size CText::Box() const {
    return {std::max(OverlayBox::kWidth, drawnWidth_), std::max(OverlayBox::kHeight, drawnHeight_), drawnBelow_};
}

bool CText::Pick(float x, float y) const { return OverlayBox::Contains(PosX, PosY, x, y, Box()); }
