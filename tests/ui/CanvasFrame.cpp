// Looking at the canvas's pixels.
#include "ui/CanvasFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The match is exact, so a grid pixel blended with another colour fails it.
bool GridColour(QRgb p) { return qRed(p) == 200 && qGreen(p) == 150 && qBlue(p) == 0; }
// The darkest channel decides: white (255) is blank, while pure yellow counts as drawn because its
// blue is 0. The grid's blue is 0 too, hence its exclusion by name.
bool Drawn(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 200 && !GridColour(p); }

// Both corners are inclusive: radius 2 gives 5 by 5 logical pixels.
QRect Around(QPoint at, int radius) { return QRect(at - QPoint(radius, radius), at + QPoint(radius, radius)); }

}  // namespace

CanvasFrame::CanvasFrame(Source source, QSize deviceSize, qreal ratio)
    : source_(std::move(source)), deviceSize_(deviceSize), ratio_(ratio) {}

CanvasFrame CanvasFrame::Of(const QImage& image, qreal ratio) {
    // The lambda holds its own QImage, so the frame may outlive the caller's.
    return CanvasFrame([image](QRect device) { return image.copy(device); }, image.size(), ratio);
}

template <class Test>
int CanvasFrame::Count(QRect logical, Test test) const {
    // Rounds outward to whole device pixels; right() and bottom() are inclusive, hence +1 and -1.
    // At ratio 1.5, columns 3 to 5 become 4 to 8.
    const QRect device(QPoint(int(std::floor(logical.left() * ratio_)), int(std::floor(logical.top() * ratio_))),
                       QPoint(int(std::ceil((logical.right() + 1) * ratio_)) - 1,
                              int(std::ceil((logical.bottom() + 1) * ratio_)) - 1));
    const QRect inside = device.intersected(QRect(QPoint(0, 0), deviceSize_));
    // Must precede the read: QImage::copy takes a null rectangle as the whole image.
    if (inside.isEmpty()) return 0;
    const QImage pixels = source_(inside);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (test(pixels.pixel(x, y))) ++count;
    return count;
}

bool CanvasFrame::Ink(QPoint at, int radius) const { return Count(Around(at, radius), Drawn) > 0; }

bool CanvasFrame::Has(QPoint at, QColor colour, int radius) const {
    auto near = [&](QRgb p) {
        return std::abs(qRed(p) - colour.red()) <= 60 && std::abs(qGreen(p) - colour.green()) <= 60 &&
               std::abs(qBlue(p) - colour.blue()) <= 60;
    };
    return Count(Around(at, radius), near) > 0;
}

bool CanvasFrame::Grid(QPoint at, int radius) const { return Count(Around(at, radius), GridColour) > 0; }

// Counts device pixels, so the result grows with the ratio.
int CanvasFrame::InkIn(QRect area) const { return Count(area, Drawn); }
