// The main window's canvas: the scene canvas whose mouse events go through CanvasInput, which reads
// the depth under the cursor from the canvas's framebuffer.
#pragma once

#include "scene/ui/SceneCanvas.h"
#include "window/CanvasInput.h"

#include <functional>

class MainCanvas : public SceneCanvas {
    Q_OBJECT

public:
    MainCanvas(CanvasInput& input, QWidget* parent = nullptr);

    // The depth value of the last frame at a device pixel (row counted from the bottom); 1 outside
    // the canvas.
    float DepthAt(int32_t x, int32_t y);

    // A double click in selection mode, with the press point of its first press.
    void SetDoubleClick(std::function<void()> handler) { doubleClick_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CanvasInput& input_;
    std::function<void()> doubleClick_;
};
