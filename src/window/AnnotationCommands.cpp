// The menu items of the notes, the Compute dialog and the canvas buttons.
#include "window/AnnotationCommands.h"

#include "annotations/MeasurementCommands.h"
#include "document/DocumentContainer.h"
#include "window/CommandDispatcher.h"

namespace AnnotationCommands {

namespace {

struct MeasurementItem {
    const char* item;
    NoteKind kind;
};

constexpr MeasurementItem kSingleObjectItems[] = {
    {"mnuMLength", kLengthNote},          {"mnuMSlope", kSlopeNote},        {"mnuMRadius", kRadiusNote},
    {"mnuMCircum", kCircumferenceNote},   {"mnuMArea", kAreaNote},          {"mnuMRadAngle", kArcAngleNote},
    {"mnuMArcLength", kArcLengthNote},    {"mnuMCoord", kCoordinatesNote},  {"mnuMX", kCoordinateXNote},
    {"mnuMY", kCoordinateYNote},          {"mnuMZ", kCoordinateZNote},
};

void Redrawn(bool made) {
    if (made) Doc().Ui().RequestRedraw();
}

}  // namespace

void Bind(CommandDispatcher& dispatcher) {
    dispatcher.Bind("mnuMCompute", [] { Doc().Ui().ShowDialog("ComputeDialog", false); });
    dispatcher.Bind("mnuMDistance", [] { Redrawn(MeasurementCommands::Distance()); });
    dispatcher.Bind("mnuMAngle", [] { Redrawn(MeasurementCommands::Angle()); });
    for (const MeasurementItem& entry : kSingleObjectItems) {
        const NoteKind kind = entry.kind;
        dispatcher.Bind(entry.item, [kind] { Redrawn(MeasurementCommands::SingleObject(kind)); });
    }
}

}  // namespace AnnotationCommands
