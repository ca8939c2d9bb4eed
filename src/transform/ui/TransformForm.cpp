// The rows the transformation forms share.
#include "transform/ui/TransformForm.h"

#include "common/AppTitle.h"
#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"
#include "transform/TransformDialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace {

using FormParts::Button;
using FormParts::Guarded;

}  // namespace

TransformForm::TransformForm(QWidget* parent, TransformDialog& logic, const char* caption)
    : QDialog(parent, Qt::Tool), logic_(logic) {
    setWindowTitle(QString::fromUtf8(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

QHBoxLayout* TransformForm::ModeRow() {
    option1_ = FormParts::Option(this, "Option1", "Transform Itself", logic_.Option1);
    option2_ = FormParts::Option(this, "Option2", "Generate a new object", logic_.Option2);
    auto* group = new QButtonGroup(this);
    group->addButton(option1_);
    group->addButton(option2_);
    auto* row = new QHBoxLayout;
    row->addWidget(option1_);
    row->addWidget(option2_);
    row->addStretch();
    return row;
}

QHBoxLayout* TransformForm::ObjectsRow() {
    auto* label = new QLabel(QStringLiteral("Objects"), this);
    label->setObjectName("Label8");
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    auto* select = Button(this, "Command2", "Select");
    connect(select, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.Command2_Click();
            list_->clear();
            for (const std::string& id : logic_.List1) list_->addItem(QString::fromStdString(id));
            return true;
        });
    });
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list_, 1);
    row->addWidget(select, 0, Qt::AlignTop);
    return row;
}

QHBoxLayout* TransformForm::ElementRow(const char* caption, std::function<std::string()> select) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName("Label2");
    auto* box = FormParts::Text(this, "Text2", "");
    box->setReadOnly(true);
    auto* button = Button(this, "Command5", "Select");
    connect(button, &QPushButton::clicked, this, [box, select = std::move(select)] {
        Guarded([&] {
            box->setText(QString::fromStdString(select()));
            return true;
        });
    });
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
}

QHBoxLayout* TransformForm::OkCancelRow(std::function<bool()> ok) {
    auto* okButton = Button(this, "Command3", "OK");
    okButton->setDefault(true);
    auto* cancel = Button(this, "Command4", "Cancel");
    connect(okButton, &QPushButton::clicked, this, [this, ok = std::move(ok)] {
        const bool closes = Guarded([&] {
            logic_.Option1 = option1_->isChecked();
            logic_.Option2 = option2_->isChecked();
            return ok();
        });
        if (closes) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    return row;
}
