// Reading the number a text begins with.
#include "common/LeadingNumber.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace LeadingNumber {

double Of(const std::string& text) {
    std::string compact;
    for (const char c : text)
        if (c != ' ') compact += c;
    const char* start = compact.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value)) return 0;
    // strtod reads "inf", "nan" and hexadecimal forms the boxes do not take.
    for (const char* p = start; p < end; ++p)
        if (!(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == '-' || *p == '+' || *p == 'e' ||
              *p == 'E'))
            return 0;
    return value;
}

}  // namespace LeadingNumber
