// Routing canvas events to the tools.
#include "tools/CanvasTools.h"

#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "tools/CSelect.h"

// The remembered modes start at the document's current ones, so a first event in unchanged modes
// resets nothing.
CanvasTools::CanvasTools(TextPrompt& prompt)
    : mTextTool(prompt),
      makeSelection_([this] { return std::make_shared<CSelect>(selectState); }),
      lastCommandType_(Doc().gCommandType),
      lastDimType_(Doc().view.gDimType) {}

void CanvasTools::Reset() {
    mLineTool.Cancel();
    mCircleTool.Cancel();
}

// Runs before an event is routed, so a figure begun in one mode is cancelled by the first event
// after the change, not at the change itself.
void CanvasTools::NoteModes() {
    const DocumentContainer& doc = Doc();
    if (doc.gCommandType == lastCommandType_ && doc.view.gDimType == lastDimType_) return;
    lastCommandType_ = doc.gCommandType;
    lastDimType_ = doc.view.gDimType;
    Reset();
}

CCommand* CanvasTools::ToolFor(Event event) {
    switch (Doc().gCommandType) {
        case ToolMode::Point: return &mPointTool;
        case ToolMode::Circle: return &mCircleTool;
        case ToolMode::Line: return &mLineTool;
        // A move here makes the line tool current, but a press still gets the text tool.
        case ToolMode::Text: return event == Event::Move ? static_cast<CCommand*>(&mLineTool) : &mTextTool;
        case ToolMode::Selection:
            // The release goes to whichever tool took the previous event. After a text press,
            // which switches the mode to Selection, that is still the text tool; before any event
            // it is null.
            if (event == Event::RightPress) return mCurTool;
            // selection_ owns the new tool, while mCurTool is a bare pointer. Replacing the old
            // tool can leave mCurTool dangling until the caller stores the returned pointer, so
            // callers assign it at once.
            selection_ = makeSelection_ ? makeSelection_() : nullptr;
            return selection_.get();
        default:
            // Moves go to the line tool; presses to the tool of the previous event.
            return event == Event::Move ? &mLineTool : mCurTool;
    }
}

void CanvasTools::LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                              const Position& pPos2) {
    NoteModes();
    mCurTool = ToolFor(Event::LeftPress);
    if (mCurTool) mCurTool->LButtonDown(posP0, posP, x, y, pPos1, pPos2);
}

void CanvasTools::RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                              const Position& pPos2) {
    NoteModes();
    mCurTool = ToolFor(Event::RightPress);
    if (mCurTool) mCurTool->RButtonDown(posP0, posP, x, y, pPos1, pPos2);
}

void CanvasTools::MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                            const Position& pPos2) {
    NoteModes();
    mCurTool = ToolFor(Event::Move);
    if (mCurTool) mCurTool->MouseMove(posP0, posP, x, y, pPos1, pPos2);
}
