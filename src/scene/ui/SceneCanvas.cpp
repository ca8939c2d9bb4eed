// The canvas widget.
#include "scene/ui/SceneCanvas.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"
#include "scene/ui/PaintMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QSurfaceFormat>

#include <exception>
#include <utility>

SceneCanvas::SceneCanvas(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    format.setSamples(0);
    setFormat(format);
    setMouseTracking(true);
}

void SceneCanvas::initializeGL() {
    try {
        display_.Initialize();
    } catch (const std::exception&) {
        // The canvas stays empty; the next paint tries again.
    }
    stale_ = true;  // a new context has no lists yet
}

void SceneCanvas::resizeGL(int width, int height) {
    try {
        display_.Resize(width, height, devicePixelRatioF());
    } catch (const std::exception&) {
    }
}

void SceneCanvas::paintGL() {
    PaintMessages messages;
    if (stale_) Compile();
    try {
        display_.Display();
    } catch (const std::exception&) {
    }
    messages.ShowAfterPaint(this);
}

void SceneCanvas::Redraw() {
    try {
        SceneDisplay::Prepare();
    } catch (const std::exception&) {
    }
    stale_ = true;
    update();
}

void SceneCanvas::Compile() {
    stale_ = false;
    try {
        drawFailure_.Run([this] { display_.DrawPrepared(); });
    } catch (const std::exception&) {
        // The last good scene stays; the next redraw tries again.
    }
}

namespace {

// Paints the widget and shows the frame before returning: the window's update request is delivered
// at once, with what else waited for it, as one frame. (A repaint would not do: Qt defers one that
// comes within a screen refresh of the window's last frame, and a frame shown by it leaves the request
// already posted to show another.)
void PaintAtOnce(QWidget& widget) {
    widget.update();
    QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
}

}  // namespace

void SceneCanvas::PaintWindowAsShown() {
    if (!isVisible() || !isValid()) return;
    const bool stale = std::exchange(stale_, false);
    PaintAtOnce(*window());
    stale_ = stale;
}

void SceneCanvas::ShowNow() {
    if (isVisible() && isValid() && stale_) PaintAtOnce(*this);
}

void SceneCanvas::mousePressEvent(QMouseEvent* event) { previous_ = event->position().toPoint(); }

void SceneCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) ApplyViewDrag(position);
    previous_ = position;
}

void SceneCanvas::ApplyViewDrag(QPoint position) {
    if (drag_ == ViewDrag::None || width() <= 0 || height() <= 0) return;
    auto& view = *Doc().sceneView;
    try {
        switch (drag_) {
            case ViewDrag::Zoom: view.ZoomByDrag(previous_.y(), position.y(), height()); break;
            case ViewDrag::Move:
                view.MoveByDrag(previous_.x(), previous_.y(), position.x(), position.y(), width(), height());
                break;
            case ViewDrag::Rotate:
                view.TurnByDrag(previous_.x(), previous_.y(), position.x(), position.y(), width(), height());
                break;
            case ViewDrag::None: break;
        }
    } catch (const std::exception&) {
    }
    Redraw();
}
