#pragma once
// A free vector of 3-space. There is deliberately no normalising helper: callers own their
// normalisation rule, and KVRMathDirection is the unit-length type.

#include "KVRMathConstants.h"
#include "KVRMathCoordinates.h"
#include "KVRTypes.h"

class KVRMathPoint;

class KVR_PLATFORM_API KVRMathVector : public KVRMathCoordinates {
public:
    constexpr KVRMathVector() = default;
    constexpr KVRMathVector(double x, double y, double z) : KVRMathCoordinates(x, y, z) {}
    explicit KVRMathVector(const double coords[3]) : KVRMathCoordinates(coords) {}
    // The position vector of a point.
    explicit KVRMathVector(const KVRMathPoint& p);

    KVRMathVector& operator+=(const KVRMathVector& v);
    KVRMathVector& operator-=(const KVRMathVector& v);
    KVRMathVector& operator*=(double k);
    KVRMathVector& operator/=(double k);

    double Dot(const KVRMathVector& v) const;
    KVRMathVector Cross(const KVRMathVector& v) const;
    // Overflow- and underflow-safe length.
    double Norm() const;
    double SquareNorm() const;

    // Signed angle in (-pi, pi], positive when the turn from this vector to `b` is right-handed
    // about `reference`: atan2((this x b) . unit(reference), this . b). A zero reference leaves
    // the sine zero, so the answer is 0 or pi.
    double GetAngleTo(const KVRMathVector& b, const KVRMathVector& reference) const;
    // Unsigned angle in [0, pi].
    double GetAngleTo(const KVRMathVector& b) const;

    // A zero vector is parallel and orthogonal to nothing; either sense counts as parallel.
    bool IsParallel(const KVRMathVector& v) const;
    static bool IsParallel(const KVRMathVector& u, const KVRMathVector& v);
    bool IsOrthogonal(const KVRMathVector& v) const;

    // Within `tol` of `other` in length of the difference.
    bool IsEqual(const KVRMathVector& other, double tol = KVRMathDefaultTolerance) const;
    // Exact on purpose: the module compares doubles exactly where it means to.
    friend constexpr bool operator==(const KVRMathVector& a, const KVRMathVector& b)
    {
        return a.SameCoordinates(b);
    }
};

KVR_PLATFORM_API KVRMathVector operator+(const KVRMathVector& a, const KVRMathVector& b);
KVR_PLATFORM_API KVRMathVector operator-(const KVRMathVector& a, const KVRMathVector& b);
KVR_PLATFORM_API KVRMathVector operator-(const KVRMathVector& v);
KVR_PLATFORM_API KVRMathVector operator*(double k, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathVector operator*(const KVRMathVector& v, double k);
KVR_PLATFORM_API KVRMathVector operator/(const KVRMathVector& v, double k);
// Dot product.
KVR_PLATFORM_API double operator*(const KVRMathVector& a, const KVRMathVector& b);
// Cross product.
KVR_PLATFORM_API KVRMathVector operator^(const KVRMathVector& a, const KVRMathVector& b);

inline constexpr KVRMathVector KVRMathI{1.0, 0.0, 0.0};
inline constexpr KVRMathVector KVRMathJ{0.0, 1.0, 0.0};
inline constexpr KVRMathVector KVRMathK{0.0, 0.0, 1.0};
