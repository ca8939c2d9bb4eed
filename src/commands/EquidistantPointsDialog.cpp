// The Equidistant Points dialog's OK.
#include "commands/EquidistantPointsDialog.h"

#include "commands/ConstructionFrame.h"
#include "commands/DividingPoints.h"
#include "common/ShownNumber.h"
#include "document/DialogFields.h"

std::vector<std::string> EquidistantPointsDialog::Entries() {
    std::vector<std::string> entries;
    for (int n = 3; n <= 10; ++n) entries.push_back(std::to_string(n));
    return entries;
}

bool EquidistantPointsDialog::Ok() {
    int32_t n = 0;
    if (!ShownNumber::ReadWhole(partCount, -32768, 32767, n) || n == 0) return DialogFields::RefuseIllegalData();
    if (!DividingPoints::SelectionFits(kPrompt)) return false;
    if (DividingPoints::Divide(static_cast<int16_t>(n)) > 0) ConstructionFrame::Done();
    return true;
}
