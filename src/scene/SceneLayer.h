// One collection's part of the scene's arrays, in the order the scene draws them. An update first
// prepares every layer (reading the document, emitting what changed; an error leaves the layers as
// they were), then commits them all.
#pragma once

#include <cstddef>

class SceneLayer {
public:
    virtual ~SceneLayer() = default;

    // Takes what the last Prepare made.
    virtual void Commit() = 0;
    // Draws the layer into the current GL context (under its own pen), then its labels if any.
    virtual void Draw() const = 0;
    // Draws the arrays alone, under the pen given.
    virtual void DrawArrays(class OutlinePen& pen) const = 0;
    // Objects emitted again by the last Prepare.
    virtual size_t Emitted() const = 0;
};
