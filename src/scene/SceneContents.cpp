// The scene container's bounding box over its graphs.
#include "scene/SceneContents.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

BoundingBox SceneContents::GetBox(int32_t step) const {
    BoundingBox box{9999999, -9999999, 9999999, -9999999, 9999999, -9999999};
    auto& view = *Doc().sceneView;
    // The scales are set before the loop, so a graph that reads them while giving its box sees 1.
    // They are not put back afterwards.
    view.gScaleX = view.gScaleY = view.gScaleZ = 1.0f;
    const long count = Graphs.count();
    for (long i = 1; i <= count; ++i) {
        const auto graph = Graphs.Item(i);
        box.Widen(graph->Animation() ? graph->GetBox(step) : graph->GetBox());
    }
    return box;
}

void SceneContents::ClearGraphs() {
    // Items are numbered from 1; going from the last down means a removal never shifts an item
    // still to be visited.
    for (long i = Graphs.count(); i >= 1; --i) Graphs.Remove(i);
}
