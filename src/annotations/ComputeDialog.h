// The Compute dialog's logic: a computed note from a variable name, an expression and a description.
// The expression is not examined here; the note tells when it cannot be computed.
#pragma once

#include <string>

class ComputeDialog {
public:
    std::string Text1;  // the variable name
    std::string Text2;  // the description
    std::string Text3;  // the expression

    // Appends the variable of the first selected note, else of the first selected parameter, to the
    // expression; nothing without either.
    void Command3_Click();
    // Checks the name (a letter or "_" first, then letters, digits and "_") and makes the note at the
    // overlay cursor with one undo snapshot; true when the dialog closes, false after a message.
    bool Command1_Click();
};
