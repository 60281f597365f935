/*
 * Builds a plane from three points, derives its normal and measures distances to it. SpanPlane
 * decides whether two directions define a plane: the three-point constructor throws when they do
 * not, while GetNormal answers a zero vector that DistanceTo then tests for.
 */
#include "KVRMathPlane.h"

#include "KVRError.h"

#include <cmath>

namespace {
// Two vectors span a plane when neither is zero and they are not parallel.
bool SpanPlane(const KVRMathVector& u, const KVRMathVector& v)
{
    return u != KVRMathVector{} && v != KVRMathVector{} && !u.IsParallel(v);
}
} // namespace

KVRMathPlane::KVRMathPlane(const KVRMathPoint& p1, const KVRMathPoint& p2, const KVRMathPoint& p3)
    : origin_(p1)
{
    const KVRMathVector toSecond = p2 - p1;
    const KVRMathVector toThird = p3 - p1;
    if (!SpanPlane(toSecond, toThird))
        KVRThrowMathError("plane through coincident or collinear points", __FILE__, __LINE__);
    // Taking the part along the first direction out of toThird makes the two directions
    // perpendicular. With points (0,0,0), (2,0,0), (1,3,0), first is (1,0,0), the remainder is
    // (0,3,0) and second is (0,1,0).
    const KVRMathDirection first(toSecond);
    first_ = first;
    second_ = KVRMathDirection(toThird - toThird.Dot(first) * first);
}

void KVRMathPlane::GetDirections(KVRMathVector& first, KVRMathVector& second) const
{
    first = first_;
    second = second_;
}

void KVRMathPlane::SetDirections(const KVRMathVector& first, const KVRMathVector& second)
{
    first_ = first;
    second_ = second;
}

KVRMathDirection KVRMathPlane::GetNormal() const
{
    // Even unit directions have a cross product shorter than 1 unless they are perpendicular,
    // hence the outer normalisation.
    if (SpanPlane(first_, second_))
        return KVRMathDirection(KVRMathDirection(first_).Cross(KVRMathDirection(second_)));
    return KVRMathDirection(KVRMathVector{});
}

KVRMathPoint KVRMathPlane::EvalPoint(double a, double b) const { return origin_ + a * first_ + b * second_; }

double KVRMathPlane::DistanceTo(const KVRMathPoint& p) const
{
    const KVRMathDirection normal = GetNormal();
    // Without this case the dot product with a zero normal would give distance 0 for every point.
    if (normal == KVRMathVector{}) return p.DistanceTo(origin_);
    return std::abs((p - origin_).Dot(normal));
}

bool KVRMathPlane::IsEqual(const KVRMathPlane& other, double tol) const
{
    // This compares the description, not the surface: the same plane given from another origin or
    // with turned directions is not equal.
    return origin_.IsEqual(other.origin_, tol) && first_.IsEqual(other.first_, tol) &&
           second_.IsEqual(other.second_, tol);
}
