// The canvas widget: a compatibility-profile OpenGL widget whose context holds the fonts and the
// scene list. GL runs only in paintGL, in the canvas's own context: Redraw computes what the scene
// shows and schedules a paint, which compiles the scene again before it shows the frame. Mouse
// positions are logical pixels; a move with the left button held applies the view drag.
#pragma once

#include "scene/DrawFailureNotice.h"
#include "scene/SceneDisplay.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>

class SceneCanvas : public QOpenGLWidget {
    Q_OBJECT

public:
    enum class ViewDrag { None, Move, Zoom, Rotate };

    explicit SceneCanvas(QWidget* parent = nullptr);

    // Computes what the scene shows (notes, curve analyses; this may ask the user) and schedules a
    // paint that compiles the scene anew. Calls no GL. When a drawing fails the last good scene
    // stays on screen.
    void Redraw();

    // Paints the whole window at once with the scene shown last (a Redraw's scene waits for the next
    // paint), so that the place of a window that closed is painted over before long work goes on.
    void PaintWindowAsShown();
    // Compiles the scene a Redraw asked for and shows it at once, without waiting for events (the
    // paint it scheduled then finds nothing to do): the end of a long command, under its wait cursor.
    void ShowNow();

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
    // The scene compiled in the current context from what the last Redraw prepared.
    void Compile();

    SceneDisplay display_;
    DrawFailureNotice drawFailure_;  // a scene that runs out of memory is told once
    bool stale_ = true;  // the next paint compiles the scene first
    ViewDrag drag_ = ViewDrag::None;
    QPoint previous_;
};
