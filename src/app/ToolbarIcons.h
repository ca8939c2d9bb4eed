// The toolbar pictures, drawn here: 16 x 16 icons made from a few strokes per command.
#pragma once

#include <QIcon>
#include <string_view>

namespace ToolbarIcons {

// The picture of the button with this key; a lettered square for a key without a drawing.
QIcon Icon(std::string_view key);

}  // namespace ToolbarIcons
