// Re-making a circle turned about a line from its source, axis and angle.
#include "figures/RotatedCircleImage.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CCircle.h"
#include "figures/CircleKind.h"

namespace RotatedCircleImage {

namespace {
constexpr int32_t kRotation = 2;
}

bool Is(const CCircle& circle) {
    // Searching backwards from index 0 can match only at the very start, so this is a prefix test:
    // "LN0003" passes and "XLN" does not.
    return circle.CType == CircleKind::Spatial && circle.TransType == kRotation && circle.LKID2.rfind("LN", 0) == 0;
}

bool Follow(CCircle& image) {
    // All three points are written through at the end, so they must exist before anything else is
    // tried.
    if (!Is(image) || !image.PCircleR || !image.StoredPCenter() || !image.HasPCircleR3()) return false;
    const auto source = DocumentQueries::ElementWithID(Doc().gCircles, image.LKID);
    if (!source || source->CType == CircleKind::Spatial) return false;
    std::shared_ptr<CCircle> made;
    try {
        // Only a VbError becomes false; any other exception goes on to the caller. The image is
        // still untouched at this point.
        made = source->RotL3D0(image.LKID2, image.Para1);
    } catch (const VbError&) {
        return false;
    }
    if (!made || made->CType != CircleKind::Spatial || !made->PCircleR || !made->StoredPCenter() ||
        !made->HasPCircleR3())
        return false;
    Doc().changed.Mark(&image);
    // Coordinates are copied into the existing points instead of replacing the pointers, so
    // whoever shares those points sees the new place.
    image.PCircleR->CopyCoordinatesFrom(*made->PCircleR);
    image.StoredPCenter()->CopyCoordinatesFrom(*made->StoredPCenter());
    image.PCircleR3()->CopyCoordinatesFrom(*made->PCircleR3());
    image.SetR(made->R());
    return true;
}

}  // namespace RotatedCircleImage
