// Printing the canvas picture.
#include "app/CanvasPrinter.h"

#include <QPainter>
#include <QPrinter>

namespace CanvasPrinter {

// Scales the image to the printer's resolution and draws it at the page's top left corner,
// returning false if the job can't begin or end.
bool Print(const QImage& image, QPrinter& printer) {
    if (image.isNull() || !printer.isValid()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // At 600 dots per inch and a pixel ratio of 2 this gives 600 / 96 / 2 = 3.125, so 1920 image
    // pixels take 6000 dots, or 10 inches.
    const double scale = printer.resolution() / 96.0 / image.devicePixelRatio();
    painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    return painter.end();
}

}  // namespace CanvasPrinter
