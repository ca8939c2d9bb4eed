// Collects the document's named values into a variable table.
#include "document/DocumentVariables.h"

#include "document/AnimationWalk.h"
#include "document/DocumentContainer.h"
#include "expr/LatinCase.h"

namespace DocumentQueries {

namespace {

// Both queries draw on the same two sources, parameter animations and notes, through the same two
// kind tests, so a change to what counts as a variable has to be made in the table building and in
// the name check alike.
constexpr int32_t kParameterAnimation = 20;
constexpr int32_t kCoordinatesNote = 11;

void AppendParameters(VariableTable& vars) {
    ForEachAnimation([&](const CAnimation& animation) {
        if (animation.AniType == kParameterAnimation) vars.Add(animation.Para1, animation.RangeTo2);
    });
}

void AppendNotes(VariableTable& vars) {
    for (const auto& note : Doc().gNotes)
        if (note->NoteType != kCoordinatesNote) vars.Add(note->VarName, note->Value);
}

}  // namespace

void GetVariables(VariableTable& vars) {
    vars = VariableTable();
    AppendParameters(vars);
    AppendNotes(vars);
}

bool VariableTaken(const std::string& name, const std::string& besides) {
    // A return inside the lambda would end only that one call, not the walk, so the answer is
    // gathered in a flag. besides is compared with animation IDs alone: a note's name counts as
    // taken whatever is passed.
    bool taken = false;
    ForEachAnimation([&](const CAnimation& animation) {
        if (animation.AniType == kParameterAnimation && animation.ID != besides &&
            LatinCase::EqualsNoCase(animation.Para1, name))
            taken = true;
    });
    for (const auto& note : Doc().gNotes)
        if (note->NoteType != kCoordinatesNote && LatinCase::EqualsNoCase(note->VarName, name)) taken = true;
    return taken;
}

}  // namespace DocumentQueries
