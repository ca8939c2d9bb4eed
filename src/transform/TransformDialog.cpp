// The Objects list, the mode and OK of the transformation dialogs.
#include "transform/TransformDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "transform/TransformProcedure.h"

void TransformDialog::Command2_Click() {
    List1.clear();
    const DocumentContainer& d = Doc();
    for (const auto& point : d.gSelPoints) List1.push_back(point->ID);
    for (const auto& line : d.gSelLines) List1.push_back(line->ID);
    for (const auto& circle : d.gSelCircles) List1.push_back(circle->ID);
    for (const auto& arc : d.gSelArcs) List1.push_back(arc->ID);
    for (const auto& region : d.gSelRegions) List1.push_back(region->ID);
}

bool TransformDialog::Command3_Click() {
    Transformation transformation;
    if (!ReadParameters(transformation)) return false;
    if (const char* problem = transformation.Problem()) return Refuse(problem);
    const auto mode = Option1 ? TransformProcedure::Mode::TransformItself : TransformProcedure::Mode::Generate;
    DialogFields::AsOneChange([&] { TransformProcedure(transformation, mode).Run(List1); });
    Ui().RequestRedraw();
    return true;
}

std::string TransformDialog::ElementFromSelection(bool polygons) {
    const DocumentContainer& d = Doc();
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
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
