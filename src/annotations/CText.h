// The canvas text: a label on the 2D overlay, placed in percent of the canvas so that it stays where
// it is on the screen whatever the camera does; its record, drawing and hit test.
#pragma once

#include "annotations/OverlayBox.h"

#include <cstdint>
#include <string>

class CText {
public:
    std::string FontName;  // carried in the record only, always empty
    int32_t FontSize = 0;  // 1: bitmap text of fixed screen size; otherwise outline text scaled by FontSize / 1.2
    bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikeOut = false;  // record only
    bool Hide = false;
    std::string ID;  // "TT" and four digits
    bool Selected = false;
    int32_t TType = 0;  // the text tool makes kind 1; the kind has no further effect
    int32_t ForeColor = 0;
    std::string Content;  // its lines are drawn one below the other
    float PosX = 0;  // left end of the base line, percent of the canvas width from the left
    float PosY = 0;  // base line, percent of the canvas height from the bottom
    float PosZ = 0;  // carried in the record only

    // The "TT" record.
    std::string Save() const;
    // Into the 2D overlay (0..100 by 0..100, depth -1..1); nothing when hidden. Keeps what the
    // glyphs cover for the hit box (as a circle keeps its polyline); a selected text is framed by
    // its hit box.
    void Draw();
    // The hit box from (PosX, PosY): 15 by 3 percent, widened and heightened to what the last
    // drawing's glyphs covered, and reaching down to the base line of its last line, so a click
    // anywhere on the shown text hits it.
    OverlayBox::Size Box() const;
    // Whether the point x percent from the left and y percent from the top lies strictly inside the
    // hit box; hidden texts are hit too.
    bool Pick(float x, float y) const;
    // Texts are never taken by a rubber band.
    bool BoxSel(float, float, float, float) const { return false; }

private:
    float drawnWidth_ = 0;   // percent of the canvas the last drawing's glyphs covered
    float drawnHeight_ = 0;
    float drawnBelow_ = 0;   // from the first base line down to the last
};
