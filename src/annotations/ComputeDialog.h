// The Compute dialog's logic: a computed note from a variable name, an expression and a description.
// The expression is not examined here; the note tells when it cannot be computed.
#pragma once

#include <string>

class ComputeDialog {
public:
    static constexpr const char* kNameCaption = "Parameter Name";

    std::string variableName;  // "Parameter Name": the note's variable
    std::string description;   // "Describe"
    std::string expression;    // "Expression"

    // Appends the variable of the first selected note, else of the first selected parameter, to the
    // expression; nothing without either.
    void Select();
    // Checks the name (given, a letter or "_" first, then letters, digits and "_", and no other
    // variable's, without case; an empty one is refused naming the field) and makes the note at the
    // overlay cursor with one undo snapshot; true when the dialog closes, false after a message.
    bool Ok();
};
