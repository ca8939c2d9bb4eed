// The spatial circle form's widgets: radius, normal line and centre with their Select buttons.
#include "commands/ui/SpaceCircleForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Shows the logic's three texts in boxes and passes them back on OK. The Select buttons run the
// logic first and then show the field it has set, so the box follows the logic and not the
// reverse.
SpaceCircleForm::SpaceCircleForm(QWidget* parent) : ConstructionForm(parent, SpaceCircleDialog::kCaption, true) {
    auto* layout = new QVBoxLayout(this);
    auto* radius = FormParts::Text(this, "radius", logic_.radius);
    auto* line = FormParts::Text(this, "normalLine", logic_.normalLine);
    auto* centre = FormParts::Text(this, "centrePoint", logic_.centrePoint);
    auto* selectLine = Button("selectNormalLine", "Select", [this, line] {
        // A typed ID is replaced even when no line is selected, because the logic then leaves its
        // field empty.
        logic_.SelectNormalLine();
        line->setText(QString::fromStdString(logic_.normalLine));
    });
    auto* selectCentre = Button("selectCentre", "Select", [this, centre] {
        logic_.SelectCentre();
        centre->setText(QString::fromStdString(logic_.centrePoint));
    });
    layout->addLayout(Row("radiusLabel", "Radius", radius));
    layout->addLayout(Row("normalLineLabel", "Normal Line", line, selectLine));
    layout->addLayout(Row("centreLabel", "Center", centre, selectCentre));
    layout->addLayout(OkCancel("ok", "cancel", [this, radius, line, centre] {
        // All three boxes are read again here, since edits by hand have not reached the logic
        // until now.
        logic_.radius = FormParts::Std(radius->text());
        logic_.normalLine = FormParts::Std(line->text());
        logic_.centrePoint = FormParts::Std(centre->text());
        return logic_.Ok();
    }));
}
