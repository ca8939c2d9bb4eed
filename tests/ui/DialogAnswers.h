// Answers the modal dialogs and pop-up menus a scenario expects, in turn, as the user would: each
// answer given in advance runs on the next dialog or pop-up that is open while the program waits
// for it. An answer no dialog came for, a dialog nobody expected, and a dialog still waiting after
// the last answer (named as left open by it) fail the test; the dialog is closed, so a test never
// hangs on it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// The pop-up menu or modal window waiting for an answer: shown, and none of those whose answers are
// running; null when there is none.
QWidget* WaitingWindow(const std::vector<QPointer<QWidget>>& running);

class DialogAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget&)>;

    DialogAnswers();
    ~DialogAnswers() override;

    // The next dialog or pop-up menu gets this answer; what names it in failure messages.
    void Next(std::string what, Answer answer);
    // Fails for each answer no dialog came for, and forgets them.
    void ExpectAllUsed();

private:
    void Poll();

    struct Pending {
        std::string what;
        Answer answer;
    };
    std::deque<Pending> pending_;
    // What each answer was given to, in order: named when a window comes that nobody expected.
    std::vector<std::string> answered_;
    QTimer poll_;
    bool answering_ = false;  // an answer waits to run in the dialog's own event loop
    // The dialogs whose answers are running: one shows again between the dialogs its answer opens.
    std::vector<QPointer<QWidget>> running_;
    // The window the last answer ran on, and that answer: still waiting when no answer is left, it
    // was left open by that answer.
    QPointer<QWidget> lastAnswered_;
    std::string lastAnswer_;
};
