// Slot 0 of a locus, which its record does not hold: where the traced point stands at step 0. The
// document text stands at step 0, so a locus written with a trace and read back takes slot 0 from
// its point, and so does one whose trace is written to a snapshot, so that undo, redo and paste draw
// what was drawn before. A player whose step 0 leaves a point on a path where the step before left
// it (a circle or a line places none at step 0) records at step 0 what that step recorded, so its
// loci take slot 0 from that step's slot, never from the place the point had before the run.
#pragma once

class LocusStart {
public:
    // Records slot 0 of every locus from index after + 1 on that traces (a slot after 0 recorded)
    // and is not frozen, at its point's place at step 0, or from the slot of the step before as said
    // above (unrecorded when the point or that slot is gone); with onlyMissing, only where slot 0 is
    // not recorded yet.
    static void FromStepZero(long after = 0, bool onlyMissing = false);
};
