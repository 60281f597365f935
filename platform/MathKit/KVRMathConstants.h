#pragma once
// The constants every maths class shares.

#include <numbers>

// The library's one default tolerance: below it, a cross or dot product of unit vectors, or the
// determinant of a normalised frame, counts as zero.
inline constexpr double KVRMathDefaultTolerance = 1e-10;

inline constexpr double KVRDegreeToRadian = std::numbers::pi / 180.0;
inline constexpr double KVRRadianToDegree = 180.0 / std::numbers::pi;
