// The Draw menu's openers of the construction dialogs, by form name. Opening records no snapshot;
// the dialog's OK does when it made something.
#pragma once

namespace ConstructionDialogs {

inline constexpr const char* kEquidistantForm = "EquidistantPointsDialog";
inline constexpr const char* kSpaceCircleForm = "SpaceCircleDialog";
inline constexpr const char* kDivisionPointForm = "DivisionPointDialog";
inline constexpr const char* kFlexiblePointForm = "FlexiblePointDialog";

// Modal.
void EquidistantPoints();
// Modeless, one at a time; choosing the item again shows the open one as it is.
void SpaceCircle();
void DivisionPoint();
void FlexiblePoint();

}  // namespace ConstructionDialogs
