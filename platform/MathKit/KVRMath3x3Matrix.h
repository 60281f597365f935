#pragma once
// A 3x3 matrix acting on column vectors. Elements are addressed (row, col), both 0-based.

#include "KVRMathVector.h"

#include <array>

class KVR_PLATFORM_API KVRMath3x3Matrix {
public:
    // The identity.
    constexpr KVRMath3x3Matrix() = default;
    // Row by row.
    KVRMath3x3Matrix(double a00, double a01, double a02, double a10, double a11, double a12, double a20,
                     double a21, double a22);
    // Column by column.
    KVRMath3x3Matrix(const KVRMathVector& col0, const KVRMathVector& col1, const KVRMathVector& col2);

    // Out-of-range indices throw KVRIndexError.
    double operator()(int row, int col) const;
    double& operator()(int row, int col);

    KVRMathVector GetColumn(int col) const;
    void SetColumn(int col, const KVRMathVector& v);
    void GetColumns(KVRMathVector& col0, KVRMathVector& col1, KVRMathVector& col2) const;
    void SetColumns(const KVRMathVector& col0, const KVRMathVector& col1, const KVRMathVector& col2);

    KVRMath3x3Matrix Transpose() const;
    double Determinant() const;
    // Singular when |det| <= KVRMathDefaultTolerance times the product of the column lengths (so
    // the test does not depend on scale); a singular matrix throws KVRMathError.
    KVRMath3x3Matrix Inverse() const;
    bool IsIdentity() const;

    // Every element within `tol`.
    bool IsEqual(const KVRMath3x3Matrix& other, double tol = KVRMathDefaultTolerance) const;
    friend bool operator==(const KVRMath3x3Matrix&, const KVRMath3x3Matrix&) = default;

private:
    static void CheckIndex(int i);

    std::array<std::array<double, 3>, 3> a_{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
};

KVR_PLATFORM_API KVRMathVector operator*(const KVRMath3x3Matrix& m, const KVRMathVector& v);
KVR_PLATFORM_API KVRMath3x3Matrix operator*(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b);
KVR_PLATFORM_API KVRMath3x3Matrix operator*(double k, const KVRMath3x3Matrix& m);
KVR_PLATFORM_API KVRMath3x3Matrix operator*(const KVRMath3x3Matrix& m, double k);
KVR_PLATFORM_API KVRMath3x3Matrix operator+(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b);
KVR_PLATFORM_API KVRMath3x3Matrix operator-(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b);
