// What a two-press tool keeps between its presses: the figure the first press added, tracked by its
// ID and object, the figure's own points (the one fixed at the first press and the one following the
// cursor), and the document point the first press took or made, with its placement to take back.
#pragma once

#include "tools/ClickPlacement.h"
#include "tools/ToolSupport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

template <class Figure, class Collection>
class FigureInProgress {
public:
    // The first press is done and the figure is still the collection's element under its ID; a
    // figure that left the document (undo, open) is not.
    bool Active(const Collection& collection) const {
        return clickNum == 1 && collection.Contains(id) && collection.Item(id) == figure;
    }

    // Removes an active figure with the start point's two link records (its own role and the free
    // point's), and the start point when the first press made it; then forgets.
    void Cancel(Collection& collection) {
        if (Active(collection)) {
            collection.Remove(id);
            ToolSupport::Unlink(*startPoint, id);
            ToolSupport::Unlink(*startPoint, id);
            start->Revert();
        }
        Forget();
    }

    void Forget() { *this = FigureInProgress(); }

    // Forgets a figure in progress that left the document.
    void ForgetIfGone(const Collection& collection) {
        if (clickNum != 0 && !Active(collection)) Forget();
    }

    int16_t clickNum = 0;
    std::string id;
    std::shared_ptr<Figure> figure;
    std::shared_ptr<Position> fixedPt;   // the figure's own point fixed at the first press
    std::shared_ptr<Position> movingPt;  // the figure's own point that follows the cursor
    std::shared_ptr<Position> startPoint;
    std::optional<ClickPlacement> start;
};
