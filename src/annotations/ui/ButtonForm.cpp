// The "Button Properties" window.
#include "annotations/ui/ButtonForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace FormParts;

// Shows a button's caption and paths in boxes over logic_, which holds the values and picks the
// layout. The constructor loads the logic and then makes the widgets of every layout at once;
// ShowLayout hides those the current layout doesn't use and runs again after a click on either
// path choice. Typed text stays in the boxes until Ok copies it to the logic. Cancelling goes
// through reject, which tells the logic before the dialog closes.
ButtonForm::ButtonForm(int16_t newKind, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Button Properties"));
    logic_.Form_Load();
    // A button already being edited wins over newKind. This has to run before the boxes are made,
    // because they take their first texts from the logic.
    if (!logic_.Editing() && newKind != 0) logic_.PrepareNew(newKind);
    caption_ = Text(this, "caption", logic_.caption);
    pathLabel_ = new QLabel(QString::fromStdString(logic_.pathCaption), this);
    pathLabel_->setObjectName(QStringLiteral("pathLabel"));
    path_ = Text(this, "path", logic_.path);
    ShowWhole(path_);
    browse_ = Button(this, "browse", "...");
    absolute_ = Option(this, "absolutePath", "Absolute Path", !logic_.relativePath);
    relative_ = Option(this, "relativePath", "Related Path", logic_.relativePath);
    setupLabel_ = new QLabel(QString::fromUtf8(ButtonDialog::kSetupPathCaption), this);
    setupLabel_->setObjectName(QStringLiteral("setupLabel"));
    setupPath_ = Text(this, "setupPath", logic_.setupPath);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 0);
    grid->addWidget(caption_, 0, 1, 1, 2);
    grid->addWidget(absolute_, 1, 1);
    grid->addWidget(relative_, 1, 2);
    grid->addWidget(pathLabel_, 2, 0);
    grid->addWidget(path_, 2, 1);
    grid->addWidget(browse_, 2, 2);
    grid->addWidget(setupLabel_, 3, 0);
    grid->addWidget(setupPath_, 3, 1, 1, 2);
    grid->addLayout(OkCancel(this, [this] { return Ok(); }), 4, 0, 1, 3);
    ShowLayout();

    connect(browse_, &QPushButton::clicked, this, [this] {
        logic_.Browse();
        path_->setText(QString::fromStdString(logic_.path));
    });
    connect(absolute_, &QRadioButton::clicked, this, [this] {
        logic_.ChooseAbsolutePath();
        ShowLayout();
    });
    connect(relative_, &QRadioButton::clicked, this, [this] {
        logic_.ChooseRelativePath();
        ShowLayout();
    });
}

void ButtonForm::ShowLayout() {
    using Layout = ButtonDialog::Layout;
    const Layout layout = logic_.layout;
    // The two Sample layouts share the path choice but not the boxes: SampleAbsolute shows the
    // path and the browse button, SampleRelative the setup label and box instead. ShowHide leaves
    // just the caption row and the buttons.
    const bool sample = layout == Layout::SampleAbsolute || layout == Layout::SampleRelative;
    pathLabel_->setVisible(layout != Layout::ShowHide);
    pathLabel_->setText(QString::fromStdString(logic_.pathCaption));
    path_->setVisible(layout == Layout::Link || layout == Layout::SampleAbsolute);
    browse_->setVisible(layout == Layout::SampleAbsolute);
    absolute_->setVisible(sample);
    relative_->setVisible(sample);
    setupLabel_->setVisible(layout == Layout::SampleRelative);
    setupPath_->setVisible(layout == Layout::SampleRelative);
}

bool ButtonForm::Ok() {
    // Hidden boxes are read as well, so the logic gets their text whatever the layout.
    logic_.caption = Std(caption_->text());
    logic_.path = Std(path_->text());
    logic_.setupPath = Std(setupPath_->text());
    return logic_.Ok();
}

void ButtonForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
