// The rotation form's widgets: the angle and the centre or axis.
#include "transform/ui/RotateForm.h"

#include "common/ui/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds the rotation form from the shared rows and one row of its own for the angle. The centre
// or axis reaches the logic when it is selected, the angle only when OK is clicked.
RotateForm::RotateForm(QWidget* parent) : TransformForm(parent, logic_, RotateDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    auto* angleRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Angle"), this);
    label->setObjectName("angleLabel");
    auto* angle = FormParts::Text(this, "angle", logic_.angle);
    angleRow->addWidget(label);
    angleRow->addWidget(angle, 1);
    layout->addLayout(angleRow);
    layout->addLayout(ElementRow("Center/Axis", [this] {
        logic_.SelectCentreOrAxis();
        return logic_.centreOrAxis;
    }));
    ObjectsRow(layout);
    OkCancelRow(layout, [this, angle] {
        // The typed angle has to be copied before Ok runs, or the logic would work with the former
        // one.
        logic_.angle = FormParts::Std(angle->text());
        return logic_.Ok();
    });
}
