// Tests of the variable table built from the document.
#include "kernel/DocumentVariables.h"

#include <gtest/gtest.h>

namespace {

TEST(GetVariablesTest, EmptyDocumentGivesNoEntries) {
    VariableTable vars;
    vars.Add("stale", 1);
    modInterDraw::GetVariables(vars);
    EXPECT_EQ(vars.count(), 0);
}

}  // namespace
