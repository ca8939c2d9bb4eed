// The canvas widget: a compatibility-profile OpenGL widget whose context holds the fonts and the
// scene list. paintGL only replays the list; Redraw rebuilds it with the context made current.
// Mouse positions are logical pixels; a move with the left button held applies the view drag.
#pragma once

#include "scene/SceneDisplay.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>

class SceneCanvas : public QOpenGLWidget {
    Q_OBJECT

public:
    enum class ViewDrag { None, Move, Zoom, Rotate };

    explicit SceneCanvas(QWidget* parent = nullptr);

    // Rebuilds the scene list and schedules a frame; false when a drawing failed (the last good
    // list stays on screen).
    bool Redraw();

    // What a move with the left button held does to the view.
    void SetViewDrag(ViewDrag drag) { drag_ = drag; }
    ViewDrag CurrentViewDrag() const { return drag_; }

    // The canvas as shown, in device pixels.
    QImage CaptureClient() { return grabFramebuffer(); }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ApplyViewDrag(QPoint position);

    SceneDisplay display_;
    ViewDrag drag_ = ViewDrag::None;
    QPoint previous_;
};
