// What the Compression Options dialog chose: the encoder, the key-frame interval and the data rate.
#pragma once

#include <cstdint>
#include <string>

struct CompressionOptions {
    std::string encoder = "rawvideo";  // the encoder's libavcodec name; "rawvideo" writes full frames
    int32_t keyFrameEvery = 0;         // a key frame every so many frames; 0: the encoder's own choice
    int32_t dataRate = 0;              // kilobytes a second; 0: a fixed good quality instead
};
