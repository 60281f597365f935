#pragma once
// The module's own normalisation, shared by every direction it derives: a vector whose squared
// length is exactly 1 stays as it is, the zero vector becomes (1, 0, 0), any other is divided by its
// length. Callers rely on the exact tests.

#include "KVRMathVector.h"

#include <cmath>

inline KVRMathVector KVRPylNormalised(const KVRMathVector& v)
{
    const double square = v * v;
    if (square == 1.0) return v;
    if (square == 0.0) return KVRMathVector(1.0, 0.0, 0.0);
    return v / std::sqrt(square);
}
