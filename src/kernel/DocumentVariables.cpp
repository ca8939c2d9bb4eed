// Collects the document's named values into a variable table.
#include "kernel/DocumentVariables.h"

namespace modInterDraw {

namespace {

void AppendParameters(VariableTable&) {}

void AppendNotes(VariableTable&) {}

}  // namespace

void GetVariables(VariableTable& vars) {
    vars = VariableTable();
    AppendParameters(vars);
    AppendNotes(vars);
}

}  // namespace modInterDraw
