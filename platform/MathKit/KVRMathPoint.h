#pragma once
// A point of 3-space. Point minus point is a vector; the point-plus-point and scalar forms exist
// for barycentres.

#include "KVRMathVector.h"

class KVR_PLATFORM_API KVRMathPoint {
public:
    constexpr KVRMathPoint() = default;
    constexpr KVRMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}
    explicit KVRMathPoint(const double coords[3]);
    // The point at this position vector from the origin.
    explicit KVRMathPoint(const KVRMathVector& v);

    constexpr double GetX() const { return x_; }
    constexpr double GetY() const { return y_; }
    constexpr double GetZ() const { return z_; }
    void SetX(double x) { x_ = x; }
    void SetY(double y) { y_ = y; }
    void SetZ(double z) { z_ = z; }
    void GetCoord(double& x, double& y, double& z) const;
    void GetCoord(double coords[3]) const;
    void SetCoord(double x, double y, double z);
    void SetCoord(const double coords[3]);

    KVRMathPoint& operator+=(const KVRMathVector& v);
    KVRMathPoint& operator-=(const KVRMathVector& v);

    double DistanceTo(const KVRMathPoint& p) const;
    double SquareDistanceTo(const KVRMathPoint& p) const;

    // Within `tol` of `other` in distance.
    bool IsEqual(const KVRMathPoint& other, double tol = KVRMathDefaultTolerance) const;
    friend constexpr bool operator==(const KVRMathPoint&, const KVRMathPoint&) = default;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

KVR_PLATFORM_API KVRMathPoint operator+(const KVRMathPoint& p, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathPoint operator-(const KVRMathPoint& p, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathVector operator-(const KVRMathPoint& a, const KVRMathPoint& b);
KVR_PLATFORM_API KVRMathPoint operator+(const KVRMathPoint& a, const KVRMathPoint& b);
KVR_PLATFORM_API KVRMathPoint operator*(double k, const KVRMathPoint& p);
KVR_PLATFORM_API KVRMathPoint operator*(const KVRMathPoint& p, double k);

inline constexpr KVRMathPoint KVRMathO{0.0, 0.0, 0.0};
