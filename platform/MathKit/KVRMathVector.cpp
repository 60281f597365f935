/*
 * Vector arithmetic, products, lengths, angles and tolerance tests, all computed from the three
 * stored coordinates. The angles and tests are built on Dot, Cross and Norm. Inputs are scaled to
 * unit length wherever a tolerance has to bound an angle, not a length.
 */
#include "KVRMathVector.h"

#include "KVRMathPoint.h"

#include <cmath>

KVRMathVector::KVRMathVector(const KVRMathPoint& p) : KVRMathCoordinates(p.GetX(), p.GetY(), p.GetZ()) {}

KVRMathVector& KVRMathVector::operator+=(const KVRMathVector& v)
{
    x_ += v.x_;
    y_ += v.y_;
    z_ += v.z_;
    return *this;
}

KVRMathVector& KVRMathVector::operator-=(const KVRMathVector& v)
{
    x_ -= v.x_;
    y_ -= v.y_;
    z_ -= v.z_;
    return *this;
}

KVRMathVector& KVRMathVector::operator*=(double k)
{
    x_ *= k;
    y_ *= k;
    z_ *= k;
    return *this;
}

KVRMathVector& KVRMathVector::operator/=(double k)
{
    x_ /= k;
    y_ /= k;
    z_ /= k;
    return *this;
}

double KVRMathVector::Dot(const KVRMathVector& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }

KVRMathVector KVRMathVector::Cross(const KVRMathVector& v) const
{
    return {y_ * v.z_ - z_ * v.y_, z_ * v.x_ - x_ * v.z_, x_ * v.y_ - y_ * v.x_};
}

double KVRMathVector::Norm() const { return std::hypot(x_, y_, z_); }

// Squares the components directly, so it leaves the range of double sooner than Norm: (1e200, 0,
// 0) gives infinity here but 1e200 there.
double KVRMathVector::SquareNorm() const { return Dot(*this); }

namespace {
// Zero stays zero. Dividing by the hypot keeps tiny vectors usable, where squaring would underflow.
KVRMathVector UnitOrZero(const KVRMathVector& v)
{
    const double n = v.Norm();
    if (n == 0.0) return {};
    return v / n;
}
} // namespace

// Only the reference is scaled: the lengths of the other two multiply sine and cosine alike and
// cancel in atan2. From (1, 0, 0) to (0, 1, 0) about (0, 0, 5), the sine is 1 and the cosine 0,
// giving pi/2; about (0, 0, -5) it is -pi/2.
double KVRMathVector::GetAngleTo(const KVRMathVector& b, const KVRMathVector& reference) const
{
    // Adding +0.0 turns a -0.0 sine into +0.0, so opposite vectors give pi, never -pi.
    const double sine = Cross(b).Dot(UnitOrZero(reference)) + 0.0;
    return std::atan2(sine, Dot(b));
}

double KVRMathVector::GetAngleTo(const KVRMathVector& b) const { return std::atan2(Cross(b).Norm(), Dot(b)); }

bool KVRMathVector::IsParallel(const KVRMathVector& u, const KVRMathVector& v)
{
    // Without this test a zero vector would pass below, since its cross product with anything is
    // zero.
    if (u == KVRMathVector{} || v == KVRMathVector{}) return false;
    // For unit vectors this norm is the sine of the angle, so the tolerance is independent of
    // length and opposite vectors pass too.
    return UnitOrZero(u).Cross(UnitOrZero(v)).Norm() <= KVRMathDefaultTolerance;
}

bool KVRMathVector::IsParallel(const KVRMathVector& v) const { return IsParallel(*this, v); }

bool KVRMathVector::IsOrthogonal(const KVRMathVector& v) const
{
    if (*this == KVRMathVector{} || v == KVRMathVector{}) return false;
    // The dot product of unit vectors is the cosine, which is near zero at a right angle.
    return std::abs(UnitOrZero(*this).Dot(UnitOrZero(v))) <= KVRMathDefaultTolerance;
}

bool KVRMathVector::IsEqual(const KVRMathVector& other, double tol) const
{
    return (*this - other).Norm() <= tol;
}

KVRMathVector operator+(const KVRMathVector& a, const KVRMathVector& b)
{
    return {a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ()};
}

KVRMathVector operator-(const KVRMathVector& a, const KVRMathVector& b)
{
    return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}

KVRMathVector operator-(const KVRMathVector& v) { return {-v.GetX(), -v.GetY(), -v.GetZ()}; }

KVRMathVector operator*(double k, const KVRMathVector& v)
{
    return {k * v.GetX(), k * v.GetY(), k * v.GetZ()};
}

KVRMathVector operator*(const KVRMathVector& v, double k) { return k * v; }

KVRMathVector operator/(const KVRMathVector& v, double k)
{
    return {v.GetX() / k, v.GetY() / k, v.GetZ() / k};
}

double operator*(const KVRMathVector& a, const KVRMathVector& b) { return a.Dot(b); }

KVRMathVector operator^(const KVRMathVector& a, const KVRMathVector& b) { return a.Cross(b); }
