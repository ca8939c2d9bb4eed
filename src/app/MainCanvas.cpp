// Canvas mouse events into CanvasInput.
#include "app/MainCanvas.h"

#include "document/DocumentContainer.h"
#include "document/ToolMode.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Passes the canvas's mouse events on to CanvasInput as button codes and positions. The
// constructor gives the input callbacks for reading depth and redrawing that hold this canvas, so
// the input must not use them once the canvas is gone. Mouse positions are in widget coordinates,
// while DepthAt takes device pixels. The handlers catch standard exceptions because Qt does not
// support throwing through its event loop.
constexpr int kMostClickSlop = 4;

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return CanvasInput::Left;
        case Qt::RightButton: return CanvasInput::Right;
        case Qt::MiddleButton: return CanvasInput::Middle;
        default: return 0;
    }
}

// A move can come with several buttons held, so the codes are joined: left and right together give
// Left | Right. A press or release names one button.
int ButtonsCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= CanvasInput::Left;
    if (buttons & Qt::RightButton) code |= CanvasInput::Right;
    if (buttons & Qt::MiddleButton) code |= CanvasInput::Middle;
    return code;
}

}  // namespace

MainCanvas::MainCanvas(CanvasInput& input, QWidget* parent) : SceneCanvas(parent), input_(input) {
    input_.SetDepthReader([this](int32_t x, int32_t y) { return DepthAt(x, y); });
    input_.SetRedraw([this] { Redraw(); });
    // The platform's drag distance, at most a few pixels, so that a point can still be nudged.
    input_.SetClickSlop(float(std::min(QApplication::startDragDistance(), kMostClickSlop)));
}

float MainCanvas::DepthAt(int32_t x, int32_t y) {
    const double ratio = devicePixelRatioF();
    // The limits are in device pixels: 800 wide at a ratio of 1.5 allows x from 0 to 1199. Without
    // a GL context there is nothing to read, and the answer is 1 too.
    if (!context() || x < 0 || y < 0 || x >= std::lrint(width() * ratio) || y >= std::lrint(height() * ratio)) return 1;
    makeCurrent();
    float depth = 1;
    context()->functions()->glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    doneCurrent();
    return depth;
}

void MainCanvas::mousePressEvent(QMouseEvent* event) {
    try {
        const QPointF p = event->position();
        input_.Press(ButtonCode(event->button()), float(p.x()), float(p.y()));
    } catch (const std::exception&) {
    }
}

void MainCanvas::mouseMoveEvent(QMouseEvent* event) {
    try {
        const QPointF p = event->position();
        input_.Move(ButtonsCode(event->buttons()), float(p.x()), float(p.y()));
    } catch (const std::exception&) {
    }
}

void MainCanvas::mouseReleaseEvent(QMouseEvent* event) {
    try {
        const QPointF p = event->position();
        input_.Release(ButtonCode(event->button()), float(p.x()), float(p.y()));
    } catch (const std::exception&) {
    }
}

void MainCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    try {
        // Qt sends the second press of a double click here instead of to mousePressEvent. It is
        // not passed to the input, so the point of the first press stays in place for the handler.
        if (event->button() == Qt::LeftButton && Doc().gCommandType == ToolMode::Selection && doubleClick_) doubleClick_();
    } catch (const std::exception&) {
    }
}
