// What the scene container asks of a graph it holds: its bounding box and the fields its legend
// entry is made from. Function curves implement it.
#pragma once

#include "common/BoundingBox.h"

#include <cstdint>
#include <string>

class SceneGraph {
public:
    virtual ~SceneGraph() = default;

    virtual std::string ID() const = 0;
    virtual bool Animation() const = 0;
    // The box at an animation step, or as drawn now.
    virtual BoundingBox GetBox(int32_t step) const = 0;
    virtual BoundingBox GetBox() const = 0;

    // Legend fields.
    virtual int32_t GraphType() const = 0;
    virtual std::string ExpressX() const = 0;
    virtual std::string ExpressY() const = 0;
    virtual int32_t FunForm() const = 0;
    virtual int32_t CoordType() const = 0;
    virtual int32_t LineColor() const = 0;
};
