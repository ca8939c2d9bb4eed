// The equidistant points form's widgets: the editable list of counts and OK / Cancel.
#include "commands/ui/EquidistantPointsForm.h"

#include "common/ui/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Offers the logic's list of counts in an editable box and hands the chosen text to the logic on
// OK. The text is not checked here; the logic's result decides whether the form closes.
EquidistantPointsForm::EquidistantPointsForm(QWidget* parent)
    : ConstructionForm(parent, EquidistantPointsDialog::kCaption, false) {
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Number of The Equidistant Points"), this);
    label->setObjectName("countLabel");
    auto* count = FormParts::EditableList(this, "partCount", EquidistantPointsDialog::Entries(), logic_.partCount);
    layout->addWidget(label);
    layout->addWidget(count);
    layout->addLayout(OkCancel("ok", "cancel", [this, count] {
        // The current text covers a typed count as well as a picked entry.
        logic_.partCount = FormParts::Std(count->currentText());
        return logic_.Ok();
    }));
}
