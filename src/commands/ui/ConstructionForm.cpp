// The rows and buttons the construction forms share.
#include "commands/ui/ConstructionForm.h"

#include "common/ui/FormParts.h"
#include "common/AppTitle.h"
#include "common/UserInterface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace {

using FormParts::Guarded;

}  // namespace

// Gives the construction dialogs their window setup and their common rows, while derived forms
// supply the work as callbacks. Widgets are created as children of the form, which therefore owns
// them. A modeless form is deleted when it closes, so it must be created with new and not be used
// after that.
ConstructionForm::ConstructionForm(QWidget* parent, const char* caption, bool modeless)
    : QDialog(parent, modeless ? Qt::Tool : Qt::Dialog) {
    setWindowTitle(QString::fromUtf8(caption));
    if (modeless) {
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(false);
    }
}

QPushButton* ConstructionForm::Button(const char* name, const char* caption, std::function<void()> work) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [work = std::move(work)] {
        // The work returns nothing, but the guard is given a callable with a bool result, hence
        // the constant true.
        Guarded([&] {
            work();
            return true;
        });
    });
    return button;
}

QHBoxLayout* ConstructionForm::Row(const char* labelName, const char* caption, QLineEdit* box, QPushButton* select) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(labelName);
    // The row has no parent yet; the caller must add it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    // The stretch of 1 lets the box take the spare width.
    row->addWidget(box, 1);
    if (select) row->addWidget(select);
    return row;
}

QHBoxLayout* ConstructionForm::OkCancel(const char* okName, const char* cancelName, std::function<bool()> ok) {
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(okName);
    // Enter presses OK unless another button takes it.
    okButton->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(cancelName);
    connect(okButton, &QPushButton::clicked, this, [this, ok = std::move(ok)] { FormParts::Accept(this, ok); });
    // Rejecting also deletes a form that has WA_DeleteOnClose set.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    return row;
}
