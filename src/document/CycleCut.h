// Taking a cycle out of the records: a reading that broke a cycle of objects built on one another
// drops one reference of it from the document, so that what is written holds no cycle.
#pragma once

#include "document/DerivationOrder.h"

#include <vector>

namespace CycleCut {

// Drops from the document, at the first step of the cycle that can lose it, every reference that
// builds the child on the parent: a point's or a figure's source and reference IDs, a point's
// parents, a figure's or a curve's lying point, a surface's objects. What a figure cannot stand
// without (its own points) is never dropped. Returns whether the cycle was cut.
bool Cut(const std::vector<DerivationOrder::Link>& cycle);

}  // namespace CycleCut
