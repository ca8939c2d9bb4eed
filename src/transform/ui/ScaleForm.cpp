// The scaling form's widgets: the factor and its hint.
#include "transform/ui/ScaleForm.h"

#include "common/ui/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds the scaling form: the shared option, object and button rows around one row for the
// factor. No centre is asked for here, so there is no element row.
ScaleForm::ScaleForm(QWidget* parent) : TransformForm(parent, logic_, ScaleDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    auto* factorRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Scale"), this);
    label->setObjectName("scaleLabel");
    auto* factor = FormParts::Text(this, "scale", logic_.scale);
    auto* hint = new QLabel(QString::fromUtf8(ScaleDialog::kHint), this);
    hint->setObjectName("scaleHint");
    factorRow->addWidget(label);
    factorRow->addWidget(factor, 1);
    factorRow->addWidget(hint);
    layout->addLayout(factorRow);
    ObjectsRow(layout);
    OkCancelRow(layout, [this, factor] {
        // The logic does not follow the box while the user types; this copy brings it up to date
        // before Ok runs.
        logic_.scale = FormParts::Std(factor->text());
        return logic_.Ok();
    });
}
