// A user interface for tests: records every message box and answers from a queue.
#pragma once

#include "common/UserInterface.h"

#include <deque>
#include <string>
#include <vector>

class RecordingUserInterface : public UserInterface {
public:
    struct Message {
        std::string prompt;
        int style;
        std::string title;
    };

    // Installs itself in the document container for its lifetime.
    RecordingUserInterface();
    ~RecordingUserInterface() override;

    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override { ++redraws; }

    // Answers the next questions in order; without one, the first button is pressed.
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }

    std::vector<Message> messages;
    int redraws = 0;

private:
    std::deque<Answer> answers_;
};
