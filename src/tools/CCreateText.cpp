// The text tool's press.
#include "tools/CCreateText.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/ToolSupport.h"

namespace {

constexpr int32_t kSelectionTool = 11;

}  // namespace

void CCreateText::SetCanvasSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void CCreateText::LButtonDown(Position&, Position&, float x, float y, const Position&, const Position&) {
    DocumentContainer& doc = Doc();
    frmText dialog;
    doc.gEditMode = 0;  // a new text, whatever was edited before
    dialog.Form_Load();
    const bool ok = prompt_.Show(dialog);
    doc.gCommandType = kSelectionTool;
    if (!ok || dialog.TextContent.empty() || !(width_ > 0) || !(height_ > 0)) return;

    ToolSupport::CheckNextIDs({"TT"});
    const std::string id = doc.TakeNextID("TT");
    const float posY = 100.0f - (y / height_) * 100.0f;
    const float posX = (x / width_) * 100.0f;
    doc.gTexts.Add(id, posX, posY, 0, 1, dialog.TextContent, dialog.TextSize, dialog.TextColor, id);
    DocumentIO::PushUndo();
}
