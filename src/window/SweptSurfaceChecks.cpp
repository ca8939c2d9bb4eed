// The checks of the swept surfaces' dialogs.
#include "window/SweptSurfaceChecks.h"

#include "common/AppTitle.h"
#include "common/TrimmedText.h"
#include "derived/SweepExpressions.h"
#include "derived/SweepProfile.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/DocumentVariables.h"
#include "expr/Expression.h"
#include "expr/ExpressionText.h"
#include "expr/QuietMessages.h"
#include "graphs/CurveVariables.h"
#include "graphs/MessageCatcher.h"

// Checks the texts of the swept-surface dialogs before sampling and explains a failure afterwards.
// Converts only tests that an expression can be converted, while ReportNotMade evaluates it, so a
// text can pass the first and still be reported by the second. EditedGone handles the case where
// the surface being edited has left the document.
bool SweptSurfaceChecks::Names(const std::string& id) {
    int32_t index = 0, subIndex = 0;
    return !id.empty() && DocumentQueries::FindID(id, index, subIndex);
}

// Blank text is refused at once with a message of its own. Other text is converted with the
// document's variables, and the first message caught on failure becomes the reason shown.
bool SweptSurfaceChecks::Converts(const std::string& caption, const std::string& text) {
    if (TrimmedText::Blanks(text).empty()) return DialogFields::RefuseIllegalData(DialogFields::Empty(caption));
    std::string reason;
    {
        // Lives only in this block: the reason is copied out before the block ends, and the
        // refusal is shown after the catcher is gone, so it is not caught as well.
        MessageCatcher catcher;
        VariableTable vars;
        DocumentQueries::GetVariables(vars);
        Expression expression;
        std::string postfix;
        // 0 means success. The postfix text is not used; only whether the conversion works
        // matters.
        if (expression.InfixToPostfix(ExpressionText::InsertMultiplySigns(text), vars, postfix) == 0) return true;
        reason = catcher.First();
    }
    return DialogFields::RefuseIllegalData(reason.empty() ? DialogFields::NotANumber(caption)
                                                          : DialogFields::Says(caption, reason));
}

bool SweptSurfaceChecks::EditedGone(std::string& editedID, bool found) {
    // An empty editedID means that a new surface is being made, so finding none is normal.
    if (editedID.empty() || found) return false;
    ReportMissing();
    editedID.clear();
    Doc().gEditMode = 0;
    return true;
}

void SweptSurfaceChecks::ReportMissing() {
    Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
}

namespace {

// The first note without a value the text names; empty for none.
std::string NoteWithoutValueIn(const std::string& text) {
    QuietMessages quiet;
    CurveVariables vars;
    Expression expression;
    PreparedExpression prepared;
    // A text that does not convert yields no note, and the caller's message then ends without a
    // reason.
    if (!vars.Convert(expression, ExpressionText::InsertMultiplySigns(text), prepared)) return {};
    return vars.NameWithoutValue(prepared);
}

}  // namespace

// Goes from the most specific cause to the most general and shows one message: an expression
// without a number, then a profile that cannot turn about a centre, then the plain refusal. With
// several bad expressions, only the first in the list is reported.
void SweptSurfaceChecks::ReportNotMade(std::initializer_list<std::pair<const char*, const std::string*>> expressions,
                                       const std::string& profile, bool aboutCentre) {
    for (const auto& [name, text] : expressions) {
        float value = 0;
        // Evaluated only to learn whether it gives a number; the value itself is dropped.
        if (!SweepExpressions::Evaluate({text}, {&value})) {
            const std::string note = NoteWithoutValueIn(*text);
            const std::string why = note.empty() ? "." : ": the note \"" + note + "\" has no value.";
            Ui().MsgBox(std::string(name) + " does not give a number" + why, UserInterface::OkOnly, AppTitle::kText);
            return;
        }
    }
    // Skipped for an axis line, about which more kinds of object can turn.
    if (aboutCentre && !SweepProfile::TurnsAboutCentre(profile)) {
        Ui().MsgBox("Only a point, a line or a curve can be turned about a center point.", UserInterface::OkOnly,
                    AppTitle::kText);
        return;
    }
    Ui().MsgBox("No surface can be made of the selected object.", UserInterface::OkOnly, AppTitle::kText);
}

std::string SweptSurfaceChecks::Trimmed(const std::string& text) {
    return TrimmedText::Blanks(text);
}
