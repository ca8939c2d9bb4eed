// The sample rows of a 2D function curve: the curve, its first and second derivatives and its mirror.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CurveSample {
    float x = 0, y = 0, z = 0;
};

struct CurveSamples {
    // Samples 0 to the step count each; a row not sampled is empty or at the origin.
    std::vector<CurveSample> curve, dev, dev2, jo;
    float minU = 0, maxU = 0;  // the range's values at this sampling
    // The derivative texts of the two expressions (first, second), empty when not formed.
    std::string devX, devY, dev2X, dev2Y;
    bool derivativeFailed = false;  // a text could not be differentiated: the rows using it stay at the origin
    uint64_t generation = 0;        // a new number at every sampling
};
