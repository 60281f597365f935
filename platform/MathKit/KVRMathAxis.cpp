/*
 * Guards the change of an axis system's directions and compares two systems. SetVectors is
 * SetDirections under another name, so both normalise and refuse alike.
 */
#include "KVRMathAxis.h"

#include "KVRMathDirection.h"

#include <cmath>

void KVRMathAxis::GetDirections(KVRMathVector& first, KVRMathVector& second, KVRMathVector& third) const
{
    first = first_;
    second = second_;
    third = third_;
}

HRESULT KVRMathAxis::SetDirections(const KVRMathVector& first, const KVRMathVector& second,
                                   const KVRMathVector& third)
{
    const KVRMathVector zero;
    if (first == zero || second == zero || third == zero) return E_FAIL;
    const KVRMathDirection u(first);
    const KVRMathDirection v(second);
    const KVRMathDirection w(third);
    // The absolute value lets left-handed sets through, and skew ones are not squared up: (1,0,0),
    // (1,1,0), (0,0,1) gives about 0.707 and is accepted.
    if (!(std::abs(u.Dot(v.Cross(w))) > KVRMathDefaultTolerance)) return E_FAIL;
    // Members are written only once every test has passed, which is what keeps a refused call from
    // changing the axis.
    first_ = u;
    second_ = v;
    third_ = w;
    return S_OK;
}

HRESULT KVRMathAxis::SetVectors(const KVRMathVector& first, const KVRMathVector& second,
                                const KVRMathVector& third)
{
    return SetDirections(first, second, third);
}

bool KVRMathAxis::IsEqual(const KVRMathAxis& other, double tol) const
{
    // Directions are compared as stored, so axes differing only in the length of a direction are
    // not equal.
    return origin_.IsEqual(other.origin_, tol) && first_.IsEqual(other.first_, tol) &&
           second_.IsEqual(other.second_, tol) && third_.IsEqual(other.third_, tol);
}
