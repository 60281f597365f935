/*
 * Evaluates points on an infinite line and measures its distance to a point or to another line.
 * Distances to a point use a normalised copy of the direction, whereas line parameters use the
 * stored vector, so its length affects them.
 */
#include "KVRMathLine.h"

#include "KVRMathDirection.h"

KVRMathPoint KVRMathLine::EvalPoint(double s) const { return origin_ + s * direction_; }

double KVRMathLine::DistanceTo(const KVRMathPoint& p) const
{
    const KVRMathDirection unit(direction_);
    const KVRMathVector offset = p - origin_;
    // Removing the part of the offset along the line leaves the perpendicular part. A zero
    // direction removes nothing, so the whole offset is measured.
    return (offset - offset.Dot(unit) * unit).Norm();
}

double KVRMathLine::DistanceTo(const KVRMathLine& other, double& s1, double& s2, int& diag) const
{
    const KVRMathVector& d1 = direction_;
    const KVRMathVector& d2 = other.direction_;
    const bool crossing = KVRMathDirection(d1).Cross(KVRMathDirection(d2)).Norm() > KVRMathDefaultTolerance;
    if (!crossing) {
        s1 = 0.0;
        s2 = 0.0;
        diag = 0;
        return DistanceTo(other.origin_);
    }
    // Normal equations of |(o1 + s1 d1) - (o2 + s2 d2)|^2.
    const KVRMathVector w = origin_ - other.origin_;
    // Example: this line is (0,0,0) + s(1,0,0) and the other (3,-4,5) + s(0,2,0). Then w =
    // (-3,4,-5), a = 1, b = 0, c = 4, d = -3, e = 8, giving s2 = 12/4 = 3 and s1 = 8/4 = 2. The
    // closest points are (3,0,0) and (3,0,5), at distance 5.
    const double a = d1.Dot(d1);
    const double b = d1.Dot(d2);
    const double c = d2.Dot(d2);
    const double d = d1.Dot(w);
    const double e = d2.Dot(w);
    const double denominator = a * c - b * b;
    // s2 on this line, s1 on the other.
    s2 = (b * e - c * d) / denominator;
    s1 = (a * e - b * d) / denominator;
    diag = 1;
    return EvalPoint(s2).DistanceTo(other.EvalPoint(s1));
}

bool KVRMathLine::IsEqual(const KVRMathLine& other, double tol) const
{
    return origin_.IsEqual(other.origin_, tol) && direction_.IsEqual(other.direction_, tol);
}
