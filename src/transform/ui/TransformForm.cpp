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
    transformItself_ = FormParts::Option(this, "transformItself", "Transform Itself", logic_.transformItself);
    generateNew_ = FormParts::Option(this, "generateNew", "Generate a new object", logic_.generateNew);
    auto* group = new QButtonGroup(this);
    group->addButton(transformItself_);
    group->addButton(generateNew_);
    auto* row = new QHBoxLayout;
    row->addWidget(transformItself_);
    row->addWidget(generateNew_);
    row->addStretch();
    return row;
}

QHBoxLayout* TransformForm::ObjectsRow() {
    auto* label = new QLabel(QStringLiteral("Objects"), this);
    label->setObjectName("objectsLabel");
    list_ = new QListWidget(this);
    list_->setObjectName("objects");
    auto* select = Button(this, "selectObjects", "Select");
    connect(select, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.SelectObjects();
            list_->clear();
            for (const std::string& id : logic_.objects) list_->addItem(QString::fromStdString(id));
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
    label->setObjectName("centreOrAxisLabel");
    auto* box = FormParts::Text(this, "centreOrAxis", "");
    box->setReadOnly(true);
    auto* button = Button(this, "selectCentreOrAxis", "Select");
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
    auto* okButton = Button(this, "ok", "OK");
    okButton->setDefault(true);
    auto* cancel = Button(this, "cancel", "Cancel");
    connect(okButton, &QPushButton::clicked, this, [this, ok = std::move(ok)] {
        const bool closes = Guarded([&] {
            logic_.transformItself = transformItself_->isChecked();
            logic_.generateNew = generateNew_->isChecked();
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
