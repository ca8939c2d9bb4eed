// The menu items of the notes, the Compute dialog and the canvas buttons.
#include "window/AnnotationCommands.h"

#include "annotations/MeasurementCommands.h"
#include "common/AppTitle.h"
#include "document/SelectionCounts.h"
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
    if (made) Ui().RequestRedraw();
}

// A button command opens its window for a new button; the window's OK makes it, lowers the overlay
// cursor and records the snapshot, so a cancelled window changes nothing.
void NewButtonWindow(const char* form, bool modal) {
    Doc().gEditMode = 0;
    Ui().ShowDialog(form, modal);
}

void NewShowHideButton() {
    if (DocumentQueries::SelCount() < 1) {
        Ui().MsgBox("Please select at lease 1 object first.", UserInterface::OkOnly, AppTitle::kText);
        return;
    }
    NewButtonWindow("ShowHideButtonDialog", true);
}

}  // namespace

void Bind(CommandDispatcher& dispatcher) {
    dispatcher.Bind("mnuMCompute", [] { Ui().ShowDialog("ComputeDialog", false); });
    dispatcher.Bind("mnuMDistance", [] { Redrawn(MeasurementCommands::Distance()); });
    dispatcher.Bind("mnuMAngle", [] { Redrawn(MeasurementCommands::Angle()); });
    for (const MeasurementItem& entry : kSingleObjectItems) {
        const NoteKind kind = entry.kind;
        dispatcher.Bind(entry.item, [kind] { Redrawn(MeasurementCommands::SingleObject(kind)); });
    }
    dispatcher.Bind("mnuDrawShowBtn", NewShowHideButton);
    dispatcher.Bind("mnuDrawLinkBtn", [] { NewButtonWindow("LinkButtonDialog", true); });
    dispatcher.Bind("mnuDrawSampleBtn", [] { NewButtonWindow("SampleButtonDialog", true); });
    dispatcher.Bind("mnuDrawScrollBtn", [] { NewButtonWindow("ScrollButtonDialog", false); });
    dispatcher.Bind("mnuDrawCmdBtn", [] { NewButtonWindow("CommandButtonDialog", true); });
}

}  // namespace AnnotationCommands
