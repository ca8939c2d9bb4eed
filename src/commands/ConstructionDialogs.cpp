// Openers of the construction dialogs.
#include "commands/ConstructionDialogs.h"

#include "document/DocumentContainer.h"

namespace ConstructionDialogs {

void EquidistantPoints() { Ui().ShowDialog(kEquidistantForm, true); }
// This and the next two pass false for modeless. The bool from ShowDialog is dropped in all four,
// so callers get no result.
void SpaceCircle() { Ui().ShowDialog(kSpaceCircleForm, false); }
void DivisionPoint() { Ui().ShowDialog(kDivisionPointForm, false); }
void FlexiblePoint() { Ui().ShowDialog(kFlexiblePointForm, false); }

}  // namespace ConstructionDialogs
