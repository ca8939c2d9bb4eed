// The canvas button: record and hit tests.
#include "annotations/CButton.h"

#include "common/NumberText.h"
#include "common/VbMath.h"
#include "figures/RecordFields.h"

#include <QString>

#include <algorithm>

namespace {

constexpr float kBodyEnd = 3;  // the body ends this far right of PosX, plus its width
constexpr float kCaptionEnd = 3;  // a body widened to its caption ends this far right of PosX, plus the caption

int32_t Characters(const std::string& label) {
    return static_cast<int32_t>(QString::fromStdString(label).size());
}

}  // namespace

std::string CButton::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    std::string record = ID + ' ' + std::to_string(BTType) + ' ' + Wrapped(Label) + ' ' + FormatSingle(PosX) + ' ' +
                         FormatSingle(PosY) + ' ' + std::to_string(ObjNum()) + ' ' + std::to_string(PathType) + ' ' +
                         Wrapped(Para1) + ' ';
    for (const std::string& entry : ObjIDs) record += Wrapped(entry) + ' ';
    // Written unselected: a reading never selects a button, so the text reads back to itself.
    return record + Flags({Status, false}) + Flag(Hide) + ";;";
}

bool CButton::Pick(float x, float y) const {
    const float up = 100 - y;
    return PosX < x && x < static_cast<float>(PosX + kHandleWidth) && PosY < up && up < static_cast<float>(PosY + kHeight);
}

bool CButton::PickMove(float x, float y) const {
    const float up = 100 - y;
    const auto left = static_cast<float>(PosX + kHandleWidth);
    const float pressed = kBodyEnd + static_cast<float>(PressedWidth(Label));
    const auto right = PosX + (captionWidth_ > 0 ? std::max(pressed, kCaptionEnd + captionWidth_) : pressed);
    return left < x && x < right && PosY < up && up < static_cast<float>(PosY + kHeight);
}

float CButton::Width() const {
    return std::max(kBodyEnd + static_cast<float>(DrawnWidth(Label)), kCaptionEnd + captionWidth_);
}

int32_t CButton::DrawnWidth(const std::string& label) {
    const int32_t n = Characters(label);
    return VbMath::CLng(n < 8 ? 0.6 * n + 1 : 0.6 * n);
}

int32_t CButton::PressedWidth(const std::string& label) { return VbMath::CLng(0.6 * Characters(label)); }
