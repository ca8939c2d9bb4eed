// The "Save Animation As AVI File" dialog's logic: the frames taken ("Animation Frames"), the
// frames chosen for the video in its order ("Selected Frames"), taking frames on the frame timer
// and writing the chosen ones into an AVI file. The frames stay until the dialog closes.
#pragma once

#include "video/CompressionOptions.h"
#include "video/FrameStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FrameGenerator;

class AviExportDialog {
public:
    // Asks for the compression of frames of width x height, starting from options; false: cancelled.
    using ChooseCompression = std::function<bool(int32_t width, int32_t height, CompressionOptions& options)>;

    // generator: the frame timer "Generate Frames" starts (null: none).
    explicit AviExportDialog(FrameGenerator* generator);
    // Stops taking frames and deletes the frames taken.
    ~AviExportDialog();
    AviExportDialog(const AviExportDialog&) = delete;
    AviExportDialog& operator=(const AviExportDialog&) = delete;

    std::vector<std::string> AnimationFrames;  // the frame numbers taken
    int32_t AnimationFrameIndex = -1;          // the current entry; -1 for none
    std::vector<std::string> SelectedFrames;   // the video's frames in order
    int32_t SelectedFrameIndex = -1;
    std::string Speed = "5";                   // frames a second

    // Called after a tick of the frame timer added a frame to AnimationFrames.
    std::function<void()> FramesChanged;

    // ">": the current frame appended to the chosen ones (nothing without a current frame).
    void Select();
    // ">>": every frame appended, in order.
    void SelectAll();
    // "Del": the current chosen frame removed.
    void Delete();
    // "Generate Frames": drops the frames taken before and takes gFrameNum new ones on the timer.
    void GenerateFrames();
    // "Save Animation": asks for the file and the compression and writes the chosen frames; true
    // when the video was written. Every failure is told and leaves no file.
    bool SaveAnimation(const ChooseCompression& choose);

    FrameStore& Frames() { return frames_; }

private:
    // Writes the chosen frames; false when a frame or the writer failed.
    bool WriteVideo(const std::string& fileName, const ChooseCompression& choose, bool& cancelled);

    FrameGenerator* generator_;
    FrameStore frames_;
    CompressionOptions lastOptions_;
};
