// The rows the transformation forms share.
#include "transform/ui/TransformForm.h"

#include "common/AppTitle.h"
#include "common/ui/DialogRows.h"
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
#include <QVBoxLayout>

#include <exception>

namespace {

using FormParts::Button;
using FormParts::Guarded;

}  // namespace

// Supplies the window set-up and the rows from which the transformation forms are put together,
// each tied to the form's logic object. The constructor may only keep the reference to the logic:
// a derived form passes its own member, which is not constructed until this constructor has
// returned. ModeRow has to run before the OK handler can, because that handler reads the two
// option buttons. Since closing deletes the form, it must be created with new.
TransformForm::TransformForm(QWidget* parent, TransformDialog& logic, const char* caption)
    : QDialog(parent, Qt::Tool), logic_(logic) {
    setWindowTitle(QString::fromUtf8(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

QHBoxLayout* TransformForm::ModeRow() {
    transformItself_ = FormParts::Option(this, "transformItself", "Transform Itself", logic_.transformItself);
    generateNew_ = FormParts::Option(this, "generateNew", "Generate a new object", logic_.generateNew);
    // A group of their own makes the two options exclude each other, apart from other radio
    // buttons in the form.
    auto* group = new QButtonGroup(this);
    group->addButton(transformItself_);
    group->addButton(generateNew_);
    auto* row = new QHBoxLayout;
    row->addWidget(transformItself_);
    row->addWidget(generateNew_);
    row->addStretch();
    return row;
}

void TransformForm::ObjectsRow(QVBoxLayout* layout) {
    // The handler reads list_ through this at the click, by which time the assignment here is
    // done.
    list_ = DialogRows::ObjectsRow(this, layout, "selectObjects", "Select", [this] {
        logic_.SelectObjects();
        DialogRows::ShowIDs(list_, logic_.objects);
    });
}

// The returned row has no parent yet; the layout the caller adds it to takes it over.
QHBoxLayout* TransformForm::ElementRow(const char* caption, std::function<std::string()> select) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName("centreOrAxisLabel");
    auto* box = FormParts::Text(this, "centreOrAxis", "");
    box->setReadOnly(true);
    auto* button = Button(this, "selectCentreOrAxis", "Select");
    connect(button, &QPushButton::clicked, this, [box, select = std::move(select)] {
        Guarded([&] {
            // The box shows whatever select returns, so select has to return the value the logic
            // holds after the choice.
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

void TransformForm::OkCancelRow(QVBoxLayout* layout, std::function<bool()> ok) {
    DialogRows::OkCancelRow(this, layout, [this, ok = std::move(ok)] {
        // The options are copied before ok runs, so that the logic acts on the buttons as they
        // stand at the click.
        logic_.transformItself = transformItself_->isChecked();
        logic_.generateNew = generateNew_->isChecked();
        return ok();
    });
}
