// AVI files through libavformat, frames converted by libswscale for the encoders.
#include "video/AviWriter.h"

#include "document/ByteNamedFile.h"
#include "video/BitmapFile.h"
#include "video/VideoEncoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

struct AviWriter::State {
    std::string target;
    std::string part;  // the file written until it is complete
    int32_t width = 0;
    int32_t height = 0;
    int32_t storedWidth = 0;
    int32_t storedHeight = 0;
    int32_t rate = 0;
    int64_t frames = 0;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::vector<uint8_t> row;  // one stored row of full frames

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&encoder);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
        // By its bytes, allocating nothing: it runs while a failure of memory unwinds.
        if (!part.empty()) std::remove(part.c_str());
    }
};

namespace {

// Copies the last written column and row of each plane into the padding of a stored size.
void PadEdges(AVFrame& frame, int32_t width, int32_t height) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    for (int plane = 0; plane < 4 && frame.data[plane]; ++plane) {
        const int shiftW = plane == 1 || plane == 2 ? descriptor->log2_chroma_w : 0;
        const int shiftH = plane == 1 || plane == 2 ? descriptor->log2_chroma_h : 0;
        const int used = -((-width) >> shiftW), usedRows = -((-height) >> shiftH);
        const int all = -((-frame.width) >> shiftW), allRows = -((-frame.height) >> shiftH);
        // Bytes a pixel takes in the plane.
        const int step = descriptor->flags & AV_PIX_FMT_FLAG_PLANAR ? (descriptor->comp[0].depth + 7) / 8
                                                                    : descriptor->comp[0].step;
        for (int y = 0; y < usedRows; ++y) {
            uint8_t* line = frame.data[plane] + ptrdiff_t(y) * frame.linesize[plane];
            for (int x = used; x < all; ++x) std::memcpy(line + x * step, line + (used - 1) * step, size_t(step));
        }
        for (int y = usedRows; y < allRows; ++y)
            std::memcpy(frame.data[plane] + ptrdiff_t(y) * frame.linesize[plane],
                        frame.data[plane] + ptrdiff_t(usedRows - 1) * frame.linesize[plane], size_t(all * step));
    }
}

}  // namespace

AviWriter::AviWriter() = default;
AviWriter::~AviWriter() { Abandon(); }

void AviWriter::Abandon() { state_.reset(); }

