// The rows and buttons of the swept surfaces' forms.
#include "window/ui/SweptSurfaceForm.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void SweptSurfaceForm::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Last resort: the user is told and the dialog stays open.
        Ui().MsgBox(error.what(), UserInterface::Critical, AppTitle::kText);
    }
}

SweptSurfaceForm::SweptSurfaceForm(QWidget* parent, const char* caption) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(caption));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
}

QLineEdit* SweptSurfaceForm::Row(const char* label, const char* caption, const char* textName,
                                 const std::string& text) {
    auto* name = new QLabel(QString::fromUtf8(caption), this);
    name->setObjectName(label);
    QLineEdit* box = FormParts::Text(this, textName, text);
    grid_->addWidget(name, rows_, 0);
    grid_->addWidget(box, rows_, 1);
    ++rows_;
    return box;
}

void SweptSurfaceForm::SelectButton(const char* name, std::function<void()> select) {
    auto* choose = new QPushButton(QStringLiteral("Select"), this);
    choose->setObjectName(name);
    connect(choose, &QPushButton::clicked, this, [this, select = std::move(select)] {
        Guarded([&] {
            in();
            select();
            out();
        });
    });
    grid_->addWidget(choose, rows_ - 1, 2);
}

void SweptSurfaceForm::Buttons(std::function<bool()> ok, std::function<void()> cancel) {
    auto* row = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("ok");
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName("cancel");
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this, ok = std::move(ok)] {
        bool closes = false;
        Guarded([&] {
            in();
            closes = ok();
        });
        if (closes) accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this, cancel = std::move(cancel)] {
        if (cancel) cancel();
        reject();
    });
}
