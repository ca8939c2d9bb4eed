// A user interface that shows nothing: the answer to every box is its first button, every file
// dialog is cancelled.
#pragma once

#include "common/UserInterface.h"

class SilentUserInterface : public UserInterface {
public:
    Answer MsgBox(const std::string&, int style, const std::string&) override {
        const int buttons = style & 7;
        if (buttons == YesNo || buttons == YesNoCancel) return Yes;
        return Ok;
    }
    void RequestRedraw() override {}
    std::string GetOpenFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string GetSaveFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    void EnableUndoRedo(bool, bool) override {}
};
