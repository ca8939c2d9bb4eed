// Adding to the keyed collection CFunCurves.
#include "graphs/CFunCurves.h"

std::shared_ptr<CFunCurve> CFunCurves::Add(const CFunCurve& curve, const std::string& key) {
    auto copy = std::make_shared<CFunCurve>();
    copy->CopyDefinitionFrom(curve);
    KeyedCollection<CFunCurve>::Add(copy, key);
    return copy;
}
