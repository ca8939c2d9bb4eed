// The "Scroll Button" window.
#include "annotations/ui/ScrollButtonForm.h"

#include "common/ui/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the caption and the picked object IDs held by logic_. The logic is loaded before the
// widgets are filled; each press of Select changes the logic's list, and ShowList then rebuilds
// the shown one from it. The caption goes back to the logic on OK. The window deletes itself when
// closed, so it has to be created with new.
ScrollButtonForm::ScrollButtonForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Scroll Button"));
    setAttribute(Qt::WA_DeleteOnClose);
    logic_.Form_Load();
    caption_ = FormParts::Text(this, "caption", logic_.caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("objectIDs"));
    auto* select = new QPushButton(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("select"));

    auto* layout = new QVBoxLayout(this);
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(QStringLiteral("Caption"), this));
    captionRow->addWidget(caption_);
    layout->addLayout(captionRow);
    layout->addWidget(new QLabel(QStringLiteral("Select Objects One By One"), this));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list_);
    listRow->addWidget(select, 0, Qt::AlignTop);
    layout->addLayout(listRow);
    layout->addLayout(FormParts::OkCancel(this, [this] {
        logic_.caption = FormParts::Std(caption_->text());
        return logic_.Ok();
    }));
    ShowList();

    connect(select, &QPushButton::clicked, this, [this] {
        logic_.Select();
        ShowList();
    });
}

void ScrollButtonForm::ShowList() {
    list_->clear();
    for (const std::string& id : logic_.objectIDs) list_->addItem(QString::fromStdString(id));
    // After clear() no row is current, so an index of -1 needs no call. With three IDs and
    // listIndex 2, the last row is chosen.
    if (logic_.listIndex >= 0) list_->setCurrentRow(logic_.listIndex);
}

void ScrollButtonForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
