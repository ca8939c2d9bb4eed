// Copy and Paste of the selection as record text: the records of the selected points, lines,
// circles, arcs and polygons, each figure preceded by the points it is built on, so that the text
// pastes on its own (after a Cut, or into another document).
#pragma once

#include <string>
#include <string_view>

namespace EditCommands {

// The text Copy puts on the clipboard; empty for an empty selection. Changes nothing.
std::string CopyText();

// Adds renumbered copies of the text's point, line, circle, arc and polygon records, placed over
// their sources, with new point labels; references among the pasted objects follow them. The whole
// text is checked first: a text with no such record, a repeated ID or a record that cannot be read
// pastes nothing and leaves the document as it was. True when something was pasted (one undo
// snapshot, a redraw).
bool Paste(std::string_view text);

}  // namespace EditCommands
