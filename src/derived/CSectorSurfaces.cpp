// Adding to the keyed collection CSectorSurfaces.
#include "derived/CSectorSurfaces.h"

// Sets the fields and stores the sector through the base collection's Add. The outline is not
// taken here, so PointsNum is 0 until InitPos runs.
std::shared_ptr<CSectorSurface> CSectorSurfaces::Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                                 const std::string& LKID2, const std::string& key) {
    auto element = std::make_shared<CSectorSurface>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->Alpha = Alpha;
    element->LKID = LKID;
    element->LKID2 = LKID2;
    KeyedCollection<CSectorSurface>::Add(element, key);
    return element;
}
