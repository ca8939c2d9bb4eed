// Deriving again everything built on other objects after a change of the document, in dependency
// order: points lying on curves and figures, constructions, images, intersection and tangent
// points (these passes again until no point moves), then sectors, ribbons, spheres, swept surfaces
// and intersecting lines. Every push of an undo snapshot runs it before writing, so no command calls
// a rebuild of its own.
#pragma once

#include <functional>

class ChangeRebuild {
public:
    static void Run();
    // The surfaces built on other objects, in order: sectors, ribbons, spheres, swept surfaces,
    // intersecting lines.
    static void DerivedSurfaces();
    // Runs the passes again until no document point moves, at most once per point: a construction
    // may stand on one that a later pass places, and no chain of them is longer.
    static void UntilSettled(const std::function<void()>& passes);
};
