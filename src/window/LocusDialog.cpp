// The Locus dialog: its lists and the loci its OK makes.
#include "window/LocusDialog.h"

#include "animation/CPlayer.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/AnimationCommands.h"

namespace {

// A new locus of the point, recorded by the player; older loci of the point stop recording.
void MakeLocus(const std::string& point, const std::string& player) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("LO");
    const auto locus = doc.gLoci.Add(id, 0, 0, {}, point, player, 0, 0, "", id);
    locus->ACID = player;
    for (const auto& other : doc.gLoci)
        if (other->ID != id && other->LKID == point) other->Created = true;
}

}  // namespace

void LocusDialog::Form_Load() {
    const DocumentContainer& doc = Doc();
    if (doc.gEditMode == 0) return;
    const auto animation = DocumentQueries::AnimationWithID(doc.gEditID);
    if (!animation) return;
    Text4 = ShownNumber::Format(animation->TimeFrom);
    Text5 = ShownNumber::Format(animation->TimeTo);
    Text6 = animation->ACID;
    List1.insert(List1.end(), animation->Para2.begin(), animation->Para2.end());
}

void LocusDialog::Command1_Click() { Text6 = AnimationCommands::NewPlayer(); }

void LocusDialog::Command2_Click() {
    List1.clear();
    for (const auto& point : Doc().gSelPoints) List1.push_back(point->ID);
}

bool LocusDialog::Command3_Click() {
    const std::string player = TrimmedText::Blanks(Text6);
    if (!Doc().gPlayers.Contains(player)) {
        Ui().MsgBox(player.empty() || player == kNoPlayer ? "Please select a player first."
                                                          : "The player " + player + " does not exist.",
                    UserInterface::OkOnly, "");
        return false;
    }
    if (List1.empty()) return true;
    DialogFields::AsOneChange([&] {
        for (const std::string& row : List1) MakeLocus(TrimmedText::Blanks(row), player);
    });
    return true;
}

void LocusDialog::Command4_Click() { Doc().gEditMode = 0; }
