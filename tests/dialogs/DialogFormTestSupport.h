// Driving a dialog form through its widgets: finding a control by its name, pressing OK or Cancel,
// and a screenshot of the form for a look at its layout.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

namespace FormTest {

template <class Widget>
Widget& Find(QWidget& form, const QString& name) {
    auto* widget = form.findChild<Widget*>(name);
    if (!widget) throw std::runtime_error("no control " + name.toStdString());
    return *widget;
}

inline void SetText(QWidget& form, const QString& name, const QString& text) {
    Find<QLineEdit>(form, name).setText(text);
}
inline QString TextOf(QWidget& form, const QString& name) { return Find<QLineEdit>(form, name).text(); }

// Brings the tab holding the widget to the front, as the user would before using it.
inline void Reveal(QWidget& form, QWidget& widget) {
    for (QTabWidget* tabs : form.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(&widget)) tabs->setCurrentIndex(i);
}

// What a click met on a button that did not click: the state that decides whether it does.
inline std::string ClickMissed(const QAbstractButton& button, QPoint at) {
    const QWidget* focus = QApplication::focusWidget();
    std::ostringstream text;
    text << "the click on " << button.objectName().toStdString() << " at " << at.x() << "," << at.y()
         << " did not click it: enabled " << button.isEnabled() << ", visible " << button.isVisible() << ", size "
         << button.width() << "x" << button.height() << ", down " << button.isDown() << ", window active "
         << button.window()->isActiveWindow() << ", focus "
         << (focus ? focus->objectName().toStdString() + " (" + focus->metaObject()->className() + ")" : "none")
         << ", mouse buttons " << int(QApplication::mouseButtons());
    return text.str();
}

// A click as a user gives it; true when the button clicked, or went with its window.
inline bool MouseClicks(QAbstractButton& button, QPoint at) {
    const QPointer<QAbstractButton> alive(&button);
    bool clicked = false;
    const auto spy = QObject::connect(&button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    QTest::mouseClick(&button, Qt::LeftButton, {}, at);
    if (!alive) return true;
    QObject::disconnect(spy);
    return clicked;
}

inline void Click(QWidget& form, const QString& name) {
    auto& button = Find<QAbstractButton>(form, name);
    Reveal(form, button);
    // Near the left edge: a check box or option button reacts on its indicator and text only.
    const QPoint at(std::min(8, button.width() / 2), button.height() / 2);
    if (MouseClicks(button, at)) return;
    // An enabled, shown button that did not take the click never reached the program's code, which
    // runs on its clicked signal: the lost input is said and given once more.
    const std::string missed = ClickMissed(button, at);
    if (button.isEnabled() && button.isVisible() && MouseClicks(button, at))
        std::cerr << missed << "; clicked again\n";
    else
        ADD_FAILURE() << missed;
}

// Shows the form as the user sees it.
inline void Show(QDialog& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// Presses OK; true when the dialog closed with it.
inline bool PressOk(QDialog& form) {
    Click(form, "ok");
    return !form.isVisible() && form.result() == QDialog::Accepted;
}

// Saves the form's picture into the screenshots folder of the test's working folder.
inline void Screenshot(QDialog& form, const QString& name) {
    QDir().mkpath(QStringLiteral("screenshots"));
    const QString path = QStringLiteral("screenshots/%1.png").arg(name);
    ASSERT_TRUE(form.grab().save(path)) << path.toStdString();
}

}  // namespace FormTest
