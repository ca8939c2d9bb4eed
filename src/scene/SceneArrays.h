// The document's objects as the scene draws them: one layer per collection in the scene's drawing
// order (polygons, lines, circles, arcs, the kinds to come, points with their labels, then the snap
// marker), each holding vertex arrays by draw state. An update emits again only the objects whose
// Drawing changed, so a drag step costs what moved; a rebuild emits everything.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class SceneLayer;

class SceneArrays {
public:
    SceneArrays();
    ~SceneArrays();
    SceneArrays(const SceneArrays&) = delete;
    SceneArrays& operator=(const SceneArrays&) = delete;

    // Brings the arrays in step with the document. Reads every object's Drawing (cheap), emits the
    // objects whose Drawing changed and writes their vertices. An error of a drawing leaves the
    // arrays as they were and reaches the caller.
    void Update();
    // The same, emitting every object again.
    void Rebuild();

    // Every layer into the current GL context, each under its own pen, labels after their markers.
    void Draw() const;
    // Draws the scene's objects and the snap marker into the current GL context through arrays made
    // for this once: one pen per collection, the points' labels after all their markers.
    static void DrawAll();
    // The arrays alone under one pen, no labels: what the renderer is asked to draw.
    void DrawArrays() const;

    // Objects emitted by the last update or rebuild.
    size_t Emitted() const;

private:
    void Refresh(bool rebuild);

    std::vector<std::unique_ptr<SceneLayer>> layers_;
};
