// The user interface of core code, answered with Qt message boxes and canvas updates.
#pragma once

#include "common/UserInterface.h"

#include <functional>

class QWidget;

class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}

    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override;

    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetRedrawHandler(std::function<void()> handler) { redraw_ = std::move(handler); }

private:
    QWidget* parent_;
    std::function<void()> redraw_;
};
