// Adding to the keyed collection CRibbons.
#include "derived/CRibbons.h"

// Sets the passed fields, leaves Hide and DrawMode at their defaults, and stores the ribbon
// through the base collection's Add, whose name this one hides.
std::shared_ptr<CRibbon> CRibbons::Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                                       const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CRibbon>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->Alpha = Alpha;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CRibbon>::Add(element, key);
    return element;
}
