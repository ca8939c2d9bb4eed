// One GUI application and one compatibility-profile GL context bound to an 800 x 600 framebuffer,
// shared by every benchmark that draws (there may be only one application per process). Beside each
// figure a drawing benchmark reports the renderer's floor (the scene's arrays drawn alone) and the
// machine's load.
#pragma once

#include "scene/SceneDisplay.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <benchmark/benchmark.h>

#include <memory>

struct BenchGlCanvas {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    int argc = 1;
    char name[6] = "bench";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;  // null when no context could be made
    SceneDisplay display;

    BenchGlCanvas();

    // The one canvas of the process, made on first use.
    static BenchGlCanvas& Get();
    // The canvas for a benchmark that draws; null, with the benchmark skipped, without a GL context.
    static BenchGlCanvas* For(benchmark::State& state);

    // Times rebuilding the scene of the current document: both lists and every object emitted again.
    void TimeRebuild(benchmark::State& state);
    // Times showing one frame from the scene built once, after the renderer has compiled its state.
    void TimeDisplay(benchmark::State& state);

    // Milliseconds of the renderer's floor: a frame of the scene's prebuilt arrays alone, under the
    // frame's projection, camera and world rotation, cleared and finished; the median of a few.
    double FloorMilliseconds();
    // Reports the floor ("floor_ms") and the load average of the last minute ("load").
    void ReportFloor(benchmark::State& state);
    static void ReportLoad(benchmark::State& state);
};
