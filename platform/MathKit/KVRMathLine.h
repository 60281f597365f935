#pragma once
// An infinite line: a point and a direction vector, kept as given. Parameters count in lengths
// of that vector.

#include "KVRMathPoint.h"

class KVR_PLATFORM_API KVRMathLine {
public:
    // Origin, I.
    constexpr KVRMathLine() : direction_(KVRMathI) {}
    constexpr KVRMathLine(const KVRMathPoint& origin, const KVRMathVector& direction)
        : origin_(origin), direction_(direction)
    {
    }

    KVRMathPoint GetOrigin() const { return origin_; }
    void GetOrigin(KVRMathPoint& origin) const { origin = origin_; }
    KVRMathVector GetDirection() const { return direction_; }
    void GetDirection(KVRMathVector& direction) const { direction = direction_; }
    void SetOrigin(const KVRMathPoint& origin) { origin_ = origin; }
    void SetDirection(const KVRMathVector& direction) { direction_ = direction; }

    // origin + s.direction
    KVRMathPoint EvalPoint(double s) const;
    // A line with a zero direction measures from its origin.
    double DistanceTo(const KVRMathPoint& p) const;
    // Distance between the lines, with the parameters of the closest points on `other` (s1) and on
    // this line (s2), and diag 1: callers evaluate this line at the second one given back. Parallel lines
    // (unit cross product within KVRMathDefaultTolerance, a zero direction included) have no single closest
    // pair: s1 = s2 = 0, diag 0, and the distance is that of other's origin to this line.
    double DistanceTo(const KVRMathLine& other, double& s1, double& s2, int& diag) const;

    bool IsEqual(const KVRMathLine& other, double tol = KVRMathDefaultTolerance) const;
    friend constexpr bool operator==(const KVRMathLine&, const KVRMathLine&) = default;

private:
    KVRMathPoint origin_;
    KVRMathVector direction_;
};
