// The text tool's press.
#include "tools/CCreateText.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/ToolMode.h"
#include "tools/ToolSupport.h"

void CCreateText::LButtonDown(Position&, Position&, float x, float y, const Position&, const Position&) {
    DocumentContainer& doc = Doc();
    TextDialog dialog;
    // Cleared before Form_Load, so the dialog loads with edit mode 0.
    doc.gEditMode = 0;  // a new text, whatever was edited before
    dialog.Form_Load();
    const bool ok = prompt_.Show(dialog);
    doc.gCommandType = ToolMode::Selection;
    const double width = doc.canvas.logicalWidth, height = doc.canvas.logicalHeight;
    // The negated comparisons turn away a NaN size as well as zero, so the divisions below are
    // sound.
    if (!ok || dialog.TextContent.empty() || !(width > 0) || !(height > 0)) return;

    ToolSupport::CheckNextIDs({"TT"});
    const std::string id = doc.TakeNextID("TT");
    // Mouse y grows downward, stored y upward: y = 150 on a height of 600 gives 75.
    const auto posY = static_cast<float>(100.0 - y / height * 100.0);
    const auto posX = static_cast<float>(x / width * 100.0);
    doc.gTexts.Add(id, posX, posY, 0, 1, dialog.TextContent, dialog.TextSize, dialog.TextColor, id);
    // Pushed after Add, so the snapshot includes the new text.
    DocumentIO::PushUndo();
}
