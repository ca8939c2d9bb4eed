// Catching the expression engine's message boxes.
#include "graphs/MessageCatcher.h"

#include "document/DocumentContainer.h"

// Replaces the document's user interface for its lifetime and then restores the previous one, so
// nested catchers must end in reverse order.
MessageCatcher::MessageCatcher() : outer_(&Ui()) { Doc().SetUi(this); }

MessageCatcher::~MessageCatcher() { Doc().SetUi(outer_); }

UserInterface::Answer MessageCatcher::MsgBox(const std::string& prompt, int style, const std::string&) {
    if (first_.empty()) first_ = prompt;
    // The low three bits of style select the button set.
    const int buttons = style & 7;
    return buttons == YesNo || buttons == YesNoCancel ? Yes : Ok;
}
