// The text tool: a left press asks for a text in the Text dialog, places it on the canvas where the
// user pressed, records an undo snapshot and hands the canvas back to the selection tool.
#pragma once

#include "tools/CCommand.h"
#include "tools/TextPrompt.h"

class CCreateText : public CCommand {
public:
    explicit CCreateText(TextPrompt& prompt) : prompt_(prompt) {}

    // Places the text at x, y in percent of the canvas (y from the bottom), measured on the canvas's
    // logical size of the last frame (Doc().canvas). A cancelled dialog, an empty text or a canvas
    // of no size adds nothing; the selection tool takes over in any case.
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

private:
    TextPrompt& prompt_;
};
