// Adding to the keyed collection CLoci.
#include "animation/CLoci.h"

// Fills a new locus and hands it to the base collection as the last step, so a throw while the
// slots are copied leaves the collection as it was. ACID, DrawMode and the flags keep their
// defaults.
std::shared_ptr<CLocus> CLoci::Add(const std::string& ID, int32_t ForeColor, int32_t PTNum,
                                      const std::vector<std::shared_ptr<Position>>& Points, const std::string& LKID,
                                      const std::string& LKID2, int32_t ForeColor2, int32_t FillStyle,
                                      const std::string& ColorName, const std::string& key) {
    auto element = std::make_shared<CLocus>();
    element->ID = ID;
    element->ForeColor = ForeColor;
    element->PTNum = PTNum;
    // Slots 1 to PTNum are the given points themselves; entry 0 is not taken.
    for (int32_t k = 1; k <= PTNum && size_t(k) < Points.size(); ++k) {
        // The list grows only as far as points are given: with PTNum 5 and three entries, slots 1
        // and 2 are taken and slot 0 stays null.
        if (element->Points.size() <= size_t(k)) element->Points.resize(size_t(k) + 1);
        element->Points[size_t(k)] = Points[size_t(k)];
    }
    element->LKID = LKID;
    element->LKID2 = LKID2;
    element->ForeColor2 = ForeColor2;
    element->FillStyle = FillStyle;
    element->ColorName = ColorName;
    KeyedCollection<CLocus>::Add(element, key);
    return element;
}
