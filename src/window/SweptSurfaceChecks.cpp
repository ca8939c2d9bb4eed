// The checks of the swept surfaces' dialogs.
#include "window/SweptSurfaceChecks.h"

#include "common/AppTitle.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/DocumentVariables.h"
#include "expr/Expression.h"
#include "expr/ExpressionText.h"

bool SweptSurfaceChecks::Names(const std::string& id) {
    int32_t index = 0, subIndex = 0;
    return !id.empty() && DocumentQueries::FindID(id, index, subIndex);
}

bool SweptSurfaceChecks::Converts(const std::string& text) {
    VariableTable vars;
    DocumentQueries::GetVariables(vars);
    Expression expression;
    std::string postfix;
    return expression.InfixToPostfix(ExpressionText::InsertMultiplySigns(text), vars, postfix) == 0;
}

void SweptSurfaceChecks::ReportMissing() {
    Ui().MsgBox("The selected object is not exist.", UserInterface::OkOnly, AppTitle::kText);
}

std::string SweptSurfaceChecks::Trimmed(const std::string& text) {
    return TrimmedText::Blanks(text);
}
