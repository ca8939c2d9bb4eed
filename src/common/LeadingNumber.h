// The number a box's text begins with, as VB's Val reads it.
#pragma once

#include <string>

namespace LeadingNumber {

// The number a text begins with, blanks skipped; 0 when it begins with none.
double Of(const std::string& text);

}  // namespace LeadingNumber
