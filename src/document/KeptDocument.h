// The document as it stood before a reading, kept aside so that a reading that fails puts it back
// whole: its objects, its selection, its ID counter and last label, its view and its change marks.
// Undo stacks and file state are left to the reading, which changes them as its last step, before
// Release.
#pragma once

#include "document/ChangedObjects.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

#include <string>

class KeptDocument {
public:
    enum class Objects {
        Taken,   // the document is left empty for a reading that replaces it
        Copied,  // the document keeps its objects for a reading that adds to them (a merge)
    };

    explicit KeptDocument(Objects objects);
    // Lets the kept document go when neither Restore nor Release ran (a reading that ended by an
    // exception nobody caught restores it).
    ~KeptDocument();
    KeptDocument(const KeptDocument&) = delete;
    KeptDocument& operator=(const KeptDocument&) = delete;

    // Neither allocates, so that what a reading does after it cannot fail for want of memory.
    // Drops what the reading made and puts the kept document back as it was.
    void Restore();
    // The reading succeeded: the kept objects that left the document go, their players' timers stopped.
    void Release();

private:
    DocumentContainer kept_;
    int32_t idNum_;
    int32_t varNum_;
    std::string lastLabel_;
    ViewState view_;
    SceneView sceneView_;
    ChangedObjects changed_;
    bool settled_ = false;
};
