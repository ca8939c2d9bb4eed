// Deleting the selected objects from the document.
#pragma once

namespace DocumentQueries {

// Removes from the document every object that is in a selection set, every animation marked
// Selected from its player (the others keep their order) and every selected player, whose timer is
// removed first; then every selection set is empty. Links are not followed. A selected ID no longer
// in the document is passed over, so nothing can fail halfway.
void DeleteSelected();

// The same, but the timers of the players removed keep running: for a change that may still be
// taken back, which stops them once it is done.
void RemoveSelected();

}  // namespace DocumentQueries
