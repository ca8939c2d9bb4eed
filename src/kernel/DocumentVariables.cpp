// Collects the document's named values into a variable table.
#include "kernel/DocumentVariables.h"

#include "document/DocumentContainer.h"

namespace modInterDraw {

namespace {

// Rebuilds a variable table from the open document, taking the animations of type 20 first and
// then the notes of types other than 11.
constexpr int32_t kParameterAnimation = 20;
constexpr int32_t kCoordinatesNote = 11;

void AppendParameters(VariableTable& vars) {
    // Slots are numbered from 1 to AniNum, and an empty one is skipped.
    for (const auto& player : Doc().gAniCtrls)
        for (int16_t j = 1; j <= player->AniNum; ++j)
            if (const auto animation = player->anis(j); animation && animation->AniType == kParameterAnimation)
                vars.Add(animation->Para1, animation->RangeTo2);
}

void AppendNotes(VariableTable& vars) {
    for (const auto& note : Doc().gNotes)
        if (note->NoteType != kCoordinatesNote) vars.Add(note->VarName, note->Value);
}

}  // namespace

void GetVariables(VariableTable& vars) {
    // Starting from a fresh table keeps values of an earlier call from surviving.
    vars = VariableTable();
    AppendParameters(vars);
    AppendNotes(vars);
}

}  // namespace modInterDraw
