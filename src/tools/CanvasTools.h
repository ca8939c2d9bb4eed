// The canvas's tools and the routing of its mouse events to them by the tool mode: the four
// creation tools, made once and kept, and the selection tool, made anew for every event. A change of
// the tool mode or of the scene mode cancels what a creation tool has in progress.
#pragma once

#include "tools/CCommand.h"
#include "tools/CCreateCircle.h"
#include "tools/CCreateLine.h"
#include "tools/CCreatePoint.h"
#include "tools/CCreateText.h"
#include "tools/SelectState.h"
#include "tools/TextPrompt.h"
#include "tools/ToolSettings.h"

#include <cstdint>
#include <functional>
#include <memory>

class CanvasTools {
public:
    explicit CanvasTools(TextPrompt& prompt);

    // Makes the selection tool for an event; a new CSelect on selectState unless replaced.
    void SetSelectionTool(std::function<std::shared_ptr<CCommand>()> make) { makeSelection_ = std::move(make); }

    // The events, each handed to the tool the mode chooses, which becomes the current tool.
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1, const Position& pPos2);
    void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1, const Position& pPos2);
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1, const Position& pPos2);

    // Cancels the line and circle in progress; the main window calls it when it opens or starts a
    // document (undo and redo need no call: a figure no longer in the document is forgotten).
    void Reset();

    ToolSettings settings;
    // What the selection tool carries from a press to the release; the main window reads gMoved and
    // WantsBoxSelection() after a release and sets viewDragArmed.
    SelectState selectState;
    CCreatePoint mPointTool{settings};
    CCreateLine mLineTool{settings};
    CCreateCircle mCircleTool{settings};
    CCreateText mTextTool;

private:
    enum class Event { LeftPress, RightPress, Move };

    CCommand* ToolFor(Event event);
    // Resets the creation tools when the tool mode or the scene mode changed since the last event.
    void NoteModes();

    std::function<std::shared_ptr<CCommand>()> makeSelection_;
    std::shared_ptr<CCommand> selection_;
    CCommand* mCurTool = nullptr;
    int32_t lastCommandType_;
    int32_t lastDimType_;
};
