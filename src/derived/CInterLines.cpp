// Adding to the keyed collection CInterLines.
#include "derived/CInterLines.h"

// Creates an intersecting line, files it under key through the base collection and returns that
// element. Hide and DrawMode keep their defaults, so it starts unhidden with draw mode 0.
std::shared_ptr<CInterLine> CInterLines::Add(const std::string& ID, int32_t ForeColor, const std::string& LKID,
                                             const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CInterLine>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CInterLine>::Add(element, key);
    return element;
}
