// The Text dialog's widgets, made for each showing and bound to the dialog's logic.
#include "tools/ui/TextForm.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// &HBBGGRR and back; a system colour reference shows as its low bytes, as drawing takes it.
QColor ToQColor(int32_t colour) {
    const auto bits = static_cast<uint32_t>(colour);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

int32_t FromQColor(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

void PaintSwatch(QPushButton& swatch, int32_t colour) {
    swatch.setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(ToQColor(colour).name()));
}

}  // namespace

bool TextForm::Show(frmText& dialog) {
    QDialog form(parent_);
    form.setWindowTitle(QStringLiteral("Text"));
    auto* sizes = new QComboBox(&form);
    for (const auto& entry : dialog.Combo1) sizes->addItem(QString::fromStdString(entry));
    sizes->setCurrentIndex(dialog.Combo1Index);
    auto* swatch = new QPushButton(&form);
    swatch->setFixedSize(41, 13);
    PaintSwatch(*swatch, dialog.SwatchColour);
    auto* content = new QPlainTextEdit(QString::fromStdString(dialog.Text1), &form);
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);

    auto* grid = new QGridLayout(&form);
    grid->addWidget(new QLabel(QStringLiteral("Font Size"), &form), 0, 0);
    grid->addWidget(sizes, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Font Color"), &form), 0, 2);
    grid->addWidget(swatch, 0, 3);
    grid->addWidget(content, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 4);

    QColor chosen = Qt::black;
    QObject::connect(swatch, &QPushButton::clicked, &form, [&] {
        const QColor picked = QColorDialog::getColor(chosen, &form);
        if (picked.isValid()) chosen = picked;
        dialog.SwatchColour = FromQColor(chosen);
        PaintSwatch(*swatch, dialog.SwatchColour);
    });
    QObject::connect(ok, &QPushButton::clicked, &form, [&] {
        dialog.Text1 = content->toPlainText().toStdString();
        dialog.Combo1Index = sizes->currentIndex();
        if (dialog.Command1_Click()) form.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&] { form.reject(); });
    if (form.exec() == QDialog::Accepted) return true;
    dialog.Command2_Click();
    return false;
}
