// The stored kinds of a note (its NoteType): what it measures or computes.
#pragma once

#include <cstdint>

enum NoteKind : int32_t {
    kComputedNote = 0,
    kDistanceNote = 1,
    kLengthNote = 2,
    kSlopeNote = 3,
    kAngleNote = 4,
    kRadiusNote = 5,
    kCircumferenceNote = 6,
    kArcAngleNote = 7,
    kAreaNote = 8,
    kArcLengthNote = 10,
    kCoordinatesNote = 11,
    kCoordinateXNote = 12,
    kCoordinateYNote = 13,
    kCoordinateZNote = 14,
};
