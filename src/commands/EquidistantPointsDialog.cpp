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
    constexpr const char* kCount = "Number of The Equidistant Points";
    // Fewer than 2 parts make no point.
    if (!DialogFields::ReadWhole(kCount, partCount, 2, 32767, n)) return false;
    // With both the count and the selection wrong, only the count is reported. Divide relies on
    // this check having passed.
    if (!DividingPoints::SelectionFits(kPrompt)) return false;
    // The cast loses nothing, because n is at most 32767. For n = 3 two points are made, and one
    // Done() covers both.
    if (DividingPoints::Divide(static_cast<int16_t>(n)) > 0) ConstructionFrame::Done();
    return true;
}
