// Resetting the hover draw mode.
#include "document/HoverReset.h"

#include "document/HoverWalk.h"

namespace DocumentQueries {

namespace {

// The mode is changed through Doc().changed, not assigned directly as HoverFreeWriting does. The
// int32_t around Selected gives both arms of the choice one type.
void Rest(const auto& object, bool selected, int32_t resting) {
    Doc().changed.Set(object, object->DrawMode, selected ? int32_t{DrawMode::Selected} : resting);
}

}  // namespace

void ClearHover(const void* kept) {
    ForEachHovered([kept](const auto& object, bool selected, int32_t resting) {
        // Compares addresses, so kept must point at the object itself; the default null matches
        // none.
        if (static_cast<const void*>(&*object) != kept) Rest(object, selected, resting);
    });
}

void ClearPolygonHover() {
    ForEachHoveredIn(Doc().gRegions, IsSelRegion,
                     [](const auto& object, bool selected, int32_t resting) { Rest(object, selected, resting); });
}

}  // namespace DocumentQueries
