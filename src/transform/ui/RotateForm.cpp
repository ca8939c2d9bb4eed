// The rotation form's widgets: the angle and the centre or axis.
#include "transform/ui/RotateForm.h"

#include "common/ui/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

RotateForm::RotateForm(QWidget* parent) : TransformForm(parent, logic_, RotateDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    auto* angleRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Angle"), this);
    label->setObjectName("Label1");
    auto* angle = FormParts::Text(this, "Text1", logic_.Text1);
    angleRow->addWidget(label);
    angleRow->addWidget(angle, 1);
    layout->addLayout(angleRow);
    layout->addLayout(ElementRow("Center/Axis", [this] {
        logic_.Command5_Click();
        return logic_.Text2;
    }));
    layout->addLayout(ObjectsRow());
    layout->addLayout(OkCancelRow([this, angle] {
        logic_.Text1 = FormParts::Std(angle->text());
        return logic_.Command3_Click();
    }));
}
