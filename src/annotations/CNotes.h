// The keyed collection of notes: all of the document, or the selected ones.
#pragma once

#include "annotations/CNote.h"
#include "common/KeyedCollection.h"

#include <cstdint>
#include <memory>
#include <string>

class CNotes : public KeyedCollection<CNote> {
public:
    // Makes a new note with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CNote> Add(const std::string& ID, float PosX, float PosY, int16_t Decim, const std::string& VarName,
                               int32_t NoteType, const std::string& Para1, const std::string& Para2,
                               const std::string& Para3, const std::string& key);

    // Moves the computed notes after every other note, each group keeping its order: the order a
    // reading gives, which takes computed notes once every measured value exists. Notes are keyed
    // by their IDs.
    void ComputedLast();
};
