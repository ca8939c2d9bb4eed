// The rows and buttons of the swept surfaces' forms.
#include "window/ui/SweptSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
        FormParts::Guarded([&] {
            in();
            select();
            out();
            return true;
        });
    });
    grid_->addWidget(choose, rows_ - 1, 2);
}

void SweptSurfaceForm::Buttons(std::function<bool()> ok, std::function<void()> cancel) {
    cancel_ = std::move(cancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(FormParts::OkCancel(this, [this, ok = std::move(ok)] {
        in();
        return ok();
    }));
}

void SweptSurfaceForm::reject() {
    if (cancel_) cancel_();
    QDialog::reject();
}
