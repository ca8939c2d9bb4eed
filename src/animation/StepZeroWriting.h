// Writing the document as it reads at its animations' step 0 without moving it.
#pragma once

#include "animation/CLocus.h"
#include "annotations/CNote.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRotationSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// While one is alive, every translation, rotation and scaling stands at step 0 with what is built on
// its points recomputed, a point on a path where it started (then placed for step 0) and coloured
// objects in their start colour. Restore puts every point, line, circle, arc, polygon, intersecting
// line, note, function curve, function graph, sector, ribbon, sphere, surface of rotation and extruded
// surface back exactly as it was (the notes' values, the outlines, grids and samples the step-0
// re-derivation computed again go with them), every animation at its step and every locus's start,
// and marks what moved for the next snapshot.
// Nothing is done when no animation stands off step 0.
// Write records inside its lifetime, then call Restore; never push, draw or tick there. A parameter
// needs none of this: its record writes its minimum and the caption showing it by itself.
// Memory that runs out never leaves the document at step 0: the constructor puts back what it moved
// before it throws, and the destructor of one not restored (a write that threw) puts every value
// back without allocating and marks every object changed, so that the next push places and writes
// them all again.
class StepZeroWriting {
public:
    StepZeroWriting();
    ~StepZeroWriting();
    StepZeroWriting(const StepZeroWriting&) = delete;
    StepZeroWriting& operator=(const StepZeroWriting&) = delete;

    // Puts everything back as it was before the constructor; once, after the writing. Memory that
    // runs out while what moved is marked marks every object instead.
    void Restore();

    // Whether some translation, rotation or scaling has a collected point away from its start or a
    // step other than 0, or a point on a path or a colouring stands off its step 0.
    static bool Needed();

private:
    template <class Figure>
    struct Kept {
        std::shared_ptr<Figure> object;
        Figure value;
    };
    struct KeptPosition {
        std::shared_ptr<Position> object;
        Position value;
    };
    // What step 0 records into a locus: its last step and slot 0, put back without allocating.
    struct KeptLocus {
        std::shared_ptr<CLocus> object;
        int32_t ptNum;
        std::shared_ptr<Position> slot0;  // the slot's own point; null when the slot was empty
        float x, y, z;                    // where it stood
    };

    void KeepEverything();
    void KeepPosition(const std::shared_ptr<Position>& p);
    void ApplyStepZero();
    // Moves every kept value back; allocates nothing and cannot fail.
    void PutBack() noexcept;
    void MarkMoved();

    bool active_ = false;  // step 0 applied and not yet put back
    std::vector<KeptPosition> positions_;
    std::vector<Kept<CLine>> lines_;
    std::vector<Kept<CCircle>> circles_;
    std::vector<Kept<CArc>> arcs_;
    std::vector<Kept<CRegion>> regions_;
    std::vector<Kept<CIntersectionLine>> intersectionLines_;  // re-cut by the steps to 0
    // Computed again where the dependency order places them by the steps to 0.
    std::vector<Kept<CNote>> notes_;
    std::vector<Kept<CFunCurve>> curves_;
    std::vector<Kept<CSurface>> surfaces_;
    // Their outlines' own points are kept with the positions: a polygon's are moved in place.
    std::vector<Kept<CSectorSurface>> sectors_;
    std::vector<Kept<CRibbonSurface>> ribbons_;
    std::vector<Kept<CSphere>> spheres_;
    std::vector<Kept<CRotationSurface>> rotationSurfaces_;  // swept from curves sampled again
    std::vector<Kept<CExtrudedSurface>> extrudedSurfaces_;
    std::vector<KeptLocus> loci_;
    // Every animation's step and where it left a point on a path, in the order of the players.
    struct KeptStep {
        int16_t step;
        std::array<float, 3> left;
    };
    std::vector<KeptStep> steps_;
};
