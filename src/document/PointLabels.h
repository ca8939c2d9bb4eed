// Automatic point labels: "A" to "Z", then "A1" to "Z1", "A2" and so on.
#pragma once

#include "figures/CPoints.h"

#include <string>

namespace DocumentQueries {

// The label after Doc().gLastLabel, which stays as it is: a creator stores the label on its new
// point and then in gLastLabel. A last label of "0" (none yet) or one that does not start with a
// letter starts the sequence again at "A".
std::string NextLabel();

// Whichever of a and b comes later in the sequence; ties give b, and an empty argument gives the
// empty text. A label whose rest is no number (an image's "A'", a typed label) never comes after
// one whose rest is a number.
std::string MaxLabel(const std::string& a, const std::string& b);

// The last label to keep after a document's points were read: the latest label of the points in
// collection order, points without a label passed over; "0" when there is none.
std::string LastLabelOf(const CPoints& points);

}  // namespace DocumentQueries
