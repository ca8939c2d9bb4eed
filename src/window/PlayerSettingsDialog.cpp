// The player settings dialog's logic.
#include "window/PlayerSettingsDialog.h"

#include "animation/CPlayer.h"
#include "common/ShownNumber.h"
#include "common/StepBounds.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"

#include <cmath>
#include <limits>

namespace {

// Edits the run mode, run time and step count of the player that the edit ID names. EditedPlayer
// returns null when another kind is edited or the player is gone; Form_Load then keeps the
// defaults. Ok checks every box before it changes the player, and once it has, it ends the edit as
// Cancel does.
std::shared_ptr<CPlayer> EditedPlayer() {
    const DocumentContainer& doc = Doc();
    if (!DialogFields::EditsKind("AC") || !doc.gPlayers.Contains(doc.gEditID)) return nullptr;
    return doc.gPlayers.Item(doc.gEditID);
}

}  // namespace

void PlayerSettingsDialog::Form_Load() {
    const auto player = EditedPlayer();
    if (!player) return;
    // A stored mode outside 1 to 4 is not shown; RunMode keeps its value.
    if (player->AniRunMode >= 1 && player->AniRunMode <= 4) RunMode = player->AniRunMode;
    // The player stores milliseconds and the box shows seconds: 4000 becomes 4.
    RunTime = ShownNumber::Format(player->RunTimes / 1000.0);
    RunSteps = std::to_string(player->Steps);
}

bool PlayerSettingsDialog::Ok() {
    DocumentContainer& doc = Doc();
    if (!DialogFields::EditsKind("AC")) return true;
    const auto player = EditedPlayer();
    if (!player) {
        DialogFields::ReportObjectGone();
        return false;
    }
    float seconds = 0;
    int32_t steps = 0;
    if (!DialogFields::ReadPositive("Time", RunTime, seconds) ||
        !DialogFields::ReadWhole("Steps", RunSteps, 1, StepBounds::kPlayerSteps, steps))
        return false;
    // A positive time can still round to nothing: 0.0004 seconds gives 0 ms and is refused below.
    // The range test must precede the cast to int32_t, which is undefined for values that do not
    // fit.
    const double ms = std::nearbyint(static_cast<double>(seconds) * 1000);
    if (!(ms >= 1 && ms <= std::numeric_limits<int32_t>::max()))
        return DialogFields::RefuseIllegalData(DialogFields::MustBe("Time", "from 0.001 to 2147483.647 seconds"));
    DialogFields::AsOneChange([&] {
        player->AniRunMode = RunMode;
        player->RunTimes = static_cast<int32_t>(ms);
        player->Steps = static_cast<int16_t>(steps);
        // The player's animations are numbered from 1 and take the same step count; empty places
        // are skipped.
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i)) a->Steps = static_cast<int16_t>(steps);
    });
    doc.gEditMode = 0;
    Ui().RequestRedraw();
    return true;
}

void PlayerSettingsDialog::Cancel() {
    Doc().gEditMode = 0;
    Ui().RequestRedraw();
}
