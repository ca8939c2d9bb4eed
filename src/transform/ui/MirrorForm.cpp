// The mirror form's widgets: the mirror element.
#include "transform/ui/MirrorForm.h"

#include <QVBoxLayout>

// Lays out the form from the shared rows; the element box is read-only, so OK has no typed text to
// copy into the logic first.
MirrorForm::MirrorForm(QWidget* parent) : TransformForm(parent, logic_, MirrorDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    layout->addLayout(ElementRow("Center or Axis", [this] {
        logic_.SelectCentreOrAxis();
        return logic_.centreOrAxis;
    }));
    ObjectsRow(layout);
    OkCancelRow(layout, [this] { return logic_.Ok(); });
}
