// Shows the Text dialog modally for the text tool: the app with its Qt form, tests with a fake.
#pragma once

#include "tools/TextDialog.h"

class TextPrompt {
public:
    virtual ~TextPrompt() = default;
    // Runs the loaded dialog until it closes; true when it closed with OK.
    virtual bool Show(TextDialog& dialog) = 0;
};
