// The note: its record and hit test.
#include "annotations/CNote.h"

#include "annotations/OverlayBox.h"
#include "common/NumberText.h"
#include "figures/RecordFields.h"

// Writes the note as one space-separated record closed by ";;" and tests clicks against the box at
// its position. Value and Caption are not in the record, so a note read back needs computing
// again.
std::string CNote::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    return ID + ' ' + std::to_string(NoteType) + ' ' + FormatSingle(PosX) + ' ' + FormatSingle(PosY) + ' ' +
           std::to_string(Decim) + ' ' + VarName + ' ' + Wrapped(Para1) + ' ' + Wrapped(Para2) + ' ' +
           Wrapped(Para3) + ' ' + Flag(Selected) + ' ' + Flag(Hide) + ";;";
}

bool CNote::Pick(float x, float y) const { return OverlayBox::Contains(PosX, PosY, x, y); }
