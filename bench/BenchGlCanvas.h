// One GUI application and one compatibility-profile GL context bound to an 800 x 600 framebuffer,
// shared by every benchmark that draws (there may be only one application per process).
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

    // Times rebuilding the scene list of the current document.
    void TimeRebuild(benchmark::State& state);
    // Times showing one frame from the list built once, after the renderer has compiled its state.
    void TimeDisplay(benchmark::State& state);
};
