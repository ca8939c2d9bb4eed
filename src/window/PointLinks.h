// Trimming a document point's link records and children to the objects a command keeps.
#pragma once

#include <functional>
#include <string>

class Position;

namespace PointLinks {

// Keeps, in their order, the point's link records and children whose ID keep accepts.
void KeepNamed(Position& point, const std::function<bool(const std::string&)>& keep);

}  // namespace PointLinks
