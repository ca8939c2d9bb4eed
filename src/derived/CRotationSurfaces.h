// The keyed collection of surfaces of rotation: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CRotationSurface.h"

#include <cstdint>
#include <memory>
#include <string>

class CRotationSurfaces : public KeyedCollection<CRotationSurface> {
public:
    // Makes a new surface of rotation with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CRotationSurface> Add(const std::string& ID, const std::string& NameS, const std::string& RotCenterID,
                                 const std::string& RotObjID, const std::string& RotAngle, int32_t StepU, int32_t StepV,
                                 int32_t FillStyle, int32_t FirstColor, int32_t SecondColor, int32_t Material,
                                 int32_t Show, int32_t Smoothness, const std::string& key);
};
