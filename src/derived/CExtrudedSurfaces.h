// The keyed collection of extruded surfaces: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CExtrudedSurface.h"

#include <cstdint>
#include <memory>
#include <string>

class CExtrudedSurfaces : public KeyedCollection<CExtrudedSurface> {
public:
    // Makes a new extruded surface with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CExtrudedSurface> Add(const std::string& ID, const std::string& NameS, const std::string& ObjID,
                                  const std::string& DX, const std::string& DY, const std::string& DZ, int32_t StepU,
                                  int32_t StepV, int32_t FillStyle, int32_t FirstColor, int32_t SecondColor,
                                  int32_t Material, int32_t Show, int32_t Smoothness, const std::string& key);
};
