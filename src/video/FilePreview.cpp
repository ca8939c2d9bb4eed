// Pictures of image and video files for the Open dialog's preview.
#include "video/FilePreview.h"

#include <QImageReader>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

namespace FilePreview {

namespace {

// Finds a picture by asking Qt's image readers first and decoding video only when they do not
// recognise the file. The video path opens the file, feeds packets of the best video stream to its
// decoder until one frame comes out, and converts that frame to RGB. These deleters let unique_ptr
// release the FFmpeg objects on every early return. Failures end in a null image, without a
// message.
struct FormatClose {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct DecoderFree {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

}  // namespace

// The size stays the same, so the scaler only converts the pixel format.
QImage ImageOfFrame(const AVFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return {};
    SwsContext* scaler = sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                        frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return {};
    // libswscale writes whole blocks: into a buffer of its own alignment, then into the image.
    uint8_t* to[4] = {};
    int strides[4] = {};
    // The spare 64 pixels a row and 2 rows give those block writes room. The scaler is a plain
    // pointer, so this early return has to free it by hand.
    if (av_image_alloc(to, strides, frame.width + 64, frame.height + 2, AV_PIX_FMT_RGB32, 64) < 0) {
        sws_freeContext(scaler);
        return {};
    }
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, to, strides);
    sws_freeContext(scaler);
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    // Copied row by row because the buffer's stride is wider than the image's. Both formats hold a
    // pixel as one 32-bit word in the machine's byte order, so no bytes need swapping.
    for (int row = 0; row < frame.height; ++row)
        std::memcpy(image.scanLine(row), to[0] + ptrdiff_t(row) * strides[0], size_t(frame.width) * 4);
    av_freep(&to[0]);
    return image;
}

QImage FirstVideoFrame(const std::string& fileName) {
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, fileName.c_str(), nullptr, nullptr) < 0) return {};
    // Taken over only after a successful open, as a failed one leaves nothing to close.
    const std::unique_ptr<AVFormatContext, FormatClose> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) return {};
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0) return {};
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) return {};
    const std::unique_ptr<AVCodecContext, DecoderFree> decoder(avcodec_alloc_context3(codec));
    // The stream's parameters must be in the decoder before it is opened, since some codecs cannot
    // start without the setup data they carry.
    if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!packet || !frame) return {};
    // A decoder may need several packets before its first frame, so packets without a result, or
    // of other streams, just lead to the next.
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        const bool sent = packet->stream_index == stream && avcodec_send_packet(decoder.get(), packet.get()) >= 0;
        // Each packet read has to be released, those of other streams too; the decoder keeps its
        // own hold on the data it was sent.
        av_packet_unref(packet.get());
        if (sent && avcodec_receive_frame(decoder.get(), frame.get()) >= 0) return ImageOfFrame(*frame);
    }
    // The null packet marks the end and makes the decoder give up frames it held back, which a
    // very short video may depend on.
    avcodec_send_packet(decoder.get(), nullptr);
    return avcodec_receive_frame(decoder.get(), frame.get()) >= 0 ? ImageOfFrame(*frame) : QImage();
}

QImage Of(const std::string& fileName) {
    QImageReader reader(QString::fromStdString(fileName));
    if (reader.canRead()) return reader.read();
    return FirstVideoFrame(fileName);
}

}  // namespace FilePreview
