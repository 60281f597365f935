/*
 * Builds and applies affine maps of the form p -> M.p + v. The constructors derive M from a
 * rotation, scaling, mirror or change of axis system, then choose v so that the intended point
 * stays fixed or lands where it should. Points receive both parts, vectors and directions only M.
 * Helpers reject a zero axis, a zero normal, a degenerate plane or a flat source frame by throwing
 * before a matrix is made from it.
 */
#include "KVRMathTransformation.h"

#include "KVRError.h"

#include <cmath>

namespace {

// n.n^T
KVRMath3x3Matrix Outer(const KVRMathVector& n) { return {n.GetX() * n, n.GetY() * n, n.GetZ() * n}; }

// The matrix with cross(u, .) as its action.
KVRMath3x3Matrix CrossMatrix(const KVRMathVector& u)
{
    return {0.0, -u.GetZ(), u.GetY(), u.GetZ(), 0.0, -u.GetX(), -u.GetY(), u.GetX(), 0.0};
}

KVRMath3x3Matrix Rotation(double radians, const KVRMathVector& axis)
{
    // KVRMathDirection keeps a zero vector as zero, so without this test the formula below would
    // yield cos(radians) times the identity, a scaling.
    if (axis == KVRMathVector{}) KVRThrowMathError("rotation about a zero direction", __FILE__, __LINE__);
    const KVRMathDirection u(axis);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return c * KVRMath3x3Matrix() + s * CrossMatrix(u) + (1.0 - c) * Outer(u);
}

KVRMathDirection UnitNormal(const KVRMathVector& normal)
{
    if (normal == KVRMathVector{}) KVRThrowMathError("plane with a zero normal", __FILE__, __LINE__);
    return KVRMathDirection(normal);
}

// GetNormal is exactly zero for a plane whose directions span no plane.
KVRMathDirection PlaneNormal(const KVRMathPlane& plane)
{
    const KVRMathDirection normal = plane.GetNormal();
    if (normal == KVRMathVector{}) KVRThrowMathError("degenerate plane has no normal", __FILE__, __LINE__);
    return normal;
}

KVRMath3x3Matrix Frame(const KVRMathAxis& axis)
{
    // The directions become columns at their stored lengths, so a non-unit axis carries its scale
    // into the matrix.
    return {axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()};
}

// The frame inverse tests flatness on the normalised directions, which is what the matrix
// inverse's scale-free test amounts to; the message says which input was at fault.
KVRMath3x3Matrix InverseFrame(const KVRMathAxis& axis)
{
    const KVRMath3x3Matrix frame = Frame(axis);
    const KVRMathDirection u(axis.GetFirstDirection());
    const KVRMathDirection v(axis.GetSecondDirection());
    const KVRMathDirection w(axis.GetThirdDirection());
    if (!(std::abs(u.Dot(v.Cross(w))) > KVRMathDefaultTolerance))
        KVRThrowMathError("axis system spans no volume", __FILE__, __LINE__);
    return frame.Inverse();
}

KVRMathVector AsVector(const KVRMathPoint& p) { return KVRMathVector(p); }

} // namespace

KVRMathTransformation::KVRMathTransformation(const KVRMath3x3Matrix& matrix, const KVRMathVector& vectorPart)
    : matrix_(matrix), vectorPart_(vectorPart)
{
}

KVRMathTransformation::KVRMathTransformation(const KVRMathVector& v) : vectorPart_(v) {}

KVRMathTransformation::KVRMathTransformation(double radians, const KVRMathLine& line)
    : matrix_(Rotation(radians, line.GetDirection()))
{
    // With v = c - M.c the line's origin maps to itself. For a half turn about the vertical
    // through (1,0,0), M.c is (-1,0,0) and v is (2,0,0).
    const KVRMathVector center = AsVector(line.GetOrigin());
    vectorPart_ = center - matrix_ * center;
}

// Argument order selects the unit: angle then line means radians, line then angle means degrees.
KVRMathTransformation::KVRMathTransformation(const KVRMathLine& line, double degrees)
    : KVRMathTransformation(degrees * KVRDegreeToRadian, line)
{
}

// Scales distances from the center by k: with center (1,0,0) and k = 3, v is (-2,0,0) and (2,0,0)
// goes to (4,0,0).
KVRMathTransformation::KVRMathTransformation(const KVRMathPoint& center, double k)
    : matrix_(k * KVRMath3x3Matrix()), vectorPart_((1.0 - k) * AsVector(center))
{
}

KVRMathTransformation::KVRMathTransformation(const KVRMathPoint& point, const KVRMathVector& normal)
{
    const KVRMathDirection n = UnitNormal(normal);
    // Subtracting the normal component twice mirrors a point through the plane. For the plane z =
    // 5, v is (0,0,10) and a point at z = 7 goes to z = 3.
    matrix_ = KVRMath3x3Matrix() - 2.0 * Outer(n);
    vectorPart_ = 2.0 * AsVector(point).Dot(n) * n;
}

KVRMathTransformation::KVRMathTransformation(const KVRMathPlane& plane)
    : KVRMathTransformation(plane.GetOrigin(), PlaneNormal(plane))
{
}

