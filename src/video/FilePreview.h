// The picture a file dialog shows beside its list for a file: the image itself, or the first frame
// of a video.
#pragma once

#include <QImage>

#include <string>

struct AVFrame;

namespace FilePreview {

// The file's picture; a null image for a file that is neither an image nor a video with a frame.
QImage Of(const std::string& fileName);

// The first frame of the file's first video stream; a null image when there is none.
QImage FirstVideoFrame(const std::string& fileName);

// A decoded frame as an RGB image of its size; a null image when it cannot be converted.
QImage ImageOfFrame(const AVFrame& frame);

}  // namespace FilePreview
