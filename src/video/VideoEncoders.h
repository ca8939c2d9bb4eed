// The video encoders offered for AVI files: those that open for the frame size on this machine,
// full frames (uncompressed) first, and the encoder set up as the chosen options say.
#pragma once

#include "video/CompressionOptions.h"

#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;

namespace VideoEncoders {

inline constexpr const char* kUncompressed = "rawvideo";

struct Offer {
    std::string name;     // libavcodec's name
    std::string caption;  // what the dialog shows
};

// Full frames first, then each encoder of the known ones that this libavcodec has, the AVI
// container takes and that opens for frames of width x height.
std::vector<Offer> Available(int32_t width, int32_t height);

// The size frames of width x height are stored at by that encoder: even for encoders that halve
// the colour planes, a width of a multiple of 4 for full frames (rows of whole 4-byte words).
void StoredSize(const std::string& encoder, int32_t& width, int32_t& height);

// An opened encoder for frames of width x height (already the stored size) at rate frames a
// second; null when it does not open. The caller frees it with avcodec_free_context.
AVCodecContext* Open(const CompressionOptions& options, int32_t width, int32_t height, int32_t rate);

}  // namespace VideoEncoders
