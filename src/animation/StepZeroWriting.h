// Writing the document as it reads at its animations' step 0 without moving it.
#pragma once

#include "animation/KeptValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// While one is alive, every translation, rotation and scaling stands at step 0 with what is built on
// its points recomputed, every parameter at its minimum with every note, curve and graph computed
// again and what is built on them, a point on a path where it started (then placed for step 0) and
// coloured objects in their start colour. Restore puts every point, line, circle, arc, polygon,
// intersecting line, note, function curve, function graph, sector, ribbon, sphere, surface of
// rotation and extruded surface back exactly as it was (the notes' values, the outlines, grids and
// samples the step-0 re-derivation computed again go with them), every animation at its step (a
// parameter with its value and caption) and every locus's start,
// and marks what moved for the next snapshot.
// Nothing is done when no animation stands off step 0 and every point on a curve stands at its start.
// Write records inside its lifetime, then call Restore; never push, draw or tick there.
// Memory that runs out never leaves the document at step 0: the constructor puts back what it moved
// before it throws, and the destructor of one not restored (a write that threw) puts every value
// back without allocating and marks every object changed, so that the next push places and writes
// them all again.
class StepZeroWriting {
public:
    // What is put at step 0: every animation, or only those standing off it, which leaves the points
    // of the animations standing at step 0 where they stand (an edit made there is the user's).
    enum class Scope { Everything, OffStepZero };

    explicit StepZeroWriting(Scope scope = Scope::Everything);
    ~StepZeroWriting();
    StepZeroWriting(const StepZeroWriting&) = delete;
    StepZeroWriting& operator=(const StepZeroWriting&) = delete;

    // Puts everything back as it was before the constructor; once, after the writing. Memory that
    // runs out while what moved is marked marks every object instead.
    void Restore();

    // Whether some translation, rotation or scaling has a collected point away from its start or a
    // step other than 0, a parameter stands off its minimum, or a point on a path or a colouring
    // stands off its step 0; in the scope OffStepZero, whether some animation has a step other than 0
    // or a parameter stands off its minimum.
    static bool Needed(Scope scope = Scope::Everything);

private:
    void KeepEverything();
    void ApplyStepZero(Scope scope);
    // Moves every kept value back; allocates nothing and cannot fail.
    void PutBack() noexcept;
    void MarkMoved();

    bool active_ = false;  // step 0 applied and not yet put back
    // Every object's value and every locus's start; made only when step 0 is applied, as most writes
    // (every undo push) need none.
    std::optional<KeptValues> kept_;
    // Every animation's step, where it left a point on a path and a parameter's value and caption,
    // in the order of the players; put back only where step 0 was applied (what the writer did to the
    // others, a new start taken, is the writer's).
    struct KeptStep {
        int16_t step;
        std::array<float, 3> left;
        float value;
        std::string note;
        bool applied = false;
    };
    std::vector<KeptStep> steps_;
};
