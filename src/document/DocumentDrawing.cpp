// Drawing the whole scene and picking any curve-like object.
#include "document/DocumentDrawing.h"

namespace DocumentQueries {

bool PickAnyCurve(const Position& cursor, const Position& rayBegin, const Position& rayEnd) {
    return FirstHit([&](const auto& element) { return element.Pick(cursor, rayBegin, rayEnd); });
}

}  // namespace DocumentQueries
