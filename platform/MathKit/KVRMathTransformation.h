#pragma once
// An affine map T(p) = M.p + t on column vectors. T2 * T1 applies T1 first. Points take the whole
// map, vectors only M, directions the normalised M.d; axes, planes and lines map their origin as
// a point and their directions as vectors (so they may come out non-unit).

#include "KVRMath3x3Matrix.h"
#include "KVRMathAxis.h"
#include "KVRMathDirection.h"
#include "KVRMathLine.h"
#include "KVRMathPlane.h"
#include "KVRMathPoint.h"

class KVR_PLATFORM_API KVRMathTransformation {
public:
    // The identity.
    KVRMathTransformation() = default;
    KVRMathTransformation(const KVRMath3x3Matrix& matrix, const KVRMathVector& vectorPart);

    // The constructors below throw KVRMathError when the geometry gives no map: a zero rotation
    // direction, a zero mirror normal, a degenerate plane, or an axis that has to be inverted and
    // spans no volume (|det| of its normalised directions <= KVRMathDefaultTolerance).

    // Translation by v.
    explicit KVRMathTransformation(const KVRMathVector& v);
    // Right-handed rotation by `radians` about the line; the line's direction is normalised first.
    KVRMathTransformation(double radians, const KVRMathLine& line);
    // The same rotation with the line first and the angle in degrees.
    KVRMathTransformation(const KVRMathLine& line, double degrees);
    // Homothety of ratio k about `center`; k = -1 is the point symmetry.
    KVRMathTransformation(const KVRMathPoint& center, double k);
    // Mirror in the plane through `point` normal to `normal`.
    KVRMathTransformation(const KVRMathPoint& point, const KVRMathVector& normal);
    // Mirror in the plane.
    explicit KVRMathTransformation(const KVRMathPlane& plane);
    // Scaling by k along the plane's normal, the plane staying fixed; k = -1 is the mirror.
    KVRMathTransformation(const KVRMathPlane& plane, double k);
    // Affinity scaling by rx, ry, rz along the axis' directions (as stored), from its origin.
    KVRMathTransformation(const KVRMathAxis& axis, double rx, double ry, double rz);
    // Takes the point of coordinates (a, b, c) in `from` to the point of coordinates (a, b, c) in
    // `to`. Only `from` is inverted, so only a flat `from` throws.
    KVRMathTransformation(const KVRMathAxis& from, const KVRMathAxis& to);

    // Global coordinates to coordinates in `axis`. Throws, leaving this map unchanged, on a flat axis.
    void SetFromAxisToOIJK(const KVRMathAxis& axis);
    // Coordinates in `axis` to global coordinates.
    void SetFromOIJKToAxis(const KVRMathAxis& axis);

    const KVRMath3x3Matrix& GetMatrix() const { return matrix_; }
    KVRMathVector GetVectorPart() const { return vectorPart_; }
    void SetMatrix(const KVRMath3x3Matrix& matrix) { matrix_ = matrix; }
    void SetVectorPart(const KVRMathVector& vectorPart) { vectorPart_ = vectorPart; }

    double Determinant() const { return matrix_.Determinant(); }
    // Throws KVRMathError when the matrix is singular.
    KVRMathTransformation Inverse() const;
    KVRMathAxis ApplyToAxis(const KVRMathAxis& axis) const;
    bool IsIdentity() const;

    // Matrix elements within `tol`, vector part within `tol` in length.
    bool IsEqual(const KVRMathTransformation& other, double tol = KVRMathDefaultTolerance) const;
    friend bool operator==(const KVRMathTransformation&, const KVRMathTransformation&) = default;

private:
    KVRMath3x3Matrix matrix_;
    KVRMathVector vectorPart_;
};

KVR_PLATFORM_API KVRMathPoint operator*(const KVRMathTransformation& t, const KVRMathPoint& p);
KVR_PLATFORM_API KVRMathVector operator*(const KVRMathTransformation& t, const KVRMathVector& v);
KVR_PLATFORM_API KVRMathDirection operator*(const KVRMathTransformation& t, const KVRMathDirection& d);
KVR_PLATFORM_API KVRMathAxis operator*(const KVRMathTransformation& t, const KVRMathAxis& a);
KVR_PLATFORM_API KVRMathPlane operator*(const KVRMathTransformation& t, const KVRMathPlane& p);
KVR_PLATFORM_API KVRMathLine operator*(const KVRMathTransformation& t, const KVRMathLine& l);
// Composition: (t2 * t1)(p) = t2(t1(p)).
KVR_PLATFORM_API KVRMathTransformation operator*(const KVRMathTransformation& t2,
                                                 const KVRMathTransformation& t1);
