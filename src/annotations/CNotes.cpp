// Adding to the keyed collection CNotes, and keeping computed notes last.
#include "annotations/CNotes.h"

#include "annotations/NoteKind.h"

#include <vector>

// Fills new notes and adds them by key, and puts computed notes behind the others when the order
// is broken.
std::shared_ptr<CNote> CNotes::Add(const std::string& ID, float PosX, float PosY, int16_t Decim,
                                   const std::string& VarName, int32_t NoteType, const std::string& Para1,
                                   const std::string& Para2, const std::string& Para3, const std::string& key) {
    auto element = std::make_shared<CNote>();
    element->ID = ID;
    element->PosX = PosX;
    element->PosY = PosY;
    element->Decim = Decim;
    element->VarName = VarName;
    element->NoteType = NoteType;
    element->Para1 = Para1;
    element->Para2 = Para2;
    element->Para3 = Para3;
    KeyedCollection<CNote>::Add(element, key);
    return element;
}

void CNotes::ComputedLast() {
    bool computedBefore = false, out = false;
    for (const auto& note : *this) {
        const bool computed = note->NoteType == kComputedNote;
        // Only another kind after a computed note breaks the order: measured, computed, measured
        // sets out at the third note, while measured, computed, computed leaves it false.
        out = out || (computedBefore && !computed);
        computedBefore = computedBefore || computed;
    }
    if (!out) return;
    // The computed notes are gathered first so that nothing is removed during a walk of the
    // collection; these pointers also keep them alive until they are added again.
    std::vector<std::shared_ptr<CNote>> computed;
    for (const auto& note : *this)
        if (note->NoteType == kComputedNote) computed.push_back(note);
    for (const auto& note : computed) Remove(note->ID);
    for (auto& note : computed) KeyedCollection<CNote>::Add(note, note->ID);
}
