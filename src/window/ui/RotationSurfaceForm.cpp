// The surface-of-rotation form's rows: the angle, the centre or axis and the rotated object.
#include "window/ui/RotationSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>

RotationSurfaceForm::RotationSurfaceForm(QWidget* parent) : SweptSurfaceForm(parent, "Surface of Rotation") {
    logic_.Form_Load();
    QLineEdit* angle = Row("angleCaption", "Angle", "angle", logic_.Angle);
    QLineEdit* centre = Row("centreOrAxisCaption", "Center or Axis", "centreOrAxis", logic_.CentreOrAxis);
    SelectButton("selectCentreOrAxis", [this] { logic_.SelectCentreOrAxis(); });
    QLineEdit* object = Row("objectCaption", "Rotating Object", "object", logic_.Object);
    SelectButton("selectObject", [this] { logic_.SelectObject(); });
    in = [this, angle, centre, object] {
        logic_.Angle = FormParts::Std(angle->text());
        logic_.CentreOrAxis = FormParts::Std(centre->text());
        logic_.Object = FormParts::Std(object->text());
    };
    out = [this, angle, centre, object] {
        angle->setText(QString::fromStdString(logic_.Angle));
        centre->setText(QString::fromStdString(logic_.CentreOrAxis));
        object->setText(QString::fromStdString(logic_.Object));
    };
    Buttons([this] { return logic_.Ok(); });
}
