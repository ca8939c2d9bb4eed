// The Save Animation As AVI File dialog's logic.
#include "video/AviExportDialog.h"

#include "common/AppTitle.h"
#include "common/BusyScope.h"
#include "common/ShownNumber.h"
#include "common/UserInterface.h"
#include "document/DocumentContainer.h"
#include "video/AviWriter.h"
#include "video/BitmapFile.h"
#include "document/FileDialogOptions.h"
#include "video/FrameGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>

namespace {

// Collects frames from the timer, lets the user arrange them by number and writes the chosen order
// as a video. The lists hold only frame numbers as text; the pictures are bitmap files in frames_,
// read again one by one while writing. GenerateFrames has to fill the store before SaveAnimation
// can run. The writer takes 24-bit rows, so other depths are refused.
constexpr int32_t kFrameBits = 24;

bool Refuse(const char* text) {
    Ui().MsgBox(text, UserInterface::Exclamation, "Error");
    return false;
}

// Frames a second of a speed text: the leading number rounded, within 1..30.
int32_t RateOf(const std::string& text) {
    // Clamping comes before rounding, so the result fits whatever was typed: "0" gives 1 and "100"
    // gives 30.
    return int32_t(std::nearbyint(std::clamp(ShownNumber::LeadingNumber(text), 1.0, 30.0)));
}

// The frame number an entry names; 0 for a text that names none.
int32_t FrameOf(const std::string& entry) {
    int32_t n = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
    // The whole entry must be a number: "12" gives 12, while "12a", "-3" and a number too large
    // for 32 bits give 0.
    return error == std::errc() && end == entry.data() + entry.size() && n > 0 ? n : 0;
}

// The writer is opened with the first frame's size and checks only that enough bytes arrive, so a
// frame of another shape has to be stopped here.
bool SameFormat(const BitmapFile& frame, const BitmapFile& first) {
    return frame.Width() == first.Width() && frame.Height() == first.Height() && frame.BitCount() == first.BitCount();
}

}  // namespace

AviExportDialog::AviExportDialog(FrameGenerator* generator) : generator_(generator) {}

AviExportDialog::~AviExportDialog() {
    // The timer's callback uses this object and its store, so it must stop before the files and
    // the dialog go.
    if (generator_) generator_->Stop();
    frames_.DeleteWritten();
}

void AviExportDialog::Select() {
    // A frame may be chosen more than once; it then appears that often in the video.
    if (AnimationFrameIndex >= 0 && AnimationFrameIndex < int32_t(AnimationFrames.size()))
        SelectedFrames.push_back(AnimationFrames[size_t(AnimationFrameIndex)]);
}

void AviExportDialog::SelectAll() {
    for (size_t n = 1; n <= AnimationFrames.size(); ++n) SelectedFrames.push_back(std::to_string(n));
}

void AviExportDialog::Delete() {
    if (SelectedFrameIndex < 0 || SelectedFrameIndex >= int32_t(SelectedFrames.size())) return;
    SelectedFrames.erase(SelectedFrames.begin() + SelectedFrameIndex);
    // The index stays in place and so names the next entry; after deleting the last of three it
    // goes from 2 to 1, and after deleting the only one to -1.
    SelectedFrameIndex = std::min<int32_t>(SelectedFrameIndex, int32_t(SelectedFrames.size()) - 1);
}

void AviExportDialog::GenerateFrames() {
    if (!generator_) return;
    // Stopping first keeps a tick from adding a frame while the old ones are dropped.
    generator_->Stop();
    frames_.DeleteWritten();
    AnimationFrames.clear();
    SelectedFrames.clear();
    AnimationFrameIndex = SelectedFrameIndex = -1;
    // Room for every frame, so that a frame taken is always listed: the count a stop tells is the list's.
    AnimationFrames.reserve(size_t(std::max<int32_t>(Doc().gFrameNum, 0)));
    generator_->Start(frames_, [this](int32_t n) {
        AnimationFrames.push_back(std::to_string(n));
        if (FramesChanged) FramesChanged();
    });
}

bool AviExportDialog::SaveAnimation(const ChooseCompression& choose) {
    if (AnimationFrames.empty()) return Refuse("Generate animation frames first.");
    if (SelectedFrames.empty()) return Refuse("Select some frames first.");
    FileDialogOptions dialog;
    dialog.DefaultExt = "avi";
    dialog.DlgTitle = "Choose a filename to save AVI to...";
    dialog.Filter = "AVI Files|*.avi";
    std::string fileName = "untitled.avi", fileTitle;
    // Leaving the file dialog without a name ends quietly, with no message.
    if (!dialog.VBGetSaveFileName(fileName, fileTitle)) return false;
    bool cancelled = false;
    try {
        if (WriteVideo(fileName, choose, cancelled)) return true;
    } catch (const std::bad_alloc&) {
        // The writer is gone with its part file; the frames stay for another try.
        Ui().MsgBox("There is not enough memory to write the file.", UserInterface::Information, AppTitle::kText);
        return false;
    }
    if (!cancelled) Ui().MsgBox("There was an error writing the file.", UserInterface::Information, AppTitle::kText);
    return false;
}

bool AviExportDialog::WriteVideo(const std::string& fileName, const ChooseCompression& choose, bool& cancelled) {
    // The first frame taken fixes the size and the format of every frame of the video.
    BitmapFile first;
    // The reference is frame 1 of the store, even when the chosen frames do not include it.
    if (!first.CreateFromFile(frames_.Path(1)) || first.BitCount() != kFrameBits || first.Height() < 1) return false;
    // The chooser works on a copy, so a cancelled choice leaves the last accepted options for the
    // next time.
    CompressionOptions options = lastOptions_;
    if (!choose || !choose(first.Width(), first.Height(), options)) {
        cancelled = true;
        return false;
    }
    lastOptions_ = options;
    const BusyScope busy;
    AviWriter writer;
    // On each early return from here on, the writer's destructor removes its part file and the
    // target stays untouched.
    if (!writer.Open(fileName, first.Width(), first.Height(), RateOf(Speed), options)) return false;
    BitmapFile frame;
    for (size_t i = 0; i < SelectedFrames.size(); ++i) {
        // The current entry follows the writing, so after a failure it marks the frame that
        // failed.
        SelectedFrameIndex = int32_t(i);
        const int32_t n = FrameOf(SelectedFrames[i]);
        if (n == 0 || n > frames_.count() || !frame.CreateFromFile(frames_.Path(n)) || !SameFormat(frame, first) ||
            !writer.Write(frame.PointerToBits()))
            return false;
    }
    // Only Finish puts the completed file in the target's place, so its result decides whether the
    // video was saved.
    return writer.Finish();
}
