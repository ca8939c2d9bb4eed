// The Animation Options dialog's logic.
#include "video/AnimationOptionsDialog.h"

#include "common/ShownNumber.h"
#include "common/StepBounds.h"
#include "common/VbMath.h"
#include "document/DocumentContainer.h"

#include <cmath>
#include <string>

namespace {

// Moves the frame count and frame rate between the document and the dialog's texts. Ok checks both
// texts before it stores either, and Note returns false so that a failed check can tell its
// message and leave in one statement.
bool Note(const std::string& text) {
    Ui().MsgBox(text, UserInterface::Exclamation, "Note");
    return false;
}

}  // namespace

void AnimationOptionsDialog::Form_Load() {
    Frames = std::to_string(Doc().gFrameNum);
    Speed = std::to_string(Doc().gFrameRate);
}

bool AnimationOptionsDialog::Ok() {
    const double frames = ShownNumber::LeadingNumber(Frames);
    if (frames < 1) return Note("The number of frames must large than 1.");
    // The bound is tested on the rounded count and before the conversion to a 32-bit integer, so a
    // huge number is refused while it is still a double.
    if (std::nearbyint(frames) > StepBounds::kVideoFrames)
        return Note(StepBounds::Refusal("The number of frames", StepBounds::kVideoFrames));
    const double rate = ShownNumber::LeadingNumber(Speed);
    if (rate < 1) return Note("The speed of animation must large than 1 frame per second.");
    const int32_t frameNum = VbMath::CLng(frames);
    const int32_t frameRate = VbMath::CLng(rate);
    // Both conversions are done by now, so the document never gets one new value without the
    // other.
    Doc().gFrameNum = frameNum;
    Doc().gFrameRate = frameRate;
    return true;
}
