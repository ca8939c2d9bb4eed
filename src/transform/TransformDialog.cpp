// The Objects list, the mode and OK of the transformation dialogs.
#include "transform/TransformDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "transform/TransformProcedure.h"

// Fills the Objects list from the selection and carries out OK for the derived dialogs. Ok has the
// derived ReadParameters fill a Transformation, lets Problem check it, and only then runs a
// TransformProcedure over the list. ElementFromSelection and Trimmed work as a pair: one puts a
// blank before the ID, the other takes it off when the parameters are read.
void TransformDialog::SelectObjects() {
    objects.clear();
    const DocumentContainer& d = Doc();
    for (const auto& point : d.gSelPoints) objects.push_back(point->ID);
    for (const auto& line : d.gSelLines) objects.push_back(line->ID);
    for (const auto& circle : d.gSelCircles) objects.push_back(circle->ID);
    for (const auto& arc : d.gSelArcs) objects.push_back(arc->ID);
    for (const auto& region : d.gSelRegions) objects.push_back(region->ID);
}

bool TransformDialog::Ok() {
    Transformation transformation;
    if (!ReadParameters(transformation)) return false;
    if (const char* problem = transformation.Problem()) return Refuse(problem);
    const auto mode = transformItself ? TransformProcedure::Mode::TransformItself : TransformProcedure::Mode::Generate;
    DialogFields::AsOneChange([&] { TransformProcedure(transformation, mode).Run(objects); });
    Ui().RequestRedraw();
    return true;
}

std::string TransformDialog::ElementFromSelection(bool polygons) {
    const DocumentContainer& d = Doc();
    // Item counts from one, so Item(count()) is the last selected point.
    if (d.gSelPoints.count() > 0) return " " + d.gSelPoints.Item(d.gSelPoints.count())->ID;
    if (d.gSelLines.count() > 0) return " " + d.gSelLines.Item(d.gSelLines.count())->ID;
    if (polygons && d.gSelRegions.count() > 0) return " " + d.gSelRegions.Item(d.gSelRegions.count())->ID;
    return {};
}

bool TransformDialog::Refuse(const char* message) {
    Ui().MsgBox(message, UserInterface::OkOnly, "");
    return false;
}

std::string TransformDialog::Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  PT3 " first is 2 and the last non-blank is 4, so three characters are kept: "PT3".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
