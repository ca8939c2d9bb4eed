// Adding to the keyed collection CIntersectionLines.
#include "derived/CIntersectionLines.h"

// Fills the element before handing it to the base collection's Add, which must be named in full
// because this Add hides it. Fields not passed keep their defaults.
std::shared_ptr<CIntersectionLine> CIntersectionLines::Add(const std::string& ID, int32_t ForeColor, const std::string& LKID,
                                             const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CIntersectionLine>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CIntersectionLine>::Add(element, key);
    return element;
}
