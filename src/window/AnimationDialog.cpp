// The common frame of the animation dialogs.
#include "window/AnimationDialog.h"

#include "animation/CPlayer.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/AnimationCommands.h"

namespace {

std::shared_ptr<CPlayer> PlayerWithID(const std::string& id) {
    const auto& players = Doc().gPlayers;
    return players.Contains(id) ? players.Item(id) : nullptr;
}

// The player an animation belongs to, or null.
std::shared_ptr<CPlayer> OwnerOf(const CAnimation& animation) { return PlayerWithID(animation.ACID); }

}  // namespace

void AnimationDialog::Form_Load() {
    editedID_.clear();
    if (!DialogFields::EditsKind("AN")) return;
    const auto animation = DocumentQueries::AnimationWithID(Doc().gEditID);
    if (!animation || animation->Kind() != kind_) return;
    editedID_ = animation->ID;
    List1 = animation->Para2;
    ShowOwn(*animation);
    Text4 = ShownNumber::Format(animation->TimeFrom);
    Text5 = ShownNumber::Format(animation->TimeTo);
    Text6 = animation->ACID;
}

void AnimationDialog::Command1_Click() { Text6 = AnimationCommands::NewPlayer(); }

void AnimationDialog::Command2_Click() {
    List1.clear();
    const DocumentContainer& d = Doc();
    for (const auto& point : d.gSelPoints) List1.push_back(point->ID);
    for (const auto& line : d.gSelLines) List1.push_back(line->ID);
    for (const auto& circle : d.gSelCircles) List1.push_back(circle->ID);
    for (const auto& region : d.gSelRegions) List1.push_back(region->ID);
}

bool AnimationDialog::Command3_Click() {
    DocumentContainer& doc = Doc();
    if (!ShownNumber::ReadSingle(Text4, from_) || !ShownNumber::ReadSingle(Text5, to_) || !ReadOwn() ||
        !(0 <= from_ && from_ < to_ && to_ <= 1))
        return DialogFields::RefuseIllegalData();
    if (!CheckOwn()) return false;
    if (Editing()) {
        const auto animation = DocumentQueries::AnimationWithID(editedID_);
        if (!animation) {
            DialogFields::ReportObjectGone();
            return true;
        }
        DialogFields::AsOneChange([&] { Change(*animation); });
    } else {
        if (!PlayerWithID(Trimmed(Text6))) {
            DialogFields::ReportObjectGone();
            return false;
        }
        DialogFields::AsOneChange([&] { Make(); });
    }
    doc.gEditMode = 0;
    editedID_.clear();
    Ui().RequestRedraw();
    return true;
}

void AnimationDialog::Command4_Click() {
    Doc().gEditMode = 0;
    editedID_.clear();
}

std::string AnimationDialog::Trimmed(const std::string& text) {
    return TrimmedText::Blanks(text);
}

std::string AnimationDialog::Note() const {
    std::string ids;
    for (const std::string& id : List1) ids += id + ' ';
    return Trimmed(ids) + Caption();
}

void AnimationDialog::Make() {
    const auto player = PlayerWithID(Trimmed(Text6));
    auto animation = std::make_shared<CAnimation>();
    animation->ID = Doc().TakeNextID("AN");
    animation->AniType = static_cast<int32_t>(kind_);
    animation->TimeFrom = from_;
    animation->TimeTo = to_;
    animation->Para2 = List1;
    animation->ACID = player->ID;
    animation->PosX = player->PosX;
    animation->PosY = player->PosY - 3 * static_cast<float>(player->AniNum + 1);
    animation->Note = Note();
    animation->Step = static_cast<int16_t>(player->Step);
    animation->Steps = player->Steps;
    WriteOwn(*animation, true);
    player->AppendAnimation(animation);
    if (!StepsWhenMade()) return;
    animation->Init();
    animation->Update(player->RunDirect);
}

void AnimationDialog::Change(CAnimation& animation) const {
    animation.TimeFrom = from_;
    animation.TimeTo = to_;
    animation.Para2 = List1;
    animation.Note = Note();
    WriteOwn(animation, false);
    animation.Init();
    const auto player = OwnerOf(animation);
    animation.Update(player ? player->RunDirect : 1);
}
