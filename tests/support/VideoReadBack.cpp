// Decoding a video file for the tests.
#include "support/VideoReadBack.h"

#include "video/FilePreview.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdlib>

// A file that can't be opened gives the default result, with opened false and no frames. Without a
// usable decoder, the stream counts are still filled in but frames stays empty.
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
            // With several video streams the last one wins, and only its packets are decoded
            // below.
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
        // Freeing also sets decoder to null, which skips both the read loop and the flush.
        if (avcodec_open2(decoder, codec, nullptr) < 0) avcodec_free_context(&decoder);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // One packet may yield no frame or several, so this takes frames until the decoder wants more
    // input or has ended.
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0)
            read.frames.push_back(FilePreview::ImageOfFrame(*frame).convertToFormat(QImage::Format_RGB888));
    };
    while (decoder && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video->index && avcodec_send_packet(decoder, packet) >= 0) drain();
        av_packet_unref(packet);
    }
    if (decoder) {
        // A null packet marks the end of input and releases frames the decoder still holds back,
        // for instance for reordering.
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
    // A second image smaller in either direction counts as the greatest difference; a larger one
    // is compared by its top left part only.
    if (y.width() < x.width() || y.height() < x.height()) return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Rows are fetched singly because QImage pads them to four bytes: 3 pixels fill 9 bytes of
        // 12.
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < 3 * x.width(); ++i) sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (3.0 * x.width() * x.height());
}
