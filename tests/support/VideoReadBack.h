// Reads a video file back through libavformat and libavcodec, as a player would: its streams, the
// video stream's codec, size, rate and frame count, and every frame decoded to an RGB image.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

struct VideoReadBack {
    bool opened = false;
    int streams = 0;
    int videoStreams = 0;
    int codec = 0;  // AVCodecID
    int width = 0;
    int height = 0;
    int rateNum = 0;  // frames a second as a fraction
    int rateDen = 0;
    int64_t headerFrames = 0;  // what the container says
    std::vector<QImage> frames;

    static VideoReadBack Of(const std::string& fileName);
};

// The mean difference of the colour components of two images over the first's size (0..255).
double MeanDifference(const QImage& a, const QImage& b);
