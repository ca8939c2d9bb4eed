// The document's named values (parameters and measured values) as a variable table for expressions.
#pragma once

#include "expr/VariableTable.h"

namespace modInterDraw {

// Replaces the table's content with the document's variables: every parameter animation of every
// player, then every note that is not a coordinates note, with their current values.
void GetVariables(VariableTable& vars);

}  // namespace modInterDraw
