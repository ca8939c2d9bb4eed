// What the Text dialog holds and does, without its widgets: the content, the font size list and the
// colour swatch, the values it publishes on OK, and editing a canvas text named by the edit protocol.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TextDialog {
public:
    // Controls.
    std::string Content;                 // the content box
    std::vector<std::string> FontSizes;  // "1" to "10"
    int32_t FontSizeIndex = -1;          // the chosen entry; -1 for none
    int32_t SwatchColour = 0;         // &HBBGGRR

    // Published by OK; a fresh dialog, and a cancelled one, holds an empty text, 0 and 0.
    std::string TextContent;
    int16_t TextSize = 0;
    int32_t TextColor = 0;

    // Fills the size list and shows the edited text when the edit protocol names one, else an empty
    // box, size 3 and black.
    void Form_Load();
    // Publishes the values and writes them into the edited text, recording one undo snapshot when
    // that changed it. With no size chosen (an edited text's size is not in the list) the text keeps
    // its size. False when the dialog stays open: the edited text is gone, which the user is
    // told.
    bool Ok();
    // Leaves the edit protocol and forgets the published values.
    void Cancel();

private:
    bool Editing() const;
    // The chosen entry's size, else the size the dialog opened with.
    int32_t ChosenSize() const;
    int32_t keptSize_ = 3;
};
