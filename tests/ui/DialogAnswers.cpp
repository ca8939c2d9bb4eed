// Answering dialogs and pop-up menus from a timer that runs inside their event loops.
#include "ui/DialogAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Describe(const QWidget& widget) {
    std::string text = std::string(widget.metaObject()->className()) + " \"" + widget.windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget)) text += ": " + box->text().toStdString();
    return text;
}

void Close(QWidget& widget) {
    if (auto* dialog = qobject_cast<QDialog*>(&widget))
        dialog->reject();
    else
        widget.close();
}

}  // namespace

DialogAnswers::DialogAnswers() {
    // The interval only paces the polling: every dialog waits for its answer.
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start();
}

DialogAnswers::~DialogAnswers() = default;

void DialogAnswers::Next(std::string what, Answer answer) { pending_.push_back({std::move(what), std::move(answer)}); }

void DialogAnswers::ExpectAllUsed() {
    for (const Pending& pending : pending_) ADD_FAILURE() << "no dialog came for the answer: " << pending.what;
    pending_.clear();
}

QWidget* WaitingWindow(const std::vector<QPointer<QWidget>>& running) {
    QWidget* open = QApplication::activePopupWidget();
    if (!open) open = QApplication::activeModalWidget();
    if (!open || !open->isVisible()) return nullptr;
    for (const QPointer<QWidget>& answered : running)
        if (answered == open) return nullptr;
    return open;
}

void DialogAnswers::Poll() {
    if (answering_) return;
    QWidget* open = WaitingWindow(running_);
    if (!open) return;
    answering_ = true;
    const QPointer<QWidget> target(open);
    if (pending_.empty()) {
        std::string before;
        for (const std::string& answered : answered_) before += "\n  " + answered;
        // The window the last answer went to, still waiting, was left open by that answer.
        if (open == lastAnswered_)
            ADD_FAILURE() << "the answer left its window open: " << lastAnswer_ << ": " << Describe(*open)
                          << (open->isActiveWindow() ? ", active" : ", not active");
        else
            ADD_FAILURE() << "unexpected " << Describe(*open) << "\nafter the answers given to:"
                          << (before.empty() ? " none" : before);
        QMetaObject::invokeMethod(this, [this, target] {
            answering_ = false;
            if (target) Close(*target);
        }, Qt::QueuedConnection);
        return;
    }
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    answered_.push_back(next.what + ": " + Describe(*open));
    // The answer runs after this tick, so a dialog it opens in turn is polled and answered too.
    QMetaObject::invokeMethod(this, [this, target, next] {
        answering_ = false;
        if (!target) {
            ADD_FAILURE() << "the dialog closed before its answer: " << next.what;
            return;
        }
        SCOPED_TRACE(next.what);
        running_.push_back(target);
        next.answer(*target);
        running_.pop_back();
        lastAnswered_ = target;
        lastAnswer_ = next.what;
    }, Qt::QueuedConnection);
}
