// Hiding the selected objects, emptying the selection and emptying the whole document.
#pragma once

namespace modInterDraw {

// Hides the document object behind every element of every selection set; the selection stays. An
// ID no longer in the document is passed over.
void HideSelected();

// Empties every selection set.
void ClearSelection();

// Empties the selection, then every document collection. The ID counter and the last label stay.
void DeleteAll();

}  // namespace modInterDraw
