// The View menu's Show/Hide All Labels and Show/Hide All Points: each point's flag turned over by
// itself (a mix stays a mix, inverted), then one snapshot when a point changed, and a redraw.
#pragma once

class CommandDispatcher;

namespace VisibilityCommands {

void ToggleAllLabels();
void ToggleAllPoints();

// Binds the two items.
void Bind(CommandDispatcher& dispatcher);

}  // namespace VisibilityCommands
