#pragma once
// A plane given by an origin and two directions, kept as given. The normal is unit first x second;
// a plane whose directions are zero or parallel (KVRMathVector::IsParallel) is degenerate and
// has a zero normal.

#include "KVRMathDirection.h"
#include "KVRMathPoint.h"

class KVR_PLATFORM_API KVRMathPlane {
public:
    // Origin, I, J.
    constexpr KVRMathPlane() : first_(KVRMathI), second_(KVRMathJ) {}
    constexpr KVRMathPlane(const KVRMathPoint& origin, const KVRMathVector& first,
                           const KVRMathVector& second)
        : origin_(origin), first_(first), second_(second)
    {
    }
    // Origin p1, first = unit(p2 - p1), second = the unit part of p3 - p1 orthogonal to the first.
    // Coincident or collinear points throw KVRMathError.
    KVRMathPlane(const KVRMathPoint& p1, const KVRMathPoint& p2, const KVRMathPoint& p3);

    KVRMathPoint GetOrigin() const { return origin_; }
    void GetOrigin(KVRMathPoint& origin) const { origin = origin_; }
    KVRMathVector GetFirstDirection() const { return first_; }
    KVRMathVector GetSecondDirection() const { return second_; }
    void GetFirstDirection(KVRMathVector& v) const { v = first_; }
    void GetSecondDirection(KVRMathVector& v) const { v = second_; }
    void GetDirections(KVRMathVector& first, KVRMathVector& second) const;
    void SetOrigin(const KVRMathPoint& origin) { origin_ = origin; }
    // Stored as given.
    void SetDirections(const KVRMathVector& first, const KVRMathVector& second);

    KVRMathDirection GetNormal() const;
    void GetNormal(KVRMathVector& normal) const { normal = GetNormal(); }

    // origin + a.first + b.second
    KVRMathPoint EvalPoint(double a, double b) const;
    // Unsigned. A degenerate plane measures from its origin.
    double DistanceTo(const KVRMathPoint& p) const;

    bool IsEqual(const KVRMathPlane& other, double tol = KVRMathDefaultTolerance) const;
    friend constexpr bool operator==(const KVRMathPlane&, const KVRMathPlane&) = default;

private:
    KVRMathPoint origin_;
    KVRMathVector first_;
    KVRMathVector second_;
};
