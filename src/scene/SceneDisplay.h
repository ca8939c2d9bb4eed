// The scene display list of one GL context and the frames replayed from it. DrawScene compiles the
// whole scene (world rotation, grid, axes, figures, coordinate lines, ground plane, overlay) into
// one list; Display shows a frame from it and leaves the frame's matrices in Doc().canvas.
#pragma once

#include <GL/gl.h>

#include <cstdint>

class SceneDisplay {
public:
    SceneDisplay() = default;
    SceneDisplay(const SceneDisplay&) = delete;
    SceneDisplay& operator=(const SceneDisplay&) = delete;

    // Sets up the current context: white clear colour, dithering, depth test (GL_LEQUAL, clear
    // depth 1) and both fonts. Lists of another context are forgotten. False without a context.
    bool Initialize();

    // Tells the camera the canvas size (the viewport is the canvas, in device pixels) and keeps the
    // logical size for the overlay and the mouse.
    void Resize(int logicalWidth, int logicalHeight, double devicePixelRatio);

    // Rebuilds the scene list in the current context. An error of a drawing ends the list being
    // compiled, drops it and reaches the caller; the previous list stays. Textures first wanted
    // during the compilation are made after it and the list is compiled once more.
    void DrawScene();

    // One frame: light, shading, projection and camera, clear, the scene list; then the frame's
    // camera modelview, projection, viewport and world rotation go to Doc().canvas.
    void Display();

    GLuint SceneList() const { return sceneList_; }

private:
    // Compiles a new list and puts it in place of the old one; false when no list name was free.
    bool CompileList();
    void CompileScene();
    static void DrawOverlay();
    // Players, texts, notes and buttons, in this order.
    static void DrawOverlayObjects();
    static void DrawSelectionBand();
    static void DrawLegend();

    GLuint sceneList_ = 0;
};
