// The "Compute" window over the Compute dialog's logic.
#include "annotations/ui/ComputeForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Collects the description, name and expression of a computed note and hands them to logic_ when
// OK is pressed. Select works on the expression between times, so that box is copied to the logic
// and back around the call. The window deletes itself when closed, so it has to be created with
// new and not kept by pointer afterwards.
ComputeForm::ComputeForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Compute"));
    setAttribute(Qt::WA_DeleteOnClose);
    describe_ = FormParts::Text(this, "description", "");
    name_ = FormParts::Text(this, "variableName", "");
    expression_ = FormParts::Text(this, "expression", "");
    auto* select = new QPushButton(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("select"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Describe"), this), 0, 0);
    grid->addWidget(describe_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(ComputeDialog::kNameCaption), this), 1, 0);
    grid->addWidget(name_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Expression"), this), 2, 0);
    grid->addWidget(expression_, 2, 1);
    grid->addWidget(select, 2, 2);
    grid->addLayout(FormParts::OkCancel(this, [this] { return Ok(); }), 3, 0, 1, 3);

    connect(select, &QPushButton::clicked, this, [this] {
        // What the user typed must reach the logic before Select; otherwise writing the result
        // back would wipe the typing out.
        logic_.expression = expression_->text().toStdString();
        logic_.Select();
        expression_->setText(QString::fromStdString(logic_.expression));
    });
}

bool ComputeForm::Ok() {
    logic_.variableName = name_->text().toStdString();
    logic_.description = describe_->text().toStdString();
    logic_.expression = expression_->text().toStdString();
    return logic_.Ok();
}
