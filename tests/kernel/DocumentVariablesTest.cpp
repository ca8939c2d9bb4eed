// The variable table built from the document's parameters and notes.
#include "document/DocumentVariables.h"

#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using querytest::Add;

namespace {

// Checks the table that GetVariables builds from the document returned by Doc(). The two helpers
// make its sources: an animation of type 20 with its name in Para1 and its value in RangeTo2, and
// a note with VarName and Value. The tests put these into the document and compare names and
// values as parallel lists, so order counts as much as content. The exact counts hold only if a
// test starts with an empty document.
std::shared_ptr<CAnimation> Parameter(const std::string& id, const std::string& name, float value) {
    auto animation = querytest::NewAnimation(id, 20);
    animation->Para1 = name;
    animation->RangeTo2 = value;
    return animation;
}

std::shared_ptr<CNote> Note(const std::string& id, int32_t noteType, const std::string& name, float value) {
    auto note = Add(Doc().gNotes, id, noteType);
    note->VarName = name;
    note->Value = value;
    return note;
}

}  // namespace

TEST(GetVariablesTest, EmptyDocumentGivesNoEntries) {
    VariableTable vars;
    // The entry made beforehand has to vanish: GetVariables replaces the table's content and
    // doesn't append to it.
    vars.Add("stale", 1);
    DocumentQueries::GetVariables(vars);
    EXPECT_EQ(vars.count(), 0);
}

TEST(GetVariablesTest, ParametersOfEveryPlayerThenNotesButCoordinateNotes) {
    // Notes made first still come after the parameters.
    Note("NT0001", 1, "d1", 3.5f)->Hide = true;
    // Type 11 is the note type left out, so c1 is missing from the expected names.
    Note("NT0002", 11, "c1", 9);
    Note("NT0003", 0, "k", 0.12345f);
    Note("NT0004", 12, "x1", -2);
    Add(Doc().gPlayers, "AC0005", {querytest::NewAnimation("AN0006", 1), Parameter("AN0007", "a", 2.5f)});
    Add(Doc().gPlayers, "AC0008", {Parameter("AN0009", "b", -1)})->anis(1)->Hide = true;
    Add(Doc().gPlayers, "AC0010", {Parameter("AN0011", "a", 7)});  // a repeated name stays
    VariableTable vars;
    DocumentQueries::GetVariables(vars);
    EXPECT_EQ(vars.names, (std::vector<std::string>{"a", "b", "a", "d1", "k", "x1"}));
    EXPECT_EQ(vars.values, (std::vector<float>{2.5f, -1, 7, 3.5f, 0.12345f, -2}));
}

TEST(GetVariablesTest, HoldsAsManyEntriesAsTheDocumentHas) {
    for (int i = 1; i <= 120; ++i) Note(DocumentContainer::FormatID("NT", i), 1, "m" + std::to_string(i), float(i));
    VariableTable vars;
    DocumentQueries::GetVariables(vars);
    ASSERT_EQ(vars.count(), 120);
    EXPECT_EQ(vars.names.back(), "m120");
    EXPECT_EQ(vars.values.back(), 120);
}
