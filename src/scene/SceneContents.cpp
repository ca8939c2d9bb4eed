// The scene container's bounding box over its graphs.
#include "scene/SceneContents.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

#include <algorithm>

BoundingBox SceneContents::GetBox(int32_t step) const {
    BoundingBox box{9999999, -9999999, 9999999, -9999999, 9999999, -9999999};
    auto& view = *Doc().sceneView;
    view.gScaleX = view.gScaleY = view.gScaleZ = 1.0f;
    const long count = Graphs.count();
    for (long i = 1; i <= count; ++i) {
        const auto graph = Graphs.Item(i);
        const BoundingBox b = graph->Animation() ? graph->GetBox(step) : graph->GetBox();
        box.MinX = std::min(box.MinX, b.MinX);
        box.MaxX = std::max(box.MaxX, b.MaxX);
        box.MinY = std::min(box.MinY, b.MinY);
        box.MaxY = std::max(box.MaxY, b.MaxY);
        box.MinZ = std::min(box.MinZ, b.MinZ);
        box.MaxZ = std::max(box.MaxZ, b.MaxZ);
    }
    return box;
}

void SceneContents::ClearGraphs() {
    for (long i = Graphs.count(); i >= 1; --i) Graphs.Remove(i);
}
