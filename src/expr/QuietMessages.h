// While it lives, the expression engine's message boxes go nowhere: sampling and drawing never ask
// the user anything, whatever texts a document brings, nor does a note's text told about before.
#pragma once

#include "common/SilentUserInterface.h"
#include "document/DocumentContainer.h"

class QuietMessages {
public:
    QuietMessages() : previous_(&Ui()) { Doc().SetUi(&silent_); }
    ~QuietMessages() { Doc().SetUi(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    SilentUserInterface silent_;
    UserInterface* previous_;
};
