// Adding to the keyed collection CRotationSurfaces.
#include "derived/CRotationSurfaces.h"

// Sets the fields and stores the surface through the base collection's Add. Nothing is checked or
// built here: a StepV below 1 or a missing parent shows only when GetPoints returns false.
// Neighbouring parameters share a type, five strings and then eight integers, so a swapped pair
// still compiles.
std::shared_ptr<CRotationSurface> CRotationSurfaces::Add(const std::string& ID, const std::string& NameS, const std::string& RotCenterID,
                                       const std::string& RotObjID, const std::string& RotAngle, int32_t StepU,
                                       int32_t StepV, int32_t FillStyle, int32_t FirstColor, int32_t SecondColor,
                                       int32_t Material, int32_t Show, int32_t Smoothness, const std::string& key) {
    auto element = std::make_shared<CRotationSurface>();
    element->ID = ID;
    element->NameS = NameS;
    element->RotCenterID = RotCenterID;
    element->RotObjID = RotObjID;
    element->RotAngle = RotAngle;
    element->StepU = StepU;
    element->StepV = StepV;
    element->FillStyle = FillStyle;
    element->FirstColor = FirstColor;
    element->SecondColor = SecondColor;
    element->Material = Material;
    element->Show = Show;
    element->Smoothness = Smoothness;
    KeyedCollection<CRotationSurface>::Add(element, key);
    return element;
}
