// The document's named values (parameters and measured values) as a variable table for expressions.
#pragma once

#include "expr/VariableTable.h"

#include <string>

namespace DocumentQueries {

// Replaces the table's content with the document's variables: every parameter animation of every
// player (its name and current value), then every note that is not a coordinates note (its
// variable name and value, CNote::kNoValue for one without), hidden ones included. The table has no size limit; callers append
// their own variables after these.
void GetVariables(VariableTable& vars);
// Whether one of those variables has the name, without case; the parameter animation whose ID is
// besides (one being edited) does not count.
bool VariableTaken(const std::string& name, const std::string& besides = {});

}  // namespace DocumentQueries
