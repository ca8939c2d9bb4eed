// The scene of one GL context and the frames shown from it: an opening list (world rotation, grid,
// axes), the document's objects in vertex arrays (scene/SceneArrays), and a closing list
// (coordinate lines, ground plane, overlay). Display shows a frame from them and leaves the frame's
// matrices in Doc().canvas.
#pragma once

#include "scene/SceneArrays.h"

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

    // What the document computes for its drawing, before the scene is read: the notes' values and
    // the curves' analyses. Calls no GL and may ask the user (a failing note tells its message), so
    // it runs outside any paint; the canvas runs it in its Redraw.
    static void Prepare();

    // Prepare, then the scene brought in step with the document in the current context: both lists
    // compiled again, and in the arrays only the objects whose drawing changed emitted again. An
    // error of a drawing ends the list being compiled, drops the new lists and reaches the caller;
    // the previous lists and arrays stay. Textures first wanted during the compilation are made after
    // it and the lists are compiled once more.
    void DrawScene();
    // The same with every object emitted again.
    void RebuildScene();
    // DrawScene without Prepare: what a paint runs, on what the last Prepare left.
    void DrawPrepared();

    // One frame: light, shading, projection and camera, clear, the opening list, the arrays, the
    // closing list; then the frame's camera modelview, projection, viewport and world rotation go
    // to Doc().canvas.
    void Display();

    // The opening list (0 before the first scene).
    GLuint SceneList() const { return openingList_; }
    const SceneArrays& Arrays() const { return arrays_; }

private:
    static void KeepLargeBlocks();
    void Build(bool rebuild);
    // Compiles both lists anew and prepares the arrays; the lists are put in place only when all of
    // it succeeded. False when no list names were free.
    bool Compile(bool rebuild);
    static void CompileOpening();
    static void CompileClosing();
    static void DrawOverlay();
    // Players, texts, notes and buttons, in this order.
    static void DrawOverlayObjects();
    static void DrawSelectionBand();
    static void DrawLegend();

    GLuint openingList_ = 0;
    GLuint closingList_ = 0;
    SceneArrays arrays_;
};
