// Holding back the user interface's windows during a paint.
#include "scene/ui/PaintMessages.h"

#include "document/DocumentContainer.h"

#include <QMetaObject>
#include <QObject>

PaintMessages::PaintMessages() : outer_(&Ui()) { Doc().SetUi(this); }

PaintMessages::~PaintMessages() {
    if (installed_) Doc().SetUi(outer_);
}

void PaintMessages::ShowAfterPaint(QObject* context) {
    Doc().SetUi(outer_);
    installed_ = false;
    if (messages_.empty() && !redraw_) return;
    // The interface that was installed is asked again later only if it is still the document's.
    QMetaObject::invokeMethod(
        context,
        [outer = outer_, messages = std::move(messages_), redraw = redraw_] {
            if (&Ui() != outer) return;
            for (const Message& message : messages) outer->MsgBox(message.prompt, message.style, message.title);
            if (redraw) outer->RequestRedraw();
        },
        Qt::QueuedConnection);
    messages_.clear();
    redraw_ = false;
}

UserInterface::Answer PaintMessages::MsgBox(const std::string& prompt, int style, const std::string& title) {
    messages_.push_back({prompt, style, title});
    const int buttons = style & 7;
    return buttons == YesNo || buttons == YesNoCancel ? Yes : Ok;
}
