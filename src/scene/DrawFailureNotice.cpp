// Telling a drawing that ran out of memory once.
#include "scene/DrawFailureNotice.h"

#include "common/UserInterface.h"

#include <new>

bool DrawFailureNotice::Run(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const std::bad_alloc&) {
        if (!told_)
            Ui().MsgBox("There is not enough memory to draw the scene. The last drawing stays on screen; "
                        "fewer steps in a graph may help.",
                        UserInterface::Exclamation, "Note");
        told_ = true;
        return false;
    }
    // A completed draw arms the notice again: failure, failure, success, failure shows the message
    // twice. An exception of another type leaves told_ as it was.
    told_ = false;
    return true;
}
