// Writes frames into an AVI file through libavformat: full frames as they come, or encoded by the
// chosen libavcodec encoder. The file appears under its name only once it is complete.
#pragma once

#include "video/CompressionOptions.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class AviWriter {
public:
    AviWriter();
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Starts a video of frames of width x height at rate frames a second (1 and up).
    bool Open(const std::string& fileName, int32_t width, int32_t height, int32_t rate,
              const CompressionOptions& options);
    // The next frame: the pixel bytes of a 24-bit bitmap of the opened size, bottom row first, rows
    // padded to 4 bytes. False when it could not be written: the video is then abandoned.
    bool Write(std::span<const uint8_t> bottomUpRows);
    // Ends the video and puts the file in place; false, and no file, when anything failed.
    bool Finish();

private:
    struct State;
    void Abandon();
    bool WriteFull(std::span<const uint8_t> bottomUpRows);
    bool WriteEncoded(std::span<const uint8_t> bottomUpRows);
    // Sends a frame (null: the end) to the encoder and writes the packets it gives.
    bool Encode(const struct AVFrame* frame);

    std::unique_ptr<State> state_;
};
