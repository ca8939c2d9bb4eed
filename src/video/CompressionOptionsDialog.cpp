// The Compression Options dialog's logic.
#include "video/CompressionOptionsDialog.h"

#include "common/ShownNumber.h"
#include "common/UserInterface.h"

#include <limits>

void CompressionOptionsDialog::Form_Load(int32_t width, int32_t height, const CompressionOptions& last) {
    Combo1 = VideoEncoders::Available(width, height);
    Combo1Index = 0;
    for (size_t i = 0; i < Combo1.size(); ++i)
        if (Combo1[i].name == last.encoder) Combo1Index = int32_t(i);
    Check1 = last.keyFrameEvery > 0;
    if (Check1) Text1 = std::to_string(last.keyFrameEvery);
    Check2 = last.dataRate > 0;
    if (Check2) Text2 = std::to_string(last.dataRate);
}

bool CompressionOptionsDialog::Command1_Click() {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max() / 8000;  // a data rate in bits must fit
    CompressionOptions chosen;
    const bool legal = Combo1Index >= 0 && Combo1Index < int32_t(Combo1.size()) &&
                       (!Check1 || ShownNumber::ReadWhole(Text1, 1, kMost, chosen.keyFrameEvery)) &&
                       (!Check2 || ShownNumber::ReadWhole(Text2, 1, kMost, chosen.dataRate));
    if (!legal) {
        Ui().MsgBox("Illegal data exist.", UserInterface::Exclamation, "Error");
        return false;
    }
    chosen.encoder = Combo1[size_t(Combo1Index)].name;
    if (!Check1) chosen.keyFrameEvery = 0;
    if (!Check2) chosen.dataRate = 0;
    chosen_ = chosen;
    return true;
}
