// Answering whatever window opens, at random but in a fixed order.
#include "ui/ModalAnswerer.h"

#include "ui/DialogAnswers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// What a user may type into a field: numbers, names, expressions, and text no field takes.
const char* const kInputs[] = {"",     "0",      "1",     "-2",    "2.5",   "10",      "1e9",    "0.001",
                               "x",    "abc",    "A",     "1/0",   "pi/0",  "sin(x)",  "x^2+1",  "(",
                               "foo+1", "-",     "100000", "u*v",  "t",     "cos(t)",  "2*x-y",  "VAR01"};

// A button that accepts what a form holds.
bool IsOk(const QAbstractButton& button) {
    // The ampersand marks the shortcut key and is dropped before the comparison, so "&OK" matches
    // as "OK". The match is exact and case-sensitive: "Yes to All" does not count.
    const QString text = button.text().remove(QLatin1Char('&')).trimmed();
    return text == "OK" || text == "Ok" || text == "Yes" || text == "Create" || text == "Apply";
}

// isVisible() also needs visible parents, so widgets on a tab page that is not in front are left
// out.
template <class T>
std::vector<T*> Shown(QWidget& window) {
    std::vector<T*> shown;
    for (T* child : window.findChildren<T*>())
        if (child->isVisible() && child->isEnabled()) shown.push_back(child);
    return shown;
}

}  // namespace

// The generator is held by reference and must outlive this object. Its numbers are shared with the
// caller, so one draw more or less here shifts every later choice on both sides.
ModalAnswerer::ModalAnswerer(std::mt19937& random, QString folder)
    : random_(random), folder_(std::move(folder)), trace_(qEnvironmentVariableIsSet("NELVORA_WALK_TRACE")) {
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

// The refusal counts are keyed by window address and last from one Arm to the next.
void ModalAnswerer::Arm() {
    tries_.clear();
    poll_.start();
}

// Stops only the search for windows; an answer Poll has already queued still runs.
void ModalAnswerer::Disarm() { poll_.stop(); }

QString ModalAnswerer::WalkFile() const { return QDir(folder_).filePath(QStringLiteral("walk.qzl")); }

int ModalAnswerer::Below(int count) {
    // A single choice uses up no number. Otherwise the remainder gives 0 to count - 1: a draw of 7
    // with count 3 gives 1.
    if (count <= 1) return 0;
    return int(random_() % uint32_t(count));
}

void ModalAnswerer::Poll() {
    // At most one answer is queued at a time, however often the timer fires before it runs.
    if (answering_) return;
    QWidget* open = WaitingWindow(running_);
    if (!open) return;
    answering_ = true;
    // The window may be closed or deleted before the queued call runs, so it is tracked and
    // checked again there.
    const QPointer<QWidget> target(open);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            // Cleared before Answer, which may not return until a window it opened has closed:
            // Poll must be able to queue that window's answer from the nested event loop. Nested
            // answers end first, so running_ works as a stack.
            answering_ = false;
            if (!target || !target->isVisible()) return;
            running_.push_back(target);
            Answer(*target);
            running_.pop_back();
        },
        Qt::QueuedConnection);
}

void ModalAnswerer::Answer(QWidget& window) {
    if (trace_) std::fprintf(stderr, "    answer %s \"%s\"\n", window.metaObject()->className(),
                             window.windowTitle().toUtf8().constData());
    // Message, file and colour dialogs are QDialogs too, so they are told apart before the general
    // form case.
    if (qobject_cast<QMenu*>(&window)) return AnswerMenu(window);
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) return box->reject();
        QTest::mouseClick(buttons[Below(int(buttons.size()))], Qt::LeftButton);
        return;
    }
    if (qobject_cast<QFileDialog*>(&window)) return AnswerFileDialog(window);
    if (auto* colours = qobject_cast<QColorDialog*>(&window)) {
        colours->setCurrentColor(QColor::fromRgb(random_() & 0xFFFFFF));
        return Chance(70) ? colours->accept() : colours->reject();
    }
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (!dialog) {
        window.close();
        return;
    }
    // A form that keeps refusing is closed as a user would give up.
    if (++tries_[&window] > 3) return dialog->reject();
    // Reached for the first three answers to a window; the fourth rejects it.
    Work(window);
}

