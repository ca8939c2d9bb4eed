// The canvas as drawn, looked at in the canvas's logical pixels: whether something is drawn near a
// place (the grid aside), and in which colour. Each question reads only the pixels it needs, from
// an image or from the canvas's framebuffer at the time it is asked.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

class CanvasFrame {
public:
    // The pixels of a rectangle of device pixels (y down) that lies inside the frame.
    using Source = std::function<QImage(QRect device)>;

    // The looks of selected objects: red outlines, blue points, half blue polygons on white.
    static inline const QColor kSelectedOutline{255, 0, 0}, kSelectedPoint{0, 0, 255}, kSelectedFace{128, 128, 255};

    CanvasFrame(Source source, QSize deviceSize, qreal ratio);
    // A picture of the canvas (a copy on the clipboard).
    static CanvasFrame Of(const QImage& image, qreal ratio);

    // Some pixel within radius of at is drawn: neither the white canvas nor the grid.
    bool Ink(QPoint at, int radius = 2) const;
    // Some pixel within radius of at is near this colour (each channel within 60).
    bool Has(QPoint at, QColor colour, int radius = 2) const;
    // Some pixel within radius of at is the grid's.
    bool Grid(QPoint at, int radius = 2) const;
    // The drawn pixels inside a logical rectangle.
    int InkIn(QRect area) const;

private:
    template <class Test>
    int Count(QRect logical, Test test) const;

    Source source_;
    QSize deviceSize_;
    qreal ratio_;
};
