// Keeps the expression engine's message boxes from the user while it lives: the first message is kept
// as text for the caller to report once, every other request goes to the user interface as usual.
#pragma once

#include "common/UserInterface.h"

#include <string>

class MessageCatcher : public UserInterface {
public:
    MessageCatcher();
    ~MessageCatcher() override;
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    // The first message caught, empty when none.
    const std::string& First() const { return first_; }

    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override { outer_->RequestRedraw(); }
    std::string GetOpenFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override {
        return outer_->GetOpenFileName(title, filter, folder);
    }
    std::string GetSaveFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override {
        return outer_->GetSaveFileName(title, filter, folder);
    }
    void EnableUndoRedo(bool canUndo, bool canRedo) override { outer_->EnableUndoRedo(canUndo, canRedo); }
    bool ShowDialog(const std::string& name, bool modal) override { return outer_->ShowDialog(name, modal); }
    bool ChooseColor(int32_t& colour) override { return outer_->ChooseColor(colour); }

private:
    UserInterface* outer_;
    std::string first_;
};
