// The "Compression Options" dialog's logic: the encoders that open for the frame size (full frames
// first), a key frame every so many frames and a data rate, each used when its box is ticked.
#pragma once

#include "video/CompressionOptions.h"
#include "video/VideoEncoders.h"

#include <cstdint>
#include <string>
#include <vector>

class CompressionOptionsDialog {
public:
    std::vector<VideoEncoders::Offer> Compressors;  // "Compressor:"
    int32_t CompressorIndex = 0;
    bool UseKeyFrames = false;  // "Key Frame Every"
    std::string KeyFrameEvery = "15";
    bool LimitDataRate = false;  // "Data Rate" (KB/sec)
    std::string DataRate = "300";

    // Lists the encoders for frames of width x height and shows the options last chosen.
    void Form_Load(int32_t width, int32_t height, const CompressionOptions& last);
    // Checks the ticked boxes (whole numbers from 1); false after "Illegal data exist.".
    bool Ok();
    // What OK chose.
    const CompressionOptions& Chosen() const { return chosen_; }

private:
    CompressionOptions chosen_;
};
