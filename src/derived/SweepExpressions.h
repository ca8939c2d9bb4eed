// The expressions of a sweep (an angle, a vector's components), evaluated with the document's values.
#pragma once

#include <initializer_list>
#include <string>

class SweepExpressions {
public:
    // Converts every text, then evaluates them in order into values, in radians and with no message
    // box; false when a text does not convert or a value is undefined or not finite.
    static bool Evaluate(std::initializer_list<const std::string*> texts, std::initializer_list<float*> values);
};
