// Adding to the keyed collection CRibbonSurfaces.
#include "derived/CRibbonSurfaces.h"

// Sets the fields and then stores the ribbon through the base collection's Add. The edges are not
// sampled here, so the ribbon has no points until its InitPos runs.
std::shared_ptr<CRibbonSurface> CRibbonSurfaces::Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                                       const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CRibbonSurface>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->Alpha = Alpha;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CRibbonSurface>::Add(element, key);
    return element;
}
