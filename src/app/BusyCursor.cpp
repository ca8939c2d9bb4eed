// The wait cursor as Qt's application override cursor, which stacks: guards nest as scopes do.
#include "app/BusyCursor.h"

#include <QApplication>
#include <QCursor>

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

BusyCursor::Lifted::Lifted() {
    const QCursor* shown = QApplication::overrideCursor();
    lifted_ = shown && shown->shape() == Qt::WaitCursor;
    if (lifted_) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

BusyCursor::Lifted::~Lifted() {
    if (lifted_) QApplication::restoreOverrideCursor();
}
