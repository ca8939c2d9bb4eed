// Record of a link inside a point record.
#include "figures/CLinkObj.h"

std::string CLinkObj::Save() const {
    return ID + ' ' + std::to_string(GEType) + ' ' + std::to_string(Pos) + ' ' + std::to_string(CType) + ' ' +
           std::to_string(AType) + ' ';
}
