// The keyed collection of canvas texts: all of the document, or the selected ones.
#pragma once

#include "annotations/CText.h"
#include "common/KeyedCollection.h"

#include <cstdint>
#include <memory>
#include <string>

class CTexts : public KeyedCollection<CText> {
public:
    // Makes a new canvas text with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CText> Add(const std::string& ID, float PosX, float PosY, float PosZ, int32_t TType,
                               const std::string& Content, int32_t FontSize, int32_t ForeColor, const std::string& key);
};
