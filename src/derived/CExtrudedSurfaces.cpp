// Adding to the keyed collection CExtrudedSurfaces.
#include "derived/CExtrudedSurfaces.h"

// Fills a new surface completely before handing it to the base collection, then returns the same
// pointer, so the caller can go on changing the element it added. The grid is not built here; that
// takes a call to GetPoints, which also replaces the StepV given. Nothing ties key to ID: the
// caller chooses both.
std::shared_ptr<CExtrudedSurface> CExtrudedSurfaces::Add(const std::string& ID, const std::string& NameS, const std::string& ObjID,
                                         const std::string& DX, const std::string& DY, const std::string& DZ,
                                         int32_t StepU, int32_t StepV, int32_t FillStyle, int32_t FirstColor,
                                         int32_t SecondColor, int32_t Material, int32_t Show, int32_t Smoothness,
                                         const std::string& key) {
    auto element = std::make_shared<CExtrudedSurface>();
    element->ID = ID;
    element->NameS = NameS;
    element->ObjID = ObjID;
    element->DX = DX;
    element->DY = DY;
    element->DZ = DZ;
    element->StepU = StepU;
    element->StepV = StepV;
    element->FillStyle = FillStyle;
    element->FirstColor = FirstColor;
    element->SecondColor = SecondColor;
    element->Material = Material;
    element->Show = Show;
    element->Smoothness = Smoothness;
    // The class name is needed, since this Add hides the base one.
    KeyedCollection<CExtrudedSurface>::Add(element, key);
    return element;
}
