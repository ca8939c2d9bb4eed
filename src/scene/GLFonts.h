// The font display lists of one GL context: the bitmap font of labels and the outline fonts of 3D
// text. They hang on the context that holds their lists, are found through the current context and
// go with it; there is no global font state.
#pragma once

#include "scene/BitmapGlyphs.h"
#include "scene/OutlineGlyphs.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <optional>

class QOpenGLContext;

class GLFonts : public QObject {
public:
    // Face of both fonts.
    static constexpr const char* kFace = "DejaVu Sans";
    // Lists reserved per font: bitmap codes 0..127; outline codes 0..254 and one list left empty.
    static constexpr int32_t kBitmapLists = 128;
    static constexpr int32_t kOutlineLists = 256;

    // Fonts of the current context, or null when it has none (or no context is current).
    static GLFonts* Find();
    // Fonts of the current context, made empty on first use; null without a current context.
    static GLFonts* ForCurrentContext();
    // gFontBase3D of the current context's fonts, 0 when there are none.
    static int32_t CurrentBase3D();

    // Makes both fonts as the canvas does at start-up, releasing any made before: bold outlines
    // into gFontBase3D, then the bitmap font into gFontBase2D.
    void Initialize();
    // Deletes the lists of every font; the bases become 0. Lists are deleted only while the owning
    // context is current; otherwise they go with the context.
    void Release();

    int32_t gFontBase2D() const { return base2D_; }
    int32_t gFontBase3D() const { return base3D_; }

    // Registration by the font builders. Setting a bitmap font deletes the lists of the one before.
    void SetBitmapFont(int32_t base, const BitmapGlyphs& glyphs);
    void AddOutlineFont(int32_t base, const OutlineGlyphs& glyphs);

    // Glyph sources for characters that have no list; null when no such font was made.
    const BitmapGlyphs* BitmapFont() const;
    const OutlineGlyphs* OutlineFont(int32_t base) const;

private:
    explicit GLFonts(QOpenGLContext* context);
    bool OwnContextIsCurrent() const;

    int32_t base2D_ = 0;
    int32_t base3D_ = 0;
    std::optional<BitmapGlyphs> bitmap_;
    std::map<int32_t, OutlineGlyphs> outlines_;
};
