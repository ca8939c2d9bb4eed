// The Compute dialog's logic.
#include "annotations/ComputeDialog.h"

#include "annotations/MeasurementCommands.h"
#include "common/AppTitle.h"
#include "common/TrimmedText.h"
#include "document/AnimationWalk.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"

#include <algorithm>

namespace {

// Builds an expression from selected variables and makes a computed note from the dialog's fields.
// Select appends at the end of the expression and looks at parameters only when no note is
// selected. Ok checks the trimmed name step by step and stops at the first failure, so AddNote,
// the undo snapshot and the redraw are reached only with an accepted name.
constexpr int32_t kParameterAnimation = 20;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// Returns false so that a check in Ok can show its message and leave in one statement.
bool Tell(const char* text) {
    Ui().MsgBox(text, UserInterface::OkOnly, AppTitle::kText);
    return false;
}

}  // namespace

void ComputeDialog::Select() {
    const DocumentContainer& d = Doc();
    if (d.gSelNotes.count() > 0) {
        expression += d.gSelNotes.Item(1)->VarName;
        return;
    }
    std::string parameter;
    bool found = false;
    DocumentQueries::ForEachAnimation([&](const CAnimation& animation) {
        // The callback returns nothing and cannot end the walk, so found makes it pass over the
        // animations after the first match.
        if (found || animation.AniType != kParameterAnimation || !animation.Selected) return;
        parameter = animation.Para1;
        found = true;
    });
    expression += parameter;
}

bool ComputeDialog::Ok() {
    const std::string name = TrimmedText::Blanks(variableName);
    if (name.empty()) return DialogFields::RefuseIllegalData(DialogFields::Empty(kNameCaption));
    // The test for an empty name must come first, as this one reads name[0]. A name like _x passes
    // here, 2a does not.
    if (!IsLetter(name[0])) return Tell("The name is invalid, the first letter must be written in capitals. ");
    if (!std::all_of(name.begin(), name.end(), IsNameChar))
        return Tell(
            "The name is invalid, invalid character exists. The name must be composed of characters and numbers, the "
            "first letter must be written in capitals. ");
    if (MeasurementCommands::VariableTaken(name))
        return Tell("The name is invalid, another note or parameter has it. Please input another name. ");
    MeasurementCommands::AddNote(kComputedNote, TrimmedText::Blanks(expression), "", TrimmedText::Blanks(description),
                                 name);
    // Pushed here because AddNote takes no snapshot itself.
    DocumentIO::PushUndo();
    Ui().RequestRedraw();
    return true;
}
