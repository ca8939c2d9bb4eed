// Decoding a video file for the tests.
#include "support/VideoReadBack.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

QImage ToImage(const AVFrame& frame) {
    SwsContext* scaler = sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                        frame.height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return {};
    // libswscale writes whole blocks: into a buffer of its own alignment, then into the image.
    uint8_t* to[4] = {};
    int strides[4] = {};
    if (av_image_alloc(to, strides, frame.width + 64, frame.height + 2, AV_PIX_FMT_RGB24, 64) < 0) {
        sws_freeContext(scaler);
        return {};
    }
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, to, strides);
    sws_freeContext(scaler);
    QImage image(frame.width, frame.height, QImage::Format_RGB888);
    for (int row = 0; row < frame.height; ++row)
        std::memcpy(image.scanLine(row), to[0] + ptrdiff_t(row) * strides[0], size_t(frame.width) * 3);
    av_freep(&to[0]);
    return image;
}

}  // namespace

VideoReadBack VideoReadBack::Of(const std::string& fileName) {
    VideoReadBack read;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, fileName.c_str(), nullptr, nullptr) < 0) return read;
    read.opened = avformat_find_stream_info(format, nullptr) >= 0;
    read.streams = int(format->nb_streams);
    const AVStream* video = nullptr;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++read.videoStreams;
            video = format->streams[i];
        }
    AVCodecContext* decoder = nullptr;
    const AVCodec* codec = video ? avcodec_find_decoder(video->codecpar->codec_id) : nullptr;
    if (codec) {
        read.codec = video->codecpar->codec_id;
        read.width = video->codecpar->width;
        read.height = video->codecpar->height;
        read.rateNum = video->avg_frame_rate.num;
        read.rateDen = video->avg_frame_rate.den;
        read.headerFrames = video->nb_frames;
        decoder = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoder, video->codecpar);
        if (avcodec_open2(decoder, codec, nullptr) < 0) avcodec_free_context(&decoder);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0) read.frames.push_back(ToImage(*frame));
    };
    while (decoder && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video->index && avcodec_send_packet(decoder, packet) >= 0) drain();
        av_packet_unref(packet);
    }
    if (decoder) {
        avcodec_send_packet(decoder, nullptr);
        drain();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return read;
}

double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    if (y.width() < x.width() || y.height() < x.height()) return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < 3 * x.width(); ++i) sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (3.0 * x.width() * x.height());
}