void ModalAnswerer::AnswerMenu(QWidget& widget) {
    auto& menu = static_cast<QMenu&>(widget);
    std::vector<QAction*> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) entries.push_back(action);
    if (entries.empty() || Chance(15)) {
        menu.close();
        return;
    }
    QAction* entry = entries[size_t(Below(int(entries.size())))];
    // The click goes to the menu at the entry's place, so the menu handles it as a real one.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
}

void ModalAnswerer::AnswerFileDialog(QWidget& widget) {
    auto& dialog = static_cast<QFileDialog&>(widget);
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    const QString file = WalkFile();
    // Opening needs the file to exist, so even with acceptFiles_ set an open dialog is rejected
    // before the first save.
    if ((!acceptFiles_ && Chance(20)) || (!saving && !QFileInfo::exists(file))) return dialog.reject();
    dialog.selectFile(file);
    // The dialog leaves its name field alone while the field has the focus, which the window system
    // gives when it will: the name is typed there too.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file);
    // QFileDialog::accept is protected; the call through the base class still reaches it, as it is
    // virtual.
    static_cast<QDialog&>(dialog).accept();
    // Accepting can leave the dialog open, for instance when overwriting is declined; rejecting it
    // lets the caller go on.
    if (dialog.isVisible()) dialog.reject();
}

void ModalAnswerer::Fill(QWidget& window) {
    // Tabs are switched first, because the later searches see only the page in front.
    for (QTabWidget* tabs : Shown<QTabWidget>(window))
        if (Chance(30)) tabs->setCurrentIndex(Below(tabs->count()));
    for (QLineEdit* edit : Shown<QLineEdit>(window)) {
        // A spin box's inner line edit is skipped here and set by value below.
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || edit->isReadOnly() || !Chance(60)) continue;
        edit->setText(QString::fromLatin1(kInputs[Below(int(std::size(kInputs)))]));
    }
    for (QPlainTextEdit* edit : Shown<QPlainTextEdit>(window))
        if (!edit->isReadOnly() && Chance(60)) edit->setPlainText(QString::fromLatin1(kInputs[Below(int(std::size(kInputs)))]));
    for (QComboBox* combo : Shown<QComboBox>(window))
        if (combo->count() > 0 && Chance(50)) combo->setCurrentIndex(Below(combo->count()));
    // Stays within the first 1000 values from the minimum: a range of 1 to 5 draws Below(5) and
    // gives 1 to 5.
    for (QSpinBox* spin : Shown<QSpinBox>(window))
        if (Chance(40)) spin->setValue(spin->minimum() + Below(std::min(1000, spin->maximum() - spin->minimum() + 1)));
    // Below(101) makes both ends reachable; in a range of 0 to 2 a draw of 25 gives 0.5.
    for (QDoubleSpinBox* spin : Shown<QDoubleSpinBox>(window))
        if (Chance(40)) spin->setValue(spin->minimum() + (spin->maximum() - spin->minimum()) * Below(101) / 100.0);
    for (QCheckBox* box : Shown<QCheckBox>(window))
        if (Chance(30)) box->click();
    for (QRadioButton* radio : Shown<QRadioButton>(window))
        if (Chance(20)) radio->click();
    for (QListWidget* list : Shown<QListWidget>(window))
        if (list->count() > 0 && Chance(50)) list->setCurrentRow(Below(list->count()));
}

void ModalAnswerer::Work(QWidget& window) {
    // Changing a field runs the form's own handlers, which may delete the window.
    const QPointer<QWidget> alive(&window);
    Fill(window);
    if (!alive) return;
    // Collected after filling, since input may enable or hide buttons.
    std::vector<QPushButton*> buttons = Shown<QPushButton>(window);
    if (buttons.empty()) {
        window.close();
        return;
    }
    QPushButton* chosen = nullptr;
    if (Chance(60)) {
        const auto ok = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return IsOk(*b); });
        if (ok != buttons.end()) chosen = *ok;
    }
    // Also taken when no accepting button was found. With three buttons, one of them OK, OK is
    // pressed in about 73 of 100 cases: 60 directly and a third of the other 40.
    if (!chosen) chosen = buttons[size_t(Below(int(buttons.size())))];
    // Kept last: the click may delete the window or run a nested dialog, so nothing here touches
    // the window afterwards.
    chosen->click();
}
