/*
 * Does 3x3 matrix algebra mostly a column at a time. The columns are the images of the three base
 * vectors, so the determinant, the inverse and the product, sum and difference operators are all
 * expressed through GetColumn and vector operations. Column reads and writes go through the
 * checked operator(), while Transpose, Inverse and IsEqual address the stored rows directly with
 * loop indices that stay in range. Inverse is the one calculation that can refuse its input, and
 * it does so by throwing.
 */
#include "KVRMath3x3Matrix.h"

#include "KVRError.h"

#include <cmath>

KVRMath3x3Matrix::KVRMath3x3Matrix(double a00, double a01, double a02, double a10, double a11, double a12,
                                   double a20, double a21, double a22)
    : a_{{{a00, a01, a02}, {a10, a11, a12}, {a20, a21, a22}}}
{
}

KVRMath3x3Matrix::KVRMath3x3Matrix(const KVRMathVector& col0, const KVRMathVector& col1,
                                   const KVRMathVector& col2)
{
    SetColumns(col0, col1, col2);
}

void KVRMath3x3Matrix::CheckIndex(int i)
{
    // The test comes before the callers cast to std::size_t, where a negative index would turn
    // into a huge one.
    if (i < 0 || i > 2) KVRThrowIndexError("matrix index out of range", __FILE__, __LINE__);
}

double KVRMath3x3Matrix::operator()(int row, int col) const
{
    CheckIndex(row);
    CheckIndex(col);
    return a_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

double& KVRMath3x3Matrix::operator()(int row, int col)
{
    CheckIndex(row);
    CheckIndex(col);
    return a_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

KVRMathVector KVRMath3x3Matrix::GetColumn(int col) const
{
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col)};
}

void KVRMath3x3Matrix::SetColumn(int col, const KVRMathVector& v)
{
    (*this)(0, col) = v.GetX();
    (*this)(1, col) = v.GetY();
    (*this)(2, col) = v.GetZ();
}

void KVRMath3x3Matrix::GetColumns(KVRMathVector& col0, KVRMathVector& col1, KVRMathVector& col2) const
{
    col0 = GetColumn(0);
    col1 = GetColumn(1);
    col2 = GetColumn(2);
}

void KVRMath3x3Matrix::SetColumns(const KVRMathVector& col0, const KVRMathVector& col1,
                                  const KVRMathVector& col2)
{
    SetColumn(0, col0);
    SetColumn(1, col1);
    SetColumn(2, col2);
}

// The result starts as the identity, but all nine elements are overwritten.
KVRMath3x3Matrix KVRMath3x3Matrix::Transpose() const
{
    KVRMath3x3Matrix t;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            t.a_[i][j] = a_[j][i];
    return t;
}

double KVRMath3x3Matrix::Determinant() const
{
    // Triple product of the columns.
    return GetColumn(0).Dot(GetColumn(1).Cross(GetColumn(2)));
}

KVRMath3x3Matrix KVRMath3x3Matrix::Inverse() const
{
    const KVRMathVector c0 = GetColumn(0);
    const KVRMathVector c1 = GetColumn(1);
    const KVRMathVector c2 = GetColumn(2);
    const double det = Determinant();
    // Hadamard: |det| never exceeds the product of the column lengths, so the ratio is a
    // scale-free measure of how far the columns are from spanning a plane.
    const double bound = c0.Norm() * c1.Norm() * c2.Norm();
    // The comparison is negated so that a NaN determinant also throws. A zero column gives 0 > 0,
    // which is false, and throws too. A uniform scale of 1e-5 passes: det and bound are both
    // 1e-15, a ratio of 1.
    if (!(std::abs(det) > KVRMathDefaultTolerance * bound))
        KVRThrowMathError("singular matrix has no inverse", __FILE__, __LINE__);
    // The rows of the inverse are the cross products of the columns, over the determinant.
    KVRMath3x3Matrix inv;
    // Row i dotted with column j is 1 when i equals j and 0 otherwise, which is what an inverse
    // needs. For diag(2, 4, 5) det is 40 and the first row is (20, 0, 0) / 40 = (0.5, 0, 0).
    const KVRMathVector rows[3] = {c1.Cross(c2) / det, c2.Cross(c0) / det, c0.Cross(c1) / det};
    for (std::size_t i = 0; i < 3; ++i)
        inv.a_[i] = {rows[i].GetX(), rows[i].GetY(), rows[i].GetZ()};
    return inv;
}

// The comparison is exact, so a matrix that rounding has moved slightly off the identity answers
// false; IsEqual takes a tolerance.
bool KVRMath3x3Matrix::IsIdentity() const { return *this == KVRMath3x3Matrix(); }

bool KVRMath3x3Matrix::IsEqual(const KVRMath3x3Matrix& other, double tol) const
{
    // The tolerance is absolute for each element and does not grow with the size of the values. A
    // NaN element fails the negated test, so such a matrix is not equal even to itself.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (!(std::abs(a_[i][j] - other.a_[i][j]) <= tol)) return false;
    return true;
}

KVRMathVector operator*(const KVRMath3x3Matrix& m, const KVRMathVector& v)
{
    // The coordinates of v weight the columns, so (1, 0, 0) gives back column 0.
    return v.GetX() * m.GetColumn(0) + v.GetY() * m.GetColumn(1) + v.GetZ() * m.GetColumn(2);
}

KVRMath3x3Matrix operator*(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b)
{
    // Column j of the product is a applied to column j of b, so the product acts on a vector as b
    // first, then a. Swapping the operands generally changes the result.
    return {a * b.GetColumn(0), a * b.GetColumn(1), a * b.GetColumn(2)};
}

KVRMath3x3Matrix operator*(double k, const KVRMath3x3Matrix& m)
{
    return {k * m.GetColumn(0), k * m.GetColumn(1), k * m.GetColumn(2)};
}

KVRMath3x3Matrix operator*(const KVRMath3x3Matrix& m, double k) { return k * m; }

KVRMath3x3Matrix operator+(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b)
{
    return {a.GetColumn(0) + b.GetColumn(0), a.GetColumn(1) + b.GetColumn(1),
            a.GetColumn(2) + b.GetColumn(2)};
}

KVRMath3x3Matrix operator-(const KVRMath3x3Matrix& a, const KVRMath3x3Matrix& b)
{
    return {a.GetColumn(0) - b.GetColumn(0), a.GetColumn(1) - b.GetColumn(1),
            a.GetColumn(2) - b.GetColumn(2)};
}