bool AviWriter::Open(const std::string& fileName, int32_t width, int32_t height, int32_t rate,
                     const CompressionOptions& options) {
    Abandon();
    if (width < 1 || height < 1 || rate < 1) return false;
    auto state = std::make_unique<State>();
    state->target = fileName;
    state->width = width;
    state->height = height;
    state->rate = rate;
    state->storedWidth = width;
    state->storedHeight = height;
    VideoEncoders::StoredSize(options.encoder, state->storedWidth, state->storedHeight);
    // The video is written beside its target, under a short name of its own whatever the target's
    // (made under the user's umask with the permissions of a file it replaces), and renamed over it
    // once complete.
    std::string reason;
    state->part = ByteNamedFile::CreateBeside(fileName, reason);
    if (state->part.empty()) return false;
    // Named as a file outright: a name with a ":" would otherwise name a protocol.
    const std::string url = "file:" + state->part;
    if (avformat_alloc_output_context2(&state->format, nullptr, "avi", url.c_str()) < 0) return false;
    state->stream = avformat_new_stream(state->format, nullptr);
    state->packet = av_packet_alloc();
    if (!state->stream || !state->packet) return false;
    state->stream->time_base = AVRational{1, rate};
    state->stream->avg_frame_rate = AVRational{rate, 1};
    AVCodecParameters* parameters = state->stream->codecpar;
    if (options.encoder == VideoEncoders::kUncompressed) {
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters->codec_id = AV_CODEC_ID_RAWVIDEO;
        parameters->codec_tag = 0;
        parameters->format = AV_PIX_FMT_BGR24;
        parameters->bits_per_coded_sample = 24;
        parameters->width = state->storedWidth;
        parameters->height = state->storedHeight;
        state->row.resize(size_t(state->storedWidth) * 3);
    } else {
        state->encoder = VideoEncoders::Open(options, state->storedWidth, state->storedHeight, rate);
        if (!state->encoder || avcodec_parameters_from_context(parameters, state->encoder) < 0) return false;
        state->frame = av_frame_alloc();
        if (!state->frame) return false;
        state->frame->format = state->encoder->pix_fmt;
        state->frame->width = state->storedWidth;
        state->frame->height = state->storedHeight;
        if (av_frame_get_buffer(state->frame, 0) < 0) return false;
        state->scaler = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, state->encoder->pix_fmt,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!state->scaler) return false;
    }
    if (avio_open(&state->format->pb, url.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    // Full frames are stored as bitmaps are, bottom row first, with a positive height.
    AVDictionary* muxing = nullptr;
    av_dict_set(&muxing, "flipped_raw_rgb", "1", 0);
    const int header = avformat_write_header(state->format, &muxing);
    av_dict_free(&muxing);
    if (header < 0) return false;
    state_ = std::move(state);
    return true;
}

bool AviWriter::Write(std::span<const uint8_t> bottomUpRows) {
    if (!state_) return false;
    const int64_t rowBytes = BitmapFile::RowBytes(state_->width, 24);
    const bool written = int64_t(bottomUpRows.size()) >= rowBytes * state_->height &&
                         (state_->encoder ? WriteEncoded(bottomUpRows) : WriteFull(bottomUpRows));
    if (!written) Abandon();
    return written;
}

bool AviWriter::WriteFull(std::span<const uint8_t> bottomUpRows) {
    // Stored rows are whole 4-byte words already; the extra columns repeat the last one.
    State& s = *state_;
    const int64_t rowBytes = BitmapFile::RowBytes(s.width, 24);
    const size_t used = size_t(s.width) * 3;
    const size_t stored = s.row.size();
    if (av_new_packet(s.packet, int(stored * size_t(s.height))) < 0) return false;
    for (int32_t y = 0; y < s.height; ++y) {
        uint8_t* to = s.packet->data + stored * size_t(y);
        std::memcpy(to, bottomUpRows.data() + rowBytes * y, used);
        for (size_t x = used; x < stored; x += 3) std::memcpy(to + x, to + used - 3, 3);
    }
    s.packet->stream_index = s.stream->index;
    s.packet->pts = s.packet->dts = av_rescale_q(s.frames++, AVRational{1, s.rate}, s.stream->time_base);
    s.packet->duration = 0;
    s.packet->flags |= AV_PKT_FLAG_KEY;
    return av_interleaved_write_frame(s.format, s.packet) >= 0;
}

bool AviWriter::WriteEncoded(std::span<const uint8_t> bottomUpRows) {
    State& s = *state_;
    if (av_frame_make_writable(s.frame) < 0) return false;
    const int64_t rowBytes = BitmapFile::RowBytes(s.width, 24);
    // The top row is the last one of the bitmap: read upwards.
    const uint8_t* source[4] = {bottomUpRows.data() + rowBytes * (s.height - 1), nullptr, nullptr, nullptr};
    const int strides[4] = {-int(rowBytes), 0, 0, 0};
    if (sws_scale(s.scaler, source, strides, 0, s.height, s.frame->data, s.frame->linesize) != s.height) return false;
    if (s.storedWidth != s.width || s.storedHeight != s.height) PadEdges(*s.frame, s.width, s.height);
    s.frame->pts = s.frames++;
    return Encode(s.frame);
}

bool AviWriter::Encode(const AVFrame* frame) {
    State& s = *state_;
    if (avcodec_send_frame(s.encoder, frame) < 0) return false;
    for (;;) {
        const int received = avcodec_receive_packet(s.encoder, s.packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) return false;
        av_packet_rescale_ts(s.packet, s.encoder->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        if (av_interleaved_write_frame(s.format, s.packet) < 0) return false;
    }
}

bool AviWriter::Finish() {
    if (!state_) return false;
    State& s = *state_;
    bool finished = (!s.encoder || Encode(nullptr)) && av_write_trailer(s.format) >= 0;
    finished = avio_closep(&s.format->pb) >= 0 && finished;
    std::string reason;
    // The part file is put in place, or removed when it cannot be.
    if (finished) {
        finished = ByteNamedFile::PutInPlace(s.part, s.target, reason);
        s.part.clear();
    }
    Abandon();
    return finished;
}
