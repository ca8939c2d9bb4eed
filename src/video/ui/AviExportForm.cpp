// The Save Animation As AVI File form's widgets.
#include "video/ui/AviExportForm.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "common/ui/FormParts.h"
#include "video/ui/CompressionOptionsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lets the user pick captured frames into a second list, set a speed and save the result as an AVI
// file. The widgets hold no state of their own that counts: each button goes through Press, which
// copies the current rows and the speed text into the logic object, runs one of its actions and
// then has ShowLists rebuild both lists from it. The logic can also ask for a rebuild itself
// through FramesChanged. Saving calls back into the form for the compression options, which are
// asked for in a modal dialog.
QPushButton* ExportButton(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    if (tip) button->setToolTip(QString::fromUtf8(tip));
    // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter in
    // the speed box would press one of them.
    button->setAutoDefault(false);
    return button;
}

QListWidget* Frames(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

}  // namespace

AviExportForm::AviExportForm(FrameGenerator* generator, QWidget* parent) : QDialog(parent), logic_(generator) {
    setWindowTitle(QStringLiteral("Save Animation As AVI File"));
    setWindowFlag(Qt::Tool);
    // Closing destroys the form and the logic object inside it, so the form has to be created with
    // new, and a pointer kept elsewhere dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    animationFrames_ = Frames(this, "animationFrames");
    selectedFrames_ = Frames(this, "selectedFrames");
    speed_ = FormParts::Text(this, "speed", logic_.Speed);
    auto* select = ExportButton(this, "selectFrame", ">", "Select a frame");
    auto* selectAll = ExportButton(this, "selectAllFrames", ">>", "Select all frames");
    auto* remove = ExportButton(this, "deleteFrame", "Del", "Delete the selected frame");
    auto* generate = ExportButton(this, "generateFrames", "Generate Frames");
    auto* save = ExportButton(this, "saveAnimation", "Save Animation");

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(selectAll);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Animation Frames"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected Frames"), this), 0, 2);
    grid->addWidget(animationFrames_, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(selectedFrames_, 1, 2);
    auto* speed = new QHBoxLayout;
    speed->addWidget(new QLabel(QStringLiteral("Speed"), this));
    speed->addWidget(speed_);
    speed->addWidget(new QLabel(QStringLiteral("Frames/Second"), this));
    speed->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addWidget(generate);
    actions->addStretch();
    actions->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(speed);
    layout->addLayout(actions);

    // Lets the lists follow changes that the logic makes outside a button press, when ShowLists at
    // the end of Press would not run.
    logic_.FramesChanged = [this] { ShowLists(); };
    connect(select, &QPushButton::clicked, this, [this] { Press([this] { logic_.Select(); }); });
    connect(selectAll, &QPushButton::clicked, this, [this] { Press([this] { logic_.SelectAll(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { Press([this] { logic_.Delete(); }); });
    connect(generate, &QPushButton::clicked, this, [this] { Press([this] { logic_.GenerateFrames(); }); });
    connect(save, &QPushButton::clicked, this, [this] {
        Press([this] {
            // The logic supplies the frame size and the options to start from; a false result
            // means the user cancelled and options are unchanged.
            logic_.SaveAnimation([this](int32_t width, int32_t height, CompressionOptions& options) {
                return CompressionOptionsForm::Choose(this, width, height, options);
            });
        });
    });
}

// The rows and the speed are read before the action because the logic works on its own copies. A
// standard exception is turned into a message box here, since Qt does not support exceptions
// thrown out of a slot.
void AviExportForm::Press(const std::function<void()>& action) {
    logic_.AnimationFrameIndex = animationFrames_->currentRow();
    logic_.SelectedFrameIndex = selectedFrames_->currentRow();
    logic_.Speed = FormParts::Std(speed_->text());
    try {
        action();
    } catch (const std::exception& error) {
        Ui().MsgBox(error.what(), UserInterface::Critical, AppTitle::kText);
    }
    // Also reached after a caught exception, so that the lists show whatever the action had
    // changed before it failed.
    ShowLists();
}

void AviExportForm::ShowLists() {
    const auto fill = [](QListWidget* list, const std::vector<std::string>& entries, int32_t current) {
        list->clear();
        for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
        list->setCurrentRow(current);
    };
    // Read before fill, because clearing the widget loses its current row. With row 4 current and
    // only 3 entries left, 4 < 3 fails and -1 leaves nothing selected; with 5 entries row 4 is
    // selected again.
    const int32_t current = animationFrames_->currentRow();
    fill(animationFrames_, logic_.AnimationFrames, current < int32_t(logic_.AnimationFrames.size()) ? current : -1);
    // This row comes from the logic and not from the widget, so an action can move the selection
    // by setting SelectedFrameIndex.
    const int32_t chosen = logic_.SelectedFrameIndex;
    fill(selectedFrames_, logic_.SelectedFrames, chosen < int32_t(logic_.SelectedFrames.size()) ? chosen : -1);
}
