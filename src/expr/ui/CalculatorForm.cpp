// The Expression Calculator's widgets.
#include "expr/ui/CalculatorForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off because a push button inside a QDialog has it on, and Return could
// then click one of these buttons. The parent owns the button and deletes it.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Builds the widgets as children of the dialog, which then owns them, and wires the keys, Insert,
// Calculate and Reset through Run, so that logic_ works on what the boxes hold at the moment of
// the click.
CalculatorForm::CalculatorForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Expression Calculator"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    expression_ = new QLineEdit(this);
    expression_->setObjectName("expression");
    // The filter sees a key press before the line edit does, which is how Return reaches
    // eventFilter below.
    expression_->installEventFilter(this);
    result_ = new QLineEdit(this);
    result_->setObjectName("result");

    // Keypad rows: caption and button name.
    const std::pair<const char*, const char*> keys[4][5] = {
        {{"1", "key1"}, {"2", "key2"}, {"3", "key3"}, {"+", "keyPlus"}, {"*", "keyTimes"}},
        {{"4", "key4"}, {"5", "key5"}, {"6", "key6"}, {"-", "keyMinus"}, {"/", "keyDivide"}},
        {{"7", "key7"}, {"8", "key8"}, {"9", "key9"}, {"(", "keyOpen"}, {")", "keyClose"}},
        {{"0", "key0"}, {".", "keyPoint"}, {",", "keyComma"}, {"^", "keyPower"}, {"B", "keyBackspace"}},
    };
    auto* keypad = new QGridLayout;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            // The caption doubles as the text the key inserts, so changing a caption in the table
            // changes what is typed.
            const QString caption = QString::fromUtf8(keys[row][column].first);
            auto* key = Button(this, QString::fromUtf8(keys[row][column].second), caption);
            key->setFixedSize(24, 24);
            keypad->addWidget(key, row, column);
            // "B" is the one caption that is an action and not text to insert.
            if (caption == "B") {
                key->setToolTip(QStringLiteral("Backspace"));
                connect(key, &QPushButton::clicked, this, [this] { Run([this] { logic_.Backspace(); }); });
            } else {
                // The outer lambda copies the caption because the loop variable is gone when the
                // click comes. The inner one may refer to it, since Run calls the step before it
                // returns.
                connect(key, &QPushButton::clicked, this,
                        [this, caption] { Run([&] { logic_.InsertAtCursor(caption); }); });
            }
        }

    auto* functions = new QListWidget(this);
    functions->setObjectName("functions");
    functions->addItems(CalculatorDialog::Functions());
    auto* insert = Button(this, "insert", QStringLiteral("Insert"));
    connect(insert, &QPushButton::clicked, this, [this, functions] {
        // With no row selected the entry is an empty string, and the step still runs with it.
        const QString entry = functions->currentItem() ? functions->currentItem()->text() : QString();
        Run([&] { logic_.InsertAtCursor(entry); });
    });
    auto* functionHead = new QHBoxLayout;
    functionHead->addWidget(new QLabel(QStringLiteral("Function"), this));
    functionHead->addWidget(insert);
    auto* functionColumn = new QVBoxLayout;
    functionColumn->addLayout(functionHead);
    functionColumn->addWidget(functions);

    auto* middle = new QHBoxLayout;
    middle->addLayout(keypad);
    middle->addLayout(functionColumn);

    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(QStringLiteral("Result"), this));
    resultRow->addWidget(result_);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* calculate = Button(this, "calculate", QStringLiteral("Calculate"));
    auto* reset = Button(this, "reset", QStringLiteral("Reset"));
    auto* cancel = Button(this, "cancel", QStringLiteral("Cancel"));
    connect(calculate, &QPushButton::clicked, this, [this] { Run([this] { logic_.Calculate(); }); });
    connect(reset, &QPushButton::clicked, this, [this] { Run([this] { logic_.Reset(); }); });
    // Cancel bypasses Run, so neither the logic nor the two boxes are touched by it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(reset);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Expression"), this));
    layout->addWidget(expression_);
    layout->addLayout(middle);
    layout->addLayout(resultRow);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    expression_->setFocus();
}

// The boxes are the source of truth: text and cursor are copied into logic_, the step runs, and
// the outcome is copied back. If the step throws, the copy back is skipped. Whatever it left in
// these four fields does no harm, because the next Run overwrites them from the boxes.
template <class Step>
void CalculatorForm::Run(Step step) {
    logic_.Expression = expression_->text();
    logic_.Result = result_->text();
    logic_.SelStart = expression_->cursorPosition();
    // Cleared first, so that a true value afterwards comes from this step and not from an earlier
    // one.
    logic_.Focused = false;
    try {
        step();
    } catch (const std::exception&) {
        // A failing step changes nothing on screen.
        return;
    }
    expression_->setText(logic_.Expression);
    result_->setText(logic_.Result);
    // Must follow setText, which moves the cursor to the end of the text.
    expression_->setCursorPosition(logic_.SelStart);
    if (logic_.Focused) expression_->setFocus();
}

// Return and the numeric pad's Enter calculate. Returning true swallows the key, so neither the
// line edit nor the dialog handles it as well; other events go on to QDialog.
bool CalculatorForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == expression_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Run([this] { logic_.Calculate(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
