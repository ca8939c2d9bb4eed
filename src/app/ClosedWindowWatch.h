// Notes that a window of the program closed (a menu, a dialog, a message box) whose place the main
// window may still show: busy work began before the event loop came back to paint it. The note goes
// with the next pass of the event loop outside busy work, or when the busy work forgets it.
#pragma once

#include <QObject>

class ClosedWindowWatch : public QObject {
public:
    // Watches every window of the application.
    ClosedWindowWatch();
    ~ClosedWindowWatch() override;

    bool Uncovered() const { return uncovered_; }
    // The main window was painted over.
    void Forget() { uncovered_ = false; }
    // Held while busy work runs, which paints the window over itself: a question's event loop ending
    // with the question's window does not come back to paint it.
    void Hold(bool held) { held_ = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool uncovered_ = false;
    bool held_ = false;
};
