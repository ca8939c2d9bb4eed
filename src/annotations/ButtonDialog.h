// The "Button Properties" dialog's logic: a new show/hide, link or sample button, or the caption and
// target of an existing one. The dialog decides at loading whether it edits, and keeps that button.
#pragma once

#include "annotations/CButton.h"

#include <cstdint>
#include <memory>
#include <string>

class ButtonDialog {
public:
    // Which controls show: the path ones only for a sample button, the link box for a link.
    enum class Layout { ShowHide, Link, SampleAbsolute, SampleRelative };

    static constexpr const char* kSetupPathCaption = "Setup Path +";  // the label beside the sample's relative path

    std::string pathCaption = "File Path:";         // the label beside the path box
    std::string caption;                             // the button's caption
    std::string path;                                // the link, or a sample's absolute path
    std::string setupPath = "Tutorials/T000.qzl";    // a sample's path under the program's folder
    bool relativePath = false;                       // "Related Path" chosen
    int16_t mintBTType = 0;                          // the kind OK makes: 1, 2 or 3
    Layout layout = Layout::ShowHide;

    // Takes the button the edit protocol names and shows its caption and target; nothing otherwise.
    void Form_Load();
    // What the Draw menu's command sets for a new button of this kind; a sample button starts on the
    // shipped tutorial by its path under the program's folder.
    void PrepareNew(int16_t kind);
    // "...": the file dialog; its path (empty when cancelled) replaces the absolute path.
    void Browse();
    void ChooseAbsolutePath();
    void ChooseRelativePath();
    // OK: makes the button at the overlay cursor (with one snapshot) or changes the edited one; true
    // when the dialog closes, false when the edited button was gone (the next OK makes a new one) or
    // when a link or sample button's path is empty ("Illegal data exist." naming the box).
    bool Ok();
    // Cancel: leaves the edit protocol.
    void Cancel();

    bool Editing() const { return edited_ != nullptr; }

private:
    std::shared_ptr<CButton> edited_;
};
