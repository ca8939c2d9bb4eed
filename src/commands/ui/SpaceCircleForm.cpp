// The spatial circle form's widgets: radius, normal line and centre with their Select buttons.
#include "commands/ui/SpaceCircleForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>
#include <QVBoxLayout>

SpaceCircleForm::SpaceCircleForm(QWidget* parent) : ConstructionForm(parent, SpaceCircleDialog::kCaption, true) {
    auto* layout = new QVBoxLayout(this);
    auto* radius = FormParts::Text(this, "Text1", logic_.Text1);
    auto* line = FormParts::Text(this, "Text2", logic_.Text2);
    auto* centre = FormParts::Text(this, "Text3", logic_.Text3);
    auto* selectLine = Button("Command5", "Select", [this, line] {
        logic_.Command5_Click();
        line->setText(QString::fromStdString(logic_.Text2));
    });
    auto* selectCentre = Button("Command2", "Select", [this, centre] {
        logic_.Command2_Click();
        centre->setText(QString::fromStdString(logic_.Text3));
    });
    layout->addLayout(Row("Label1", "Radius", radius));
    layout->addLayout(Row("Label2", "Normal Line", line, selectLine));
    layout->addLayout(Row("Label3", "Center", centre, selectCentre));
    layout->addLayout(OkCancel("Command3", "Command4", [this, radius, line, centre] {
        logic_.Text1 = FormParts::Std(radius->text());
        logic_.Text2 = FormParts::Std(line->text());
        logic_.Text3 = FormParts::Std(centre->text());
        return logic_.Command3_Click();
    }));
}
