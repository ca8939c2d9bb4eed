// Printing the canvas: one page with the canvas picture at its top left corner, one canvas pixel
// printed as 1/96 inch.
#pragma once

#include <QImage>

class QPrinter;

namespace CanvasPrinter {

// Paints the picture on the printer's page and ends the job; false when nothing could be printed.
bool Print(const QImage& image, QPrinter& printer);

}  // namespace CanvasPrinter