KVRMathTransformation::KVRMathTransformation(const KVRMathPlane& plane, double k)
{
    const KVRMathDirection n = PlaneNormal(plane);
    // Only the component along the normal is scaled: k = 1 changes nothing, 0 projects onto the
    // plane, -1 mirrors. For z = 5 and k = 3, z = 7 becomes 21 - 10 = 11, so its distance grows
    // from 2 to 6.
    matrix_ = KVRMath3x3Matrix() + (k - 1.0) * Outer(n);
    vectorPart_ = -(k - 1.0) * AsVector(plane.GetOrigin()).Dot(n) * n;
}

KVRMathTransformation::KVRMathTransformation(const KVRMathAxis& axis, double rx, double ry, double rz)
{
    const KVRMath3x3Matrix inverse = InverseFrame(axis);
    const KVRMath3x3Matrix scale(rx, 0.0, 0.0, 0.0, ry, 0.0, 0.0, 0.0, rz);
    // Read from right to left: into axis coordinates, scale there, then back. The next step keeps
    // the axis origin fixed.
    matrix_ = Frame(axis) * scale * inverse;
    const KVRMathVector origin = AsVector(axis.GetOrigin());
    vectorPart_ = origin - matrix_ * origin;
}

// Only `from` is inverted, so only it must span a volume; a flat `to` gives a singular matrix.
KVRMathTransformation::KVRMathTransformation(const KVRMathAxis& from, const KVRMathAxis& to)
    : matrix_(Frame(to) * InverseFrame(from))
{
    vectorPart_ = AsVector(to.GetOrigin()) - matrix_ * AsVector(from.GetOrigin());
}

void KVRMathTransformation::SetFromAxisToOIJK(const KVRMathAxis& axis)
{
    // The inverse is computed before any member is written, so a throw leaves the transformation
    // as it was.
    const KVRMath3x3Matrix inverse = InverseFrame(axis);
    matrix_ = inverse;
    vectorPart_ = -(inverse * AsVector(axis.GetOrigin()));
}

void KVRMathTransformation::SetFromOIJKToAxis(const KVRMathAxis& axis)
{
    matrix_ = Frame(axis);
    vectorPart_ = AsVector(axis.GetOrigin());
}

KVRMathTransformation KVRMathTransformation::Inverse() const
{
    const KVRMath3x3Matrix inverse = matrix_.Inverse();
    // Solving q = M.p + v for p gives M^-1.q - M^-1.v. A singular matrix throws in the step above.
    return {inverse, -(inverse * vectorPart_)};
}

KVRMathAxis KVRMathTransformation::ApplyToAxis(const KVRMathAxis& axis) const { return *this * axis; }

bool KVRMathTransformation::IsIdentity() const { return *this == KVRMathTransformation(); }

bool KVRMathTransformation::IsEqual(const KVRMathTransformation& other, double tol) const
{
    return matrix_.IsEqual(other.matrix_, tol) && vectorPart_.IsEqual(other.vectorPart_, tol);
}

KVRMathPoint operator*(const KVRMathTransformation& t, const KVRMathPoint& p)
{
    return KVRMathPoint(t.GetMatrix() * KVRMathVector(p) + t.GetVectorPart());
}

KVRMathVector operator*(const KVRMathTransformation& t, const KVRMathVector& v) { return t.GetMatrix() * v; }

KVRMathDirection operator*(const KVRMathTransformation& t, const KVRMathDirection& d)
{
    // The result is brought back to unit length, so scaling does not show. A direction that the
    // matrix sends to zero stays zero.
    return KVRMathDirection(t.GetMatrix() * d);
}

KVRMathAxis operator*(const KVRMathTransformation& t, const KVRMathAxis& a)
{
    // The getters return plain vectors, so the directions are not renormalised and a scaling shows
    // in their lengths.
    return {t * a.GetOrigin(), t * a.GetFirstDirection(), t * a.GetSecondDirection(),
            t * a.GetThirdDirection()};
}

KVRMathPlane operator*(const KVRMathTransformation& t, const KVRMathPlane& p)
{
    // Mapping the two directions rather than the normal keeps the result on the image plane even
    // under uneven scaling.
    return {t * p.GetOrigin(), t * p.GetFirstDirection(), t * p.GetSecondDirection()};
}

KVRMathLine operator*(const KVRMathTransformation& t, const KVRMathLine& l)
{
    // The direction keeps its mapped length, so parameter s on the new line is the image of
    // parameter s on the old one.
    return {t * l.GetOrigin(), t * l.GetDirection()};
}

KVRMathTransformation operator*(const KVRMathTransformation& t2, const KVRMathTransformation& t1)
{
    // t1 acts first: M2.(M1.p + v1) + v2. If t1 moves by (1,0,0) and t2 doubles about the origin,
    // v is (2,0,0); in the opposite order it would be (1,0,0).
    return {t2.GetMatrix() * t1.GetMatrix(), t2.GetMatrix() * t1.GetVectorPart() + t2.GetVectorPart()};
}
