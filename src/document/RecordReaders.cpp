// The table of record tags and their readers.
#include "document/RecordReaders.h"

#include <array>

namespace RecordReaders {

namespace {

constexpr std::array kKinds{
    Kind{"PT", ReadPoint, PointsPass, false},
    Kind{"LN", ReadLine, MainPass, true},
    Kind{"CR", ReadCircle, MainPass, true},
    Kind{"AR", ReadArc, MainPass, true},
    Kind{"RG", ReadRegion, MainPass, true},
};

}  // namespace

const Kind* Find(std::string_view tag) {
    for (const Kind& kind : kKinds)
        if (kind.tag == tag) return &kind;
    return nullptr;
}

}  // namespace RecordReaders
