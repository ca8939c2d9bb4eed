// Writing the document as it reads at its animations' step 0 without moving it.
#pragma once

#include "animation/CLocus.h"
#include "derived/CIntersectionLine.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <vector>

// While one is alive, every translation, rotation and scaling stands at step 0 with what is built on
// its points recomputed, a point on a path where it started (then placed for step 0) and coloured
// objects in their start colour; when it goes, every point, line, circle, arc, polygon and
// intersecting line is put back exactly as it was, and every animation at its step. Nothing is done
// when no animation stands off step 0.
// Write records inside its lifetime; never push, draw or tick there. A parameter needs none of
// this: its record writes its minimum and the caption showing it by itself.
class StepZeroWriting {
public:
    StepZeroWriting();
    ~StepZeroWriting();
    StepZeroWriting(const StepZeroWriting&) = delete;
    StepZeroWriting& operator=(const StepZeroWriting&) = delete;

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
    // What step 0 records into a locus: its last step and slot 0.
    struct KeptLocus {
        std::shared_ptr<CLocus> object;
        int32_t ptNum;
        std::shared_ptr<Position> slot0;  // a copy; null when the slot was empty
    };

    void KeepEverything();
    void KeepPosition(const std::shared_ptr<Position>& p);
    void ApplyStepZero();

    bool active_ = false;
    std::vector<KeptPosition> positions_;
    std::vector<Kept<CLine>> lines_;
    std::vector<Kept<CCircle>> circles_;
    std::vector<Kept<CArc>> arcs_;
    std::vector<Kept<CRegion>> regions_;
    std::vector<Kept<CIntersectionLine>> intersectionLines_;  // re-cut by the steps to 0
    std::vector<KeptLocus> loci_;
    std::vector<int16_t> steps_;  // every animation's step, in the order of the players
};
