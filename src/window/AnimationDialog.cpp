// The common frame of the animation dialogs.
#include "window/AnimationDialog.h"

#include "animation/AnimationSweep.h"
#include "animation/CPlayer.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/AnimationCommands.h"

namespace {

// Carries an animation between the document and a dialog's text fields. Form_Load decides the
// path: it sets editedID_ when an animation of the dialog's own kind is being edited and leaves it
// empty otherwise. Ok first parses and checks the input into from_, to_ and the derived class's
// members, and only then runs Change on the edited animation or Make for a new one, each within a
// single AsOneChange. Derived classes supply their own fields through the virtual methods.
std::shared_ptr<CPlayer> PlayerWithID(const std::string& id) {
    const auto& players = Doc().gPlayers;
    return players.Contains(id) ? players.Item(id) : nullptr;
}

// The player an animation belongs to, or null.
std::shared_ptr<CPlayer> OwnerOf(const CAnimation& animation) { return PlayerWithID(animation.ACID); }

}  // namespace

void AnimationDialog::Form_Load() {
    // Cleared before the early returns, so that a reused dialog does not keep editing the
    // animation of its last use.
    editedID_.clear();
    if (!DialogFields::EditsKind("AN")) return;
    const auto animation = DocumentQueries::AnimationWithID(Doc().gEditID);
    if (!animation || animation->Kind() != kind_) return;
    editedID_ = animation->ID;
    objects = animation->Para2;
    ShowOwn(*animation);
    timeFrom = ShownNumber::Format(animation->TimeFrom);
    timeTo = ShownNumber::Format(animation->TimeTo);
    player = animation->ACID;
}

void AnimationDialog::CreatePlayer() { player = AnimationCommands::NewPlayer(); }

void AnimationDialog::BindObjects() {
    // Binding replaces the list, so objects from an earlier binding are not kept.
    objects.clear();
    const DocumentContainer& d = Doc();
    for (const auto& point : d.gSelPoints) objects.push_back(point->ID);
    for (const auto& line : d.gSelLines) objects.push_back(line->ID);
    for (const auto& circle : d.gSelCircles) objects.push_back(circle->ID);
    for (const auto& region : d.gSelRegions) objects.push_back(region->ID);
}

bool AnimationDialog::Ok() {
    DocumentContainer& doc = Doc();
    // The checks stop at the first field refused, so the user gets one message at a time.
    if (!DialogFields::ReadNumber("Time Control: From", timeFrom, from_) ||
        !DialogFields::ReadNumber("To", timeTo, to_) || !ReadOwn())
        return false;
    // 0.25 to 0.75 passes, while 0.5 to 0.5 is refused as an empty window. Negating the whole
    // condition also refuses NaN, for which the comparisons are false.
    if (!(0 <= from_ && from_ < to_ && to_ <= 1))
        return DialogFields::RefuseIllegalData(kBadTimeWindow);
    if (!CheckOwn()) return false;
    if (Editing()) {
        // Looked up again by ID, since the dialog holds no pointer and the animation may have gone
        // since it was loaded.
        const auto animation = DocumentQueries::AnimationWithID(editedID_);
        if (!animation) {
            DialogFields::ReportObjectGone();
            return true;
        }
        DialogFields::AsOneChange([&] {
            Change(*animation);
            PlaceWhatNamesIt();
        });
    } else {
        // Make uses the player without a null check and relies on this test. The initial "Select
        // from the canvas" text is refused here too, unless a player has that ID.
        if (!PlayerWithID(Trimmed(player))) {
            DialogFields::ReportObjectGone();
            return false;
        }
        DialogFields::AsOneChange([&] {
            Make();
            PlaceWhatNamesIt();
        });
    }
    doc.gEditMode = 0;
    editedID_.clear();
    Ui().RequestRedraw();
    return true;
}

void AnimationDialog::Cancel() {
    Doc().gEditMode = 0;
    editedID_.clear();
}

std::string AnimationDialog::Trimmed(const std::string& text) {
    return TrimmedText::Blanks(text);
}

std::string AnimationDialog::Note() const {
    std::string ids;
    // Each ID is followed by a blank, and the last blank is trimmed off: "A1" and "A2" give "A1
    // A2", with Caption() appended directly, so any separator must come from there.
    for (const std::string& id : objects) ids += id + ' ';
    return Trimmed(ids) + Caption();
}

void AnimationDialog::Make() {
    const auto owner = PlayerWithID(Trimmed(player));
    auto animation = std::make_shared<CAnimation>();
    animation->ID = Doc().TakeNextID("AN");
    animation->AniType = static_cast<int32_t>(kind_);
    animation->TimeFrom = from_;
    animation->TimeTo = to_;
    animation->Para2 = objects;
    animation->ACID = owner->ID;
    animation->PosX = owner->PosX;
    // Stacks the entries below the player, 3 units apart. AniNum is read before the append: with
    // the player at 50, a count of 0 gives 47 and a count of 2 gives 41.
    animation->PosY = owner->PosY - 3 * static_cast<float>(owner->AniNum + 1);
    animation->Note = Note();
    // Takes over the player's present step and step count, so the new animation joins at the point
    // the player has reached.
    animation->Step = static_cast<int16_t>(owner->Step);
    animation->Steps = owner->Steps;
    WriteOwn(*animation, true);
    owner->AppendAnimation(animation);
    if (!StepsWhenMade()) return;
    animation->Init();
    animation->Update(owner->RunDirect);
}

void AnimationDialog::PlaceWhatNamesIt() const {
    if (kind_ == AnimationKind::Parameter) AnimationSweep::AfterSteps();
}

// ACID and the position are left alone, so editing does not move the animation to another player
// even if the player box was changed.
void AnimationDialog::Change(CAnimation& animation) const {
    animation.TimeFrom = from_;
    animation.TimeTo = to_;
    animation.Para2 = objects;
    animation.Note = Note();
    WriteOwn(animation, false);
    animation.Init();
    const auto owner = OwnerOf(animation);
    // Without an owner there is no running direction to follow, so 1 is used.
    animation.Update(owner ? owner->RunDirect : 1);
}
