// An object's record written without the hover mark, as a reading gives it back.
#pragma once

#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <cstdint>
#include <string>

namespace HoverFreeRecord {

// The look of a hovered object unhovered and unselected: a point's own look for the kinds that have
// one, else the look of constructed points; every other kind its own look.
inline int32_t RestingLook(const Position& point) {
    return PointKind::HasOwnLook(point.ptype) ? DrawMode::Own : DrawMode::Constructed;
}
template <class Object>
int32_t RestingLook(const Object&) {
    return DrawMode::Own;
}

// The object's Save record. One drawn hovered is written in its resting look, unselected: a reading
// takes the hover off what it reads and selects only what is written drawn selected, so the record
// reads back to itself. The object is drawn hovered again after; nothing is marked changed, since no
// record depends on the hover (selecting a hovered object changes no record either). Only the object
// itself is looked at: a record names other objects by ID, never by their looks.
template <class Object>
std::string Of(Object& object) {
    if constexpr (requires { object.DrawMode; }) {
        if (object.DrawMode == DrawMode::Hover) {
            struct Rehover {
                int32_t& mode;
                ~Rehover() { mode = DrawMode::Hover; }
            } rehover{object.DrawMode};
            object.DrawMode = RestingLook(object);
            return object.Save();
        }
    }
    return object.Save();
}

}  // namespace HoverFreeRecord
