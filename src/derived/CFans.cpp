// Adding to the keyed collection CFans.
#include "derived/CFans.h"

// Creates a sector from the given values and hands it to the base collection under key. Fields
// without a parameter keep their defaults, and the caller receives the same element.
std::shared_ptr<CFan> CFans::Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                                 const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CFan>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->Alpha = Alpha;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CFan>::Add(element, key);
    return element;
}
