// The Compression Options dialog's logic.
#include "video/CompressionOptionsDialog.h"

#include "common/ShownNumber.h"
#include "common/UserInterface.h"
#include "document/DialogFields.h"

#include <limits>

// Carries the last options into the dialog's fields and, in Ok, the fields back into options. An
// encoder no longer offered for this frame size falls back to the first entry, and an interval or
// rate of 0 clears its box but leaves the text as it was. Form_Load has to run before Ok, which
// picks from the list made here.
void CompressionOptionsDialog::Form_Load(int32_t width, int32_t height, const CompressionOptions& last) {
    Compressors = VideoEncoders::Available(width, height);
    CompressorIndex = 0;
    for (size_t i = 0; i < Compressors.size(); ++i)
        if (Compressors[i].name == last.encoder) CompressorIndex = int32_t(i);
    UseKeyFrames = last.keyFrameEvery > 0;
    if (UseKeyFrames) KeyFrameEvery = std::to_string(last.keyFrameEvery);
    LimitDataRate = last.dataRate > 0;
    if (LimitDataRate) DataRate = std::to_string(last.dataRate);
}

bool CompressionOptionsDialog::Ok() {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max() / 8000;  // a data rate in bits must fit
    CompressionOptions chosen;
    // Also refuses when the list is empty, as no index is below 0 entries.
    if (!(CompressorIndex >= 0 && CompressorIndex < int32_t(Compressors.size())))
        return DialogFields::RefuseIllegalData("No compressor is chosen.");
    if ((UseKeyFrames && !DialogFields::ReadWhole("Key Frame Every", KeyFrameEvery, 1, kMost, chosen.keyFrameEvery)) ||
        (LimitDataRate && !DialogFields::ReadWhole("Data Rate", DataRate, 1, kMost, chosen.dataRate)))
        return false;
    chosen.encoder = Compressors[size_t(CompressorIndex)].name;
    if (!UseKeyFrames) chosen.keyFrameEvery = 0;
    if (!LimitDataRate) chosen.dataRate = 0;
    // Reached only after all checks, so a refused Ok leaves the earlier choice in Chosen().
    chosen_ = chosen;
    return true;
}
