// Hiding the selected objects, emptying the selection and emptying the whole document.
#pragma once

namespace DocumentQueries {

// Hides the document object behind every element of every selection set, every animation of a
// selected player and every animation marked Selected; the selection stays. An ID no longer in the
// document is passed over.
void HideSelected();

// Empties every selection set, and takes the Selected flag off the texts, notes, buttons and
// players that were selected and off every animation. Every object drawn selected, whether a set
// held it or not, takes its resting look (own, or constructed for a point without one of its own).
void ClearSelection();

// Empties the selection, then every document collection; each player's timer is removed before the
// player goes. The ID counter and the last label stay.
void DeleteAll();

}  // namespace DocumentQueries
