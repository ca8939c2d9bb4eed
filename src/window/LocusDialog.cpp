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
    // The ID is taken before the locus is added because it is needed again below, to tell the new
    // locus from the older ones.
    const std::string id = doc.TakeNextID("LO");
    const auto locus = doc.gLoci.Add(id, 0, 0, {}, point, player, 0, 0, "", id);
    locus->ACID = player;
    // The new locus is skipped by its ID, or it would stop recording at once. If a point stands in
    // the list twice, the second locus made freezes the first.
    for (const auto& other : doc.gLoci)
        if (other->ID != id && other->LKID == point) other->Freeze();
}

}  // namespace

void LocusDialog::Form_Load() {
    const DocumentContainer& doc = Doc();
    // Mode 0 means nothing is being edited, so the fields keep their defaults.
    if (doc.gEditMode == 0) return;
    const auto animation = DocumentQueries::AnimationWithID(doc.gEditID);
    if (!animation) return;
    timeFrom = ShownNumber::Format(animation->TimeFrom);
    timeTo = ShownNumber::Format(animation->TimeTo);
    player = animation->ACID;
    // The animation's objects are appended, so rows already in the list stay.
    objects.insert(objects.end(), animation->Para2.begin(), animation->Para2.end());
}

void LocusDialog::CreatePlayer() { player = AnimationCommands::NewPlayer(); }

void LocusDialog::BindObjects() {
    // Binding replaces the whole list. With no point selected the list ends up empty, and OK then
    // makes nothing.
    objects.clear();
    for (const auto& point : Doc().gSelPoints) objects.push_back(point->ID);
}

bool LocusDialog::Ok() {
    const std::string playerID = TrimmedText::Blanks(player);
    // The player is checked before any locus is made, so a refusal leaves the document as it was.
    // The box's initial prompt gets the same message as an empty box.
    if (!Doc().gPlayers.Contains(playerID)) {
        Ui().MsgBox(playerID.empty() || playerID == kNoPlayer ? "Please select a player first."
                                                              : "The player " + playerID + " does not exist.",
                    UserInterface::OkOnly, "");
        return false;
    }
    // An empty list closes the dialog without opening a change.
    if (objects.empty()) return true;
    DialogFields::AsOneChange([&] {
        for (const std::string& row : objects) MakeLocus(TrimmedText::Blanks(row), playerID);
    });
    return true;
}

void LocusDialog::Cancel() { Doc().gEditMode = 0; }
