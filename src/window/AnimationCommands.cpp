// The Animation menu's new player and dialog openers.
#include "window/AnimationCommands.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/PlayerWidget.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/OverlayPlacement.h"
#include "window/LocusDialog.h"

namespace {

// Adds players to the document and opens the animation dialogs. The openers pass what to create
// through shared document state: they set gAniType, and all but Locus also clear gEditMode, before
// the dialog is shown. NewPlayer works on the document directly and uses the note cursor as the
// place for the next player.
constexpr float kCursorStep = 5;  // how far the placement cursor drops per player

void Open(AnimationKind kind, const char* form) {
    DocumentContainer& doc = Doc();
    doc.gAniType = static_cast<int32_t>(kind);
    doc.gEditMode = 0;
    doc.Ui().ShowDialog(form, false);
}

}  // namespace

namespace AnimationCommands {

std::string NewPlayer() {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("AC");
    const auto mode = static_cast<int32_t>(RunMode::ReverseRepeat);
    // At the cursor, lowered in its steps past what stands there.
    OverlayPlacement::LowerCursor({PlayerWidget::kWidth, 0, PlayerWidget::kHeight}, kCursorStep);
    // The cursor is read only now, because LowerCursor may just have moved it.
    const auto player = doc.gPlayers.Add(id, PlayerStatus::Stopped, doc.gNotePosX, doc.gNotePosY, mode, 0, {}, id);
    player->Steps = 40;
    player->RunTimes = 4000;
    // Pushed after Steps and RunTimes are set, so the snapshot does not hold a half-configured
    // player.
    DocumentIO::PushUndo();
    doc.gNotePosY -= kCursorStep;
    doc.Ui().RequestRedraw();
    return id;
}

void Translation() { Open(AnimationKind::Translation, kTranslationForm); }
void Rotation() { Open(AnimationKind::Rotation, kRotationForm); }
void Scaling() { Open(AnimationKind::Scaling, kScalingForm); }
void Parameter() { Open(AnimationKind::Parameter, kParameterForm); }
void DynamicPoint() { Open(AnimationKind::PointOnPath, kDynamicPointForm); }
void Coloring() { Open(AnimationKind::Colouring, kColoringForm); }

void Locus() {
    Doc().gAniType = LocusDialog::kAniType;
    Doc().Ui().ShowDialog(kLocusForm, false);
}

}  // namespace AnimationCommands
