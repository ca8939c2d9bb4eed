// A user's input into a dialog's controls, found by their object names: a box clicked and typed
// into, a list's entry chosen by keys, a button clicked.
#pragma once

#include "dialogs/DialogFormTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace FormInput {

// Clicks into a box as a user does, its window made active first: a click activates the window it
// lands in, and until then a shortcut such as Ctrl+A goes to the window that was active (the main
// window after a message box closes), not to the box.
inline void ClickInto(QLineEdit& box) {
    QWidget* window = box.window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
    }
    QTest::mouseClick(&box, Qt::LeftButton);
}

// Replaces a box's text by typing: a click into it, everything selected, the new text typed (or,
// for no text, the selection deleted).
inline void Type(QWidget& form, const QString& name, const QString& text) {
    auto& box = FormTest::Find<QLineEdit>(form, name);
    FormTest::Reveal(form, box);
    ClickInto(box);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

// Replaces the text of an editable list by typing, as into a box.
inline void TypeInList(QWidget& form, const QString& name, const QString& text) {
    auto& list = FormTest::Find<QComboBox>(form, name);
    FormTest::Reveal(form, list);
    QLineEdit* box = list.lineEdit();
    ASSERT_NE(box, nullptr) << name.toStdString() << " takes no typing";
    ClickInto(*box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Chooses the entry of a list with that text by typing into the focused list.
inline void Choose(QWidget& form, const QString& name, const QString& entry) {
    auto& list = FormTest::Find<QComboBox>(form, name);
    FormTest::Reveal(form, list);
    list.setFocus();
    const int index = list.findText(entry);
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
    for (int step = 0; step <= list.count() && list.currentIndex() != index; ++step)
        QTest::keyClick(&list, list.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(list.currentIndex(), index);
}

inline void Click(QWidget& form, const QString& name) { FormTest::Click(form, name); }

}  // namespace FormInput
