// The flexible point form's widgets: the angle, a Select that does nothing, OK and Cancel.
#include "commands/ui/FlexiblePointForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>
#include <QVBoxLayout>

FlexiblePointForm::FlexiblePointForm(QWidget* parent)
    : ConstructionForm(parent, FlexiblePointDialog::kCaption, true) {
    auto* layout = new QVBoxLayout(this);
    auto* angle = FormParts::Text(this, "Text1", logic_.Text1);
    layout->addLayout(Row("Label1", "Angle", angle, Button("Command3", "Select", [] {})));
    layout->addLayout(OkCancel("Command1", "Command2", [this, angle] {
        logic_.Text1 = FormParts::Std(angle->text());
        return logic_.Command1_Click();
    }));
}
