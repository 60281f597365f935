/*
 * Implements point arithmetic coordinate by coordinate. Distances and the tolerant comparison go
 * through the vector between two points.
 */
#include "KVRMathPoint.h"

KVRMathPoint::KVRMathPoint(const KVRMathVector& v) : KVRMathCoordinates(v.GetX(), v.GetY(), v.GetZ()) {}

KVRMathPoint& KVRMathPoint::operator+=(const KVRMathVector& v)
{
    x_ += v.GetX();
    y_ += v.GetY();
    z_ += v.GetZ();
    return *this;
}

KVRMathPoint& KVRMathPoint::operator-=(const KVRMathVector& v)
{
    x_ -= v.GetX();
    y_ -= v.GetY();
    z_ -= v.GetZ();
    return *this;
}

double KVRMathPoint::DistanceTo(const KVRMathPoint& p) const { return (*this - p).Norm(); }

double KVRMathPoint::SquareDistanceTo(const KVRMathPoint& p) const { return (*this - p).SquareNorm(); }

// The tolerance is a radius, not a limit per coordinate: with tol 1, an offset of (0.8, 0.8, 0)
// has length about 1.13 and is not equal.
bool KVRMathPoint::IsEqual(const KVRMathPoint& other, double tol) const { return DistanceTo(other) <= tol; }

KVRMathPoint operator+(const KVRMathPoint& p, const KVRMathVector& v)
{
    return {p.GetX() + v.GetX(), p.GetY() + v.GetY(), p.GetZ() + v.GetZ()};
}

KVRMathPoint operator-(const KVRMathPoint& p, const KVRMathVector& v)
{
    return {p.GetX() - v.GetX(), p.GetY() - v.GetY(), p.GetZ() - v.GetZ()};
}

// The vector runs from b to a, so b + (a - b) leads back to a, apart from rounding.
KVRMathVector operator-(const KVRMathPoint& a, const KVRMathPoint& b)
{
    return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}

// The sum depends on where the origin lies and becomes a position only once weighted: 0.5 *
// ((0,0,0) + (4,2,0)) is the midpoint (2,1,0).
KVRMathPoint operator+(const KVRMathPoint& a, const KVRMathPoint& b)
{
    return {a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ()};
}

KVRMathPoint operator*(double k, const KVRMathPoint& p) { return {k * p.GetX(), k * p.GetY(), k * p.GetZ()}; }

KVRMathPoint operator*(const KVRMathPoint& p, double k) { return k * p; }
