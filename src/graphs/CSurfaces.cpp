// Adding to the keyed collection CSurfaces.
#include "graphs/CSurfaces.h"

std::shared_ptr<CSurface> CSurfaces::Add(const CSurface& surface, const std::string& key) {
    auto copy = std::make_shared<CSurface>(surface.StoredCopy());
    KeyedCollection<CSurface>::Add(copy, key);
    return copy;
}
