// What core code asks of the user while the canvas paints: a paint must not open a window (a modal
// box runs an event loop inside the paint, with another context current when it returns). While it
// lives it is the document's user interface: message boxes and redraw requests wait and are handed
// to the interface it replaced once the paint is over; file, colour and named dialogs are answered
// as cancelled.
#pragma once

#include "common/UserInterface.h"

#include <string>
#include <vector>

class QObject;

class PaintMessages : public UserInterface {
public:
    PaintMessages();
    ~PaintMessages() override;
    PaintMessages(const PaintMessages&) = delete;
    PaintMessages& operator=(const PaintMessages&) = delete;

    // Puts the replaced interface back and, when anything waits, queues it to run after the paint,
    // in context's thread (dropped when context goes first).
    void ShowAfterPaint(QObject* context);

    // Kept for later; answers the first button.
    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override { redraw_ = true; }
    std::string GetOpenFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string GetSaveFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    void EnableUndoRedo(bool canUndo, bool canRedo) override { outer_->EnableUndoRedo(canUndo, canRedo); }

private:
    struct Message {
        std::string prompt;
        int style = 0;
        std::string title;
    };

    UserInterface* outer_;
    bool installed_ = true;
    std::vector<Message> messages_;
    bool redraw_ = false;
};
