// The equidistant points form's widgets: the editable list of counts and OK / Cancel.
#include "commands/ui/EquidistantPointsForm.h"

#include "common/ui/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EquidistantPointsForm::EquidistantPointsForm(QWidget* parent)
    : ConstructionForm(parent, EquidistantPointsDialog::kCaption, false) {
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Number of The Equidistant Points"), this);
    label->setObjectName("Label1");
    auto* count = FormParts::EditableList(this, "Combo1", EquidistantPointsDialog::Entries(), logic_.Combo1);
    layout->addWidget(label);
    layout->addWidget(count);
    layout->addLayout(OkCancel("Command1", "Command2", [this, count] {
        logic_.Combo1 = FormParts::Std(count->currentText());
        return logic_.Command1_Click();
    }));
}
