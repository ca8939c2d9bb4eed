// A user interface that shows nothing: the answer to every box is its first button.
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
};
