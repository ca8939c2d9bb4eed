// The evaluator of a 3D function graph's texts.
#include "graphs/SurfaceSampler.h"

#include "document/DocumentVariables.h"
#include "expr/ExpressionText.h"

// Keeps the document's variables and the graph's names in one table; first_ is read before the
// names are added, and their order must match the Name enum, since first_ + name finds the entry.
SurfaceSampler::SurfaceSampler() {
    DocumentQueries::GetVariables(vars_);
    first_ = vars_.names.size();
    for (const char* name : {"U", "V", "W", "X", "Y", "Z", "A", "B", "R"}) vars_.Add(name, 0);
}

bool SurfaceSampler::Compile(const std::string& text, PreparedExpression& prepared, std::string* postfix) {
    std::string buffer;
    // On failure, prepared and postfix keep their old contents.
    if (evaluator_.InfixToPostfix(ExpressionText::InsertMultiplySigns(text), vars_, buffer) != 0) return false;
    prepared = evaluator_.Prepare(buffer, vars_);
    if (postfix) *postfix = buffer;
    return true;
}
