// The canvas button: its fields, record, hit tests and drawing. What a click does is ButtonClick's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CButton {
public:
    // The handle's width and the button's height, in percent of the canvas.
    static constexpr float kHandleWidth = 0.8f;
    static constexpr float kHeight = 5;

    std::string ID;  // "BT" and four digits
    std::string Label;
    int16_t BTType = 0;  // a ButtonKind
    float PosX = 0;  // left edge, percent of the canvas width from the left
    float PosY = 0;  // bottom of the body, percent of the canvas height from the bottom
    // The list: object IDs (show/hide, scroll) or command names (command list), in order; no size limit.
    std::vector<std::string> ObjIDs;
    bool Status = false;    // pressed
    bool HideObjs = false;  // a show/hide button's last click hid its objects; never written
    std::string Para1;      // a link's address or a sample document's path
    int16_t PathType = 1;   // a ButtonPath
    bool Selected = false;
    bool Hide = false;
    int16_t ScrollNum = 0;  // a scroll button's click count; never written

    int32_t ObjNum() const { return static_cast<int32_t>(ObjIDs.size()); }

    // The "BT" record, the button unselected.
    std::string Save() const;
    // Whether x percent from the left and y percent from the top lie strictly inside the handle
    // (0.8 by 5 percent at the left end); hidden buttons are hit too.
    bool Pick(float x, float y) const;
    // Whether the point lies strictly inside the body that presses the button (widened as the drawn
    // body is to its caption).
    bool PickMove(float x, float y) const;
    // Buttons are never taken by a rubber band.
    bool BoxSel(float, float, float, float) const { return false; }
    // The drawn body's width in percent: one more for captions shorter than 8 characters, before rounding.
    static int32_t DrawnWidth(const std::string& label);
    // The pressed body's width in percent.
    static int32_t PressedWidth(const std::string& label);
    // The drawn body's right end, in percent right of PosX: 3 plus DrawnWidth, widened to hold the
    // caption as the last drawing's glyphs covered it.
    float Width() const;
    // Handle, body, bevelled border and caption on the overlay; nothing when hidden. Keeps what the
    // caption's glyphs cover, which widens the body (as a text keeps its hit box).
    void Draw();

private:
    float captionWidth_ = 0;  // percent of the canvas the last drawing's caption covered
};
