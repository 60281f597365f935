#include "KVRMathDirection.h"

namespace {
KVRMathVector Normalised(const KVRMathVector& v)
{
    // An exact unit vector is kept bit for bit, so a direction built from one compares equal to it.
    if (v.SquareNorm() == 1.0) return v;
    const double n = v.Norm();
    if (n == 0.0) return v;
    return v / n;
}
} // namespace

KVRMathDirection::KVRMathDirection(double x, double y, double z)
    : KVRMathVector(Normalised(KVRMathVector(x, y, z)))
{
}

KVRMathDirection::KVRMathDirection(const KVRMathVector& v) : KVRMathVector(Normalised(v)) {}

void KVRMathDirection::SetCoord(double x, double y, double z)
{
    const KVRMathVector unit = Normalised(KVRMathVector(x, y, z));
    KVRMathVector::SetCoord(unit.GetX(), unit.GetY(), unit.GetZ());
}

void KVRMathDirection::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

KVRMathDirection operator-(const KVRMathDirection& d)
{
    KVRMathDirection flipped = d;
    flipped.SetCoord(-d.GetX(), -d.GetY(), -d.GetZ());
    return flipped;
}
