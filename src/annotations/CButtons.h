// The keyed collection of canvas buttons: all of the document, or the selected ones.
#pragma once

#include "annotations/CButton.h"
#include "common/KeyedCollection.h"

#include <memory>
#include <string>
#include <vector>

class CButtons : public KeyedCollection<CButton> {
public:
    // Makes a new button with these fields (not selected, not hidden), adds it under key (no key when
    // empty) and returns it.
    std::shared_ptr<CButton> Add(const std::string& ID, int16_t BTType, float PosX, float PosY, bool Status,
                                 std::vector<std::string> ObjIDs, const std::string& Label, int16_t PathType,
                                 const std::string& Para1, const std::string& key);
};
