// Windows closing over the main window.
#include "app/ClosedWindowWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

ClosedWindowWatch::ClosedWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

ClosedWindowWatch::~ClosedWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool ClosedWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    uncovered_ = true;
    // Once the event loop runs outside busy work, it paints what the window uncovered.
    QTimer::singleShot(0, this, [this] {
        if (!held_) uncovered_ = false;
    });
    return false;
}
