// The text tool: a left press asks for a text in the Text dialog, places it on the canvas where the
// user pressed, records an undo snapshot and hands the canvas back to the selection tool.
#pragma once

#include "tools/CCommand.h"
#include "tools/TextPrompt.h"

class CCreateText : public CCommand {
public:
    explicit CCreateText(TextPrompt& prompt) : prompt_(prompt) {}

    // The canvas's logical size, in the units of the x and y the events carry.
    void SetCanvasSize(float width, float height);

    // Places the text at x, y in percent of the canvas (y from the bottom). A cancelled dialog, an
    // empty text or an unknown canvas size adds nothing; the selection tool takes over in any case.
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

private:
    TextPrompt& prompt_;
    float width_ = 0;
    float height_ = 0;
};
