// The Measurement menu's commands: each turns the selection into one note that names the measured
// objects by ID, at the overlay cursor, which then moves 5 down; one undo snapshot per note made.
#pragma once

#include "annotations/NoteKind.h"

#include <cstdint>
#include <memory>
#include <string>

class CNote;

namespace MeasurementCommands {

// Distance: two points, else a point and a line, else a point and a polygon.
bool Distance();
// Angle: three points (the second the vertex), else two lines, two polygons, a line and a polygon.
bool Angle();
// Length, Slope (a line), Radius, Circum, Area (a circle), Radius Angle, Arc Length (an arc),
// Coordinate, X, Y, Z (a point): the first selected object of the kind's set.
bool SingleObject(NoteKind kind);

// Whether a variable of the document (a parameter or a note an expression may name) has the name,
// without case.
bool VariableTaken(const std::string& name);

// Adds a note at the overlay cursor, lowered first in steps of 5 past the notes there, with the next
// ID and the next "VARnn" name no variable has (or the name given, the counter still moving on by
// one), lowers the cursor by 5 and returns the note, the computed notes kept last; no snapshot.
// Throws, changing nothing, when the ID is taken.
std::shared_ptr<CNote> AddNote(NoteKind kind, const std::string& para1, const std::string& para2,
                               const std::string& para3, const std::string& name = {});

}  // namespace MeasurementCommands
