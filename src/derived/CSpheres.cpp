// Adding to the keyed collection CSpheres.
#include "derived/CSpheres.h"

// Copies the listed fields into a fresh element, so later edits of from do not reach it, and
// returns the very element handed to the base collection under the key.
std::shared_ptr<CSphere> CSpheres::Add(const CSphere& from, const std::string& key) {
    auto element = std::make_shared<CSphere>();
    element->ID = from.ID;
    element->ForeColor = from.ForeColor;
    element->Center = from.Center;
    element->R = from.R;
    element->AngleAFrom = from.AngleAFrom;
    element->AngleATo = from.AngleATo;
    element->AngleBFrom = from.AngleBFrom;
    element->AngleBTo = from.AngleBTo;
    element->Alpha = from.Alpha;
    element->LKID = from.LKID;
    element->LKID2 = from.LKID2;
    KeyedCollection<CSphere>::Add(element, key);
    return element;
}
