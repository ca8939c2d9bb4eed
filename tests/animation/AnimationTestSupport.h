// Documents for the player tests: free points as the reader adds them.
#pragma once

#include "document/DocumentContainer.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <memory>
#include <string>

namespace AnimationTest {

// A free point at z = 0, its draw mode and the document's ID counter left as they are.
inline std::shared_ptr<Position> AddFreePoint(const std::string& id, float x, float y) {
    return Doc().gPoints.Add(id, x, y, 0, PointKind::Free, "", "", 0, id);
}

}  // namespace AnimationTest
