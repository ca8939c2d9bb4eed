// Arcsine and arccosine in their arctangent forms, as the angle measures use them.
#pragma once

namespace InverseTrig {

// Arcsine in radians: 3.14159265358979 / 2 at 1 and its negative at -1. An argument beyond -1..1
// (a sine pushed past 1 by rounding) counts as the nearer end; NaN gives 0.
double ArcSin(float x);

// Arccosine in the arctangent form atan(sqrt(1 - x^2) / x): negative for a negative x (callers take
// pi - |result| there), 0 at 1 and at -1. An argument of exactly 0 is taken as 0.0000001, so a right
// angle comes out just below half of pi. Beyond -1..1 counts as the nearer end; NaN gives 0.
double ArcCos(float x);

}  // namespace InverseTrig
