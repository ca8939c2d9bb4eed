// Show/Hide All Labels and Show/Hide All Points.
#include "window/VisibilityCommands.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "window/CommandDispatcher.h"

namespace VisibilityCommands {

namespace {

// Inverts one boolean of every point; the flag comes in as a pointer to member, so labels and
// points share this loop and differ only in the member passed.
template <class Flag>
void ToggleEachPoint(Flag flag) {
    DocumentContainer& d = Doc();
    // Without points there is nothing to undo, so neither a snapshot nor a redraw follows.
    if (d.gPoints.count() == 0) return;
    for (const auto& point : d.gPoints) d.changed.Set(point, (*point).*flag, !((*point).*flag));
    // One snapshot after the loop makes the whole command a single undo step.
    DocumentIO::PushUndo();
    d.Ui().RequestRedraw();
}

}  // namespace

void ToggleAllLabels() { ToggleEachPoint(&Position::HideLabel); }
void ToggleAllPoints() { ToggleEachPoint(&Position::Hide); }

void Bind(CommandDispatcher& dispatcher) {
    dispatcher.Bind("mnuDisShowLabels", ToggleAllLabels);
    dispatcher.Bind("mnuDisShowPoints", ToggleAllPoints);
}

}  // namespace VisibilityCommands
