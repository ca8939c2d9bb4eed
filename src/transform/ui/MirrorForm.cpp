// The mirror form's widgets: the mirror element.
#include "transform/ui/MirrorForm.h"

#include <QVBoxLayout>

MirrorForm::MirrorForm(QWidget* parent) : TransformForm(parent, logic_, MirrorDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    layout->addLayout(ElementRow("Center or Axis", [this] {
        logic_.Command5_Click();
        return logic_.Text2;
    }));
    layout->addLayout(ObjectsRow());
    layout->addLayout(OkCancelRow([this] { return logic_.Command3_Click(); }));
}
