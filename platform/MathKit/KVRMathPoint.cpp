#include "KVRMathPoint.h"

KVRMathPoint::KVRMathPoint(const double coords[3]) : x_(coords[0]), y_(coords[1]), z_(coords[2]) {}

KVRMathPoint::KVRMathPoint(const KVRMathVector& v) : x_(v.GetX()), y_(v.GetY()), z_(v.GetZ()) {}

void KVRMathPoint::GetCoord(double& x, double& y, double& z) const
{
    x = x_;
    y = y_;
    z = z_;
}

void KVRMathPoint::GetCoord(double coords[3]) const { GetCoord(coords[0], coords[1], coords[2]); }

void KVRMathPoint::SetCoord(double x, double y, double z)
{
    x_ = x;
    y_ = y;
    z_ = z;
}

void KVRMathPoint::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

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

bool KVRMathPoint::IsEqual(const KVRMathPoint& other, double tol) const { return DistanceTo(other) <= tol; }

KVRMathPoint operator+(const KVRMathPoint& p, const KVRMathVector& v)
{
    return {p.GetX() + v.GetX(), p.GetY() + v.GetY(), p.GetZ() + v.GetZ()};
}

KVRMathPoint operator-(const KVRMathPoint& p, const KVRMathVector& v)
{
    return {p.GetX() - v.GetX(), p.GetY() - v.GetY(), p.GetZ() - v.GetZ()};
}

KVRMathVector operator-(const KVRMathPoint& a, const KVRMathPoint& b)
{
    return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}

KVRMathPoint operator+(const KVRMathPoint& a, const KVRMathPoint& b)
{
    return {a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ()};
}

KVRMathPoint operator*(double k, const KVRMathPoint& p) { return {k * p.GetX(), k * p.GetY(), k * p.GetZ()}; }

KVRMathPoint operator*(const KVRMathPoint& p, double k) { return k * p; }
