// The "Scroll Button" window.
#include "annotations/ui/ScrollButtonForm.h"

#include "common/ui/FormParts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

ScrollButtonForm::ScrollButtonForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Scroll Button"));
    setAttribute(Qt::WA_DeleteOnClose);
    logic_.Form_Load();
    caption_ = FormParts::Text(this, "caption", logic_.caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("objectIDs"));
    auto* select = new QPushButton(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("select"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    ShowList();

    connect(select, &QPushButton::clicked, this, [this] {
        logic_.Select();
        ShowList();
    });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
}

void ScrollButtonForm::ShowList() {
    list_->clear();
    for (const std::string& id : logic_.objectIDs) list_->addItem(QString::fromStdString(id));
    if (logic_.listIndex >= 0) list_->setCurrentRow(logic_.listIndex);
}

void ScrollButtonForm::Ok() {
    logic_.caption = FormParts::Std(caption_->text());
    try {
        if (logic_.Ok()) close();
    } catch (const std::exception&) {
        // No button could be made (no ID left); the window stays open.
    }
}

void ScrollButtonForm::closeEvent(QCloseEvent* event) {
    logic_.Cancel();
    QDialog::closeEvent(event);
}
