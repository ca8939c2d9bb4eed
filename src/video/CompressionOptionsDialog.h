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
    std::vector<VideoEncoders::Offer> Combo1;  // "Compressor:"
    int32_t Combo1Index = 0;
    bool Check1 = false;  // "Key Frame Every"
    std::string Text1 = "15";
    bool Check2 = false;  // "Data Rate"
    std::string Text2 = "300";

    // Lists the encoders for frames of width x height and shows the options last chosen.
    void Form_Load(int32_t width, int32_t height, const CompressionOptions& last);
    // Checks the ticked boxes (whole numbers from 1); false after "Illegal data exist.".
    bool Command1_Click();
    // What OK chose.
    const CompressionOptions& Chosen() const { return chosen_; }

private:
    CompressionOptions chosen_;
};
