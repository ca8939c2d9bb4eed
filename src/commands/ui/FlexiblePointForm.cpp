// The flexible point form's widgets: the angle, a Select that does nothing, OK and Cancel.
#include "commands/ui/FlexiblePointForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>
#include <QVBoxLayout>

FlexiblePointForm::FlexiblePointForm(QWidget* parent)
    : ConstructionForm(parent, FlexiblePointDialog::kCaption, true) {
    auto* layout = new QVBoxLayout(this);
    auto* angle = FormParts::Text(this, "angle", logic_.angle);
    layout->addLayout(Row("angleLabel", "Angle", angle, Button("select", "Select", [] {})));
    layout->addLayout(OkCancel("ok", "cancel", [this, angle] {
        logic_.angle = FormParts::Std(angle->text());
        return logic_.Ok();
    }));
}
