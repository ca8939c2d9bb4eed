// The Measurement menu's commands.
#include "annotations/MeasurementCommands.h"

#include "common/AppTitle.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentVariables.h"
#include "document/OverlayPlacement.h"

#include <cstdio>

namespace MeasurementCommands {

namespace {

// Turns the current selection into notes. Each command picks operand IDs from the selected sets
// and hands them to Make, which adds the note and then pushes one undo snapshot; a selection that
// does not fit ends in Prompt, which shows a message and gives false. AddNote does the shared
// work: it takes an ID, settles the variable name, places the note at the overlay cursor and moves
// the cursor on. Callers that use it directly push their own snapshot.
constexpr int16_t kMeasurementDecimals = 2;
constexpr float kNoteStep = 5;

bool Prompt(const char* text) {
    Ui().MsgBox(text, UserInterface::OkOnly, AppTitle::kText);
    return false;
}

bool Make(NoteKind kind, const std::string& p1, const std::string& p2 = {}, const std::string& p3 = {}) {
    AddNote(kind, p1, p2, p3);
    DocumentIO::PushUndo();
    return true;
}

struct SingleRule {
    NoteKind kind;
    const char* prompt;
};

// SingleObject accepts only the kinds listed here. A kind added to the table also needs a case in
// FirstMeasured unless it measures a point, which is the default there.
constexpr SingleRule kSingleRules[] = {
    {kLengthNote, "Please select at least 1 segment. "},     {kSlopeNote, "Please select at least 1 segment. "},
    {kRadiusNote, "Please select at least 1 circle. "},      {kCircumferenceNote, "Please select at least 1 circle. "},
    {kArcAngleNote, "Please select at least 1 arc. "},       {kAreaNote, "Please select at least one circle. "},
    {kArcLengthNote, "Please select at least 1 arc. "},      {kCoordinatesNote, "Please select 1 point first. "},
    {kCoordinateXNote, "Please select a point first. "},     {kCoordinateYNote, "Please select a point first. "},
    {kCoordinateZNote, "Please select a point first. "},
};

// The ID of the first object of the set the kind measures, or empty.
std::string FirstMeasured(NoteKind kind) {
    const DocumentContainer& d = Doc();
    // Items count from 1. An empty set gives an empty ID, which SingleObject answers with the
    // rule's prompt.
    const auto first = [](const auto& set) { return set.count() > 0 ? set.Item(1)->ID : std::string(); };
    switch (kind) {
        case kLengthNote:
        case kSlopeNote: return first(d.gSelLines);
        case kRadiusNote:
        case kCircumferenceNote:
        case kAreaNote: return first(d.gSelCircles);
        case kArcAngleNote:
        case kArcLengthNote: return first(d.gSelArcs);
        default: return first(d.gSelPoints);
    }
}

}  // namespace

bool VariableTaken(const std::string& name) { return DocumentQueries::VariableTaken(name); }

// An empty name asks for a generated variable. A given name is used as it stands, so the caller
// must have checked it with VariableTaken.
std::shared_ptr<CNote> AddNote(NoteKind kind, const std::string& para1, const std::string& para2,
                               const std::string& para3, const std::string& name) {
    DocumentContainer& d = Doc();
    const std::string id = d.NextID("NT");
    // Tested before TakeNextID and before the counter moves, so a throw here adds no note and uses
    // up no number.
    if (d.gNotes.Contains(id) || d.gVarNum == INT32_MAX) throw OverflowError();
    d.TakeNextID("NT");
    std::string varName = name;
    if (!name.empty()) ++d.gVarNum;  // a note named by the user counts as a measured one does
    // A given name skips the loop. Otherwise the counter advances until a name is free: with
    // gVarNum at 4 and VAR05 taken, it tries VAR05 and settles on VAR06. Two digits are the
    // minimum width, so 100 gives VAR100.
    while (varName.empty() || (name.empty() && VariableTaken(varName))) {
        if (d.gVarNum == INT32_MAX) throw OverflowError();
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++d.gVarNum);
        varName = "VAR" + std::string(number);
    }
    // Must run before the cursor is read for the new note's position.
    OverlayPlacement::LowerCursor(OverlayPlacement::NoteExtent(), kNoteStep);
    auto note = d.gNotes.Add(id, d.gNotePosX, d.gNotePosY, kMeasurementDecimals, varName, kind, para1, para2, para3, id);
    d.gNotes.ComputedLast();  // as a reading of the document puts them
    // Positions are measured from the bottom, so subtracting puts the next note 5 percent lower.
    d.gNotePosY -= kNoteStep;
    return note;
}

// The order of the tests decides when several selections fit: two points come first, then a point
// with a segment, then a point with a polygon. One of each therefore measures from the point to
// the segment.
bool Distance() {
    const DocumentContainer& d = Doc();
    if (d.gSelPoints.count() >= 2) return Make(kDistanceNote, d.gSelPoints.Item(1)->ID, d.gSelPoints.Item(2)->ID);
    if (d.gSelPoints.count() == 0) return Prompt("Please select at least 2 points, 1 segment or 1 polygon. ");
    const std::string point = d.gSelPoints.Item(1)->ID;
    if (d.gSelLines.count() >= 1) return Make(kDistanceNote, point, d.gSelLines.Item(1)->ID);
    if (d.gSelRegions.count() >= 1) return Make(kDistanceNote, point, d.gSelRegions.Item(1)->ID);
    return Prompt("Please select 1 segment or 1 polygon. ");
}

// Three points win over two segments, and those over two polygons. The mixed pair is reached only
// when neither set holds two, and it stores the segment before the polygon.
bool Angle() {
    const DocumentContainer& d = Doc();
    const long p = d.gSelPoints.count(), l = d.gSelLines.count(), r = d.gSelRegions.count();
    if (p >= 3) return Make(kAngleNote, d.gSelPoints.Item(1)->ID, d.gSelPoints.Item(2)->ID, d.gSelPoints.Item(3)->ID);
    if (l >= 2) return Make(kAngleNote, d.gSelLines.Item(1)->ID, d.gSelLines.Item(2)->ID);
    if (r >= 2) return Make(kAngleNote, d.gSelRegions.Item(1)->ID, d.gSelRegions.Item(2)->ID);
    if (l >= 1 && r >= 1) return Make(kAngleNote, d.gSelLines.Item(1)->ID, d.gSelRegions.Item(1)->ID);
    return Prompt("Please select 3 points, or 2 segments, or 2 polygons, or 1 polygon and 1 segment first.");
}

bool SingleObject(NoteKind kind) {
    for (const SingleRule& rule : kSingleRules) {
        if (rule.kind != kind) continue;
        const std::string id = FirstMeasured(kind);
        return id.empty() ? Prompt(rule.prompt) : Make(kind, id);
    }
    // A kind without a rule gives false with no message.
    return false;
}

}  // namespace MeasurementCommands
