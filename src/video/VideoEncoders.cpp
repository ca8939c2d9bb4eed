// Finding and opening libavcodec's encoders for AVI files.
#include "video/VideoEncoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <array>
#include <string_view>

namespace VideoEncoders {

namespace {

struct Known {
    const char* name;
    const char* caption;
    bool quantised;  // takes a fixed quantiser when no data rate is asked for
};

// The encoders worth offering in an AVI file, in the order offered.
constexpr std::array kKnown = {
    Known{"mjpeg", "Motion JPEG", true},
    Known{"mpeg4", "MPEG-4 Part 2", true},
    Known{"libxvid", "Xvid MPEG-4", true},
    Known{"msmpeg4v2", "Microsoft MPEG-4 Version 2", true},
    Known{"h263", "H.263", true},
    Known{"libx264", "H.264", false},
    Known{"ffv1", "FFV1 (lossless)", false},
    Known{"huffyuv", "Huffyuv (lossless)", false},
};

// The quantiser of "a fixed good quality" (2 is the best, 31 the worst).
constexpr int kQuality = 3;

const Known* Find(std::string_view name) {
    for (const Known& known : kKnown)
        if (name == known.name) return &known;
    return nullptr;
}

bool HalvesColour(AVPixelFormat format) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return descriptor && (descriptor->log2_chroma_w > 0 || descriptor->log2_chroma_h > 0);
}

}  // namespace

std::vector<Offer> Available(int32_t width, int32_t height) {
    std::vector<Offer> offers{{kUncompressed, "Full Frames (Uncompressed)"}};
    const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
    for (const Known& known : kKnown) {
        const AVCodec* codec = avcodec_find_encoder_by_name(known.name);
        if (!codec || !avi || avformat_query_codec(avi, codec->id, FF_COMPLIANCE_NORMAL) != 1) continue;
        int32_t w = width, h = height;
        StoredSize(known.name, w, h);
        CompressionOptions options;
        options.encoder = known.name;
        AVCodecContext* context = Open(options, w, h, 10);
        if (!context) continue;
        avcodec_free_context(&context);
        offers.push_back({known.name, known.caption});
    }
    return offers;
}

void StoredSize(const std::string& encoder, int32_t& width, int32_t& height) {
    if (encoder == kUncompressed) {
        width = (width + 3) / 4 * 4;
        return;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder.c_str());
    if (codec && codec->pix_fmts && HalvesColour(codec->pix_fmts[0])) {
        width += width % 2;
        height += height % 2;
    }
}

AVCodecContext* Open(const CompressionOptions& options, int32_t width, int32_t height, int32_t rate) {
    const Known* known = Find(options.encoder);
    const AVCodec* codec = known ? avcodec_find_encoder_by_name(known->name) : nullptr;
    if (!codec || !codec->pix_fmts || width < 1 || height < 1 || rate < 1) return nullptr;
    // Encoders that refuse a size say so on the console, and some report their statistics there:
    // the dialogs tell the user what matters.
    av_log_set_level(AV_LOG_FATAL);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    context->width = width;
    context->height = height;
    context->pix_fmt = codec->pix_fmts[0];
    context->time_base = AVRational{1, rate};
    context->framerate = AVRational{rate, 1};
    // As many threads as the machine has cores, for the encoders that can share a frame.
    context->thread_count = 0;
    context->thread_type = FF_THREAD_SLICE;
    if (options.keyFrameEvery > 0) context->gop_size = options.keyFrameEvery;
    if (options.dataRate > 0) {
        context->bit_rate = int64_t(options.dataRate) * 8000;
    } else if (known->quantised) {
        context->flags |= AV_CODEC_FLAG_QSCALE;
        context->global_quality = FF_QP2LAMBDA * kQuality;
    }
    // The AVI container keeps the codec's set-up in its stream header, not in a global one.
    if (avcodec_open2(context, codec, nullptr) < 0) avcodec_free_context(&context);
    return context;
}

}  // namespace VideoEncoders
