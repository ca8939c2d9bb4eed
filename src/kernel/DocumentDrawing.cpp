// Drawing the whole scene and picking any curve-like object.
#include "kernel/DocumentDrawing.h"

#include "figures/OutlinePen.h"

namespace modInterDraw {

namespace {

template <class Collection>
void DrawRun(Collection& collection) {
    for (const auto& element : collection) element->Draw();
}

// One pen for the collection, so that the renderer joins the figures drawn alike.
template <class Collection>
void DrawOutlineRun(Collection& collection) {
    if (collection.count() == 0) return;
    OutlinePen pen;
    for (const auto& element : collection) element->Draw(pen);
}

void DrawRun(CLines& lines) { DrawOutlineRun(lines); }
void DrawRun(CCircles& circles) { DrawOutlineRun(circles); }
void DrawRun(CArcs& arcs) { DrawOutlineRun(arcs); }

// Labels are bitmaps: drawn one after another, the renderer gathers them instead of switching to
// text and back for every point.
void DrawRun(CPoints& points) {
    if (points.count() == 0) return;
    {
        OutlinePen pen;
        for (const auto& point : points) point->DrawMarker(pen);
    }
    for (const auto& point : points) point->DrawOwnLabel();
}

}  // namespace

void DrawAll() {
    WalkSceneRuns([](auto& collection) { DrawRun(collection); }, [](const Position& snap) { snap.Draw(); });
}

bool PickAnyCurve(const Position& cursor, const Position& rayBegin, const Position& rayEnd) {
    return FirstHit([&](const auto& element) { return element.Pick(cursor, rayBegin, rayEnd); });
}

}  // namespace modInterDraw
