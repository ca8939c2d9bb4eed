// Answers every modal window and pop-up menu that opens while it is armed, as a user who tries
// anything: a message box with one of its buttons, a file dialog with a file of the walk's folder (or
// cancelled), a form with good and bad input in its fields and then one of its buttons, a pop-up
// menu with one of its entries. The choices come from the caller's generator in the order the
// windows open, so the answers do not depend on the machine's speed: a zero-interval timer only finds
// the window once its event loop runs, and the answer runs queued from there, so a window that an
// answer opens in turn is answered too. NELVORA_WALK_TRACE=1 prints each window answered.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <map>
#include <random>
#include <vector>

class QWidget;

class ModalAnswerer : public QObject {
public:
    // Files are chosen in folder.
    ModalAnswerer(std::mt19937& random, QString folder);

    // Answers windows from now on / no more.
    void Arm();
    void Disarm();
    // While set, file dialogs are accepted with the walk's file and never cancelled.
    void SetAcceptFiles(bool accept) { acceptFiles_ = accept; }

    // Fills a window's fields with good and bad input and presses one of its buttons; modeless
    // windows are worked this way too.
    void Work(QWidget& window);

    // The walk's document file.
    QString WalkFile() const;

private:
    void Poll();
    void Answer(QWidget& window);
    void AnswerMenu(QWidget& menu);
    void AnswerFileDialog(QWidget& dialog);
    void Fill(QWidget& window);
    int Below(int count);
    bool Chance(int percent) { return Below(100) < percent; }

    std::mt19937& random_;
    QString folder_;
    QTimer poll_;
    bool answering_ = false;
    bool acceptFiles_ = false;
    bool trace_;  // each window answered is printed
    // The windows whose answers are running, and how often each was answered.
    std::vector<QPointer<QWidget>> running_;
    std::map<QWidget*, int> tries_;
};
