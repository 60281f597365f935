#pragma once
// A point of 3-space. Point minus point is a vector; the point-plus-point and scalar forms exist
// for barycentres.

#include "KVRMathCoordinates.h"
#include "KVRMathVector.h"

class KVR_PLATFORM_API KVRMathPoint : public KVRMathCoordinates {
public:
    constexpr KVRMathPoint() = default;
    constexpr KVRMathPoint(double x, double y, double z) : KVRMathCoordinates(x, y, z) {}
    explicit KVRMathPoint(const double coords[3]) : KVRMathCoordinates(coords) {}
    // The point at this position vector from the origin.
    explicit KVRMathPoint(const KVRMathVector& v);

    KVRMathPoint& operator+=(const KVRMathVector& v);
    KVRMathPoint& operator-=(const KVRMathVector& v);

    double DistanceTo(const KVRMathPoint& p) const;
    double SquareDistanceTo(const KVRMathPoint& p) const;

    // Within `tol` of `other` in distance.
    bool IsEqual(const KVRMathPoint& other, double tol = KVRMathDefaultTolerance) const;
    friend constexpr bool operator==(const KVRMathPoint& a, const KVRMathPoint& b)
    {
        return a.SameCoordinates(b);
    }
};

KVR_PLATFORM_API KVRMathPoint operator+(const KVRMathPoint& p, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathPoint operator-(const KVRMathPoint& p, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathVector operator-(const KVRMathPoint& a, const KVRMathPoint& b);
KVR_PLATFORM_API KVRMathPoint operator+(const KVRMathPoint& a, const KVRMathPoint& b);
KVR_PLATFORM_API KVRMathPoint operator*(double k, const KVRMathPoint& p);
KVR_PLATFORM_API KVRMathPoint operator*(const KVRMathPoint& p, double k);

inline constexpr KVRMathPoint KVRMathO{0.0, 0.0, 0.0};
