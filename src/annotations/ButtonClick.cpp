// What a click on a canvas button does.
#include "annotations/ButtonClick.h"

#include "annotations/ButtonKind.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectionByID.h"
#include "window/ButtonTargets.h"

#include <vector>

namespace ButtonClick {

namespace {

// Called after the objects' visibility is set, so the snapshot holds the new state. A button
// without objects pushes nothing.
Effect Pushed(const CButton& button) {
    if (button.ObjIDs.empty()) return Effect::None;
    DocumentIO::PushUndo();
    return Effect::Changed;
}

// Every object takes the button's flag rather than flipping its own, so objects of mixed
// visibility all end up alike.
Effect ShowHide(CButton& button) {
    button.HideObjs = !button.HideObjs;
    for (const std::string& id : button.ObjIDs) DocumentQueries::SetHideByID(id, button.HideObjs);
    return Pushed(button);
}

// Over ObjNum + 1 clicks: none shown, then the first, the first two, ... all.
Effect Scroll(CButton& button) {
    // With 3 objects ScrollNum runs 1, 2, 3, 4 and shows 0, 1, 2 and 3 of them. The next click
    // finds 4 > 3 and starts again from 1.
    if (button.ScrollNum > button.ObjNum() || button.ScrollNum < 0) button.ScrollNum = 0;
    ++button.ScrollNum;
    for (size_t i = 0; i < button.ObjIDs.size(); ++i)
        DocumentQueries::SetHideByID(button.ObjIDs[i], static_cast<int32_t>(i + 1) >= button.ScrollNum);
    return Pushed(button);
}

Effect RunCommands(const CButton& button, const std::function<void(const std::string&)>& runCommand) {
    const std::vector<std::string> commands = button.ObjIDs;  // the button may go with the document
    const std::string id = button.ID;
    // Held so that no new button takes its place unnoticed.
    const std::shared_ptr<CButton> self = Doc().gButtons.Contains(id) ? Doc().gButtons.Item(id) : nullptr;
    // From here on the button is judged by the held pointer and the copied ID, since a command may
    // destroy what the reference names.
    bool held = self.get() == &button;
    for (const std::string& command : commands) {
        runCommand(command);
        // Once false, held stays false even if a button with that ID appears later. The remaining
        // commands still run.
        held = held && Doc().gButtons.Contains(id) && Doc().gButtons.Item(id) == self;
    }
    return held ? Effect::None : Effect::Replaced;
}

}  // namespace

Effect Click(CButton& button, const std::function<void(const std::string&)>& runCommand) {
    switch (button.BTType) {
        case kShowHideButton: return ShowHide(button);
        case kLinkButton: ButtonTargets::OpenLink(button.Para1); return Effect::None;
        // Only a sample that was really opened ends the caller's pass over the buttons.
        case kSampleButton: return ButtonTargets::OpenSample(button.Para1, button.PathType) ? Effect::Replaced : Effect::None;
        case kScrollButton: return Scroll(button);
        case kCommandButton: return RunCommands(button, runCommand);
        default: return Effect::None;
    }
}

}  // namespace ButtonClick
