/*
 * Checks the geometry value types (vectors, directions, points, lines, planes, axes, matrices and
 * transformations) against results worked out by hand. Transformations are built in many ways and
 * applied to the same sample points, then checked for composition, inversion and agreement between
 * equivalent constructions. Degenerate input has its own tests, because the types treat it
 * differently: some constructors keep it as given, setters on an axis return E_FAIL, and
 * operations that need an inverse or a normal throw. Exact comparison is used where the arithmetic
 * is exact, and a tolerance elsewhere.
 */
#include "KVRError.h"
#include "KVRLeakCheck.h"
#include "KVRMath3x3Matrix.h"
#include "KVRMathAxis.h"
#include "KVRMathDirection.h"
#include "KVRMathLine.h"
#include "KVRMathPlane.h"
#include "KVRMathPoint.h"
#include "KVRMathTransformation.h"
#include "KVRMathVector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
// The looser tolerance is mostly for mapped coordinates and distances, where rounding from several
// steps adds up. The tighter one is mostly for unit vectors, angles and constructions that should
// agree almost to the last digit.
constexpr double kCoordTol = 1e-9;
constexpr double kUnitTol = 1e-12;

// Taken as vectors, the three samples have determinant 13 and so are independent. An error in the
// linear part of a transformation therefore cannot vanish on all three.
const std::array<KVRMathPoint, 3> kSamples = {{{1, 2, 3}, {-1, 0, 2}, {2, -1, 0}}};

std::string Str(const KVRMathVector& v)
{
    return "(" + std::to_string(v.GetX()) + ", " + std::to_string(v.GetY()) + ", " +
           std::to_string(v.GetZ()) + ")";
}

std::string Str(const KVRMathPoint& p) { return Str(KVRMathVector(p)); }

// A plane has both a point-vector-vector and a three-point constructor, so braced arguments
// need their type spelled.
KVRMathPlane PlaneOf(const KVRMathPoint& origin, const KVRMathVector& first, const KVRMathVector& second)
{
    return {origin, first, second};
}

KVRMathPlane PlaneThrough(const KVRMathPoint& p1, const KVRMathPoint& p2, const KVRMathPoint& p3)
{
    return {p1, p2, p3};
}

// A non-orthogonal, non-unit axis with its origin off the global one, and a second unrelated one.
const KVRMathAxis kAxisA({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
// Coordinates (a, b, c) in this axis stand for the point (2a, -c, 5 + b), which is handy for
// checking the images below.
const KVRMathAxis kAxisB({0, 0, 5}, {2, 0, 0}, {0, 0, 1}, {0, -1, 0});

// The transformation is built through a function so that construction happens inside the loop,
// under the trace naming the case. images[i] is the expected image of kSamples[i].
struct ConstructorCase {
    const char* name;
    std::function<KVRMathTransformation()> make;
    std::array<KVRMathPoint, 3> images;
};

} // namespace

// Expected images were worked out by hand (or by quaternions / solving for coordinates), not by
// the matrix formulas under test.
TEST(MathKitTransformation, ConstructorCasesMapSamplePoints)
{
    const double r3 = std::sqrt(3.0);
    const std::vector<ConstructorCase> cases = {
        {"translation",
         [] { return KVRMathTransformation(KVRMathVector(1, -2, 0.5)); },
         {{{2, 0, 3.5}, {0, -2, 2.5}, {3, -3, 0.5}}}},
        {"rotation 90 about z through (1,1,0), radians",
         [] {
             // For (1,2,3) the offset from the line is (0,1), which turns into (-1,0) and gives
             // (0,1,3). The direction has length 2, which must not affect the angle.
             return KVRMathTransformation(pi / 2, KVRMathLine({1, 1, 0}, {0, 0, 2}));
         },
         {{{0, 1, 3}, {2, -1, 2}, {3, 2, 0}}}},
        {"rotation 90 about z through (1,1,0), degrees",
         [] {
             // The argument order selects the unit: angle first means radians, line first means
             // degrees. Swapping the arguments compiles and gives another rotation.
             return KVRMathTransformation(KVRMathLine({1, 1, 0}, {0, 0, 2}), 90.0);
         },
         {{{0, 1, 3}, {2, -1, 2}, {3, 2, 0}}}},
        {"rotation 120 about (1,1,1) through (1,0,0) permutes x->y->z",
         [] {
             // The offset of (1,2,3) from (1,0,0) is (0,2,3). The permutation makes it (3,0,2),
             // and adding the point back gives (4,0,2).
             return KVRMathTransformation(KVRMathLine({1, 0, 0}, {1, 1, 1}), 120.0);
         },
         {{{4, 0, 2}, {3, -2, 0}, {1, 1, -1}}}},
        {"rotation 30 about z",
         [] {
             return KVRMathTransformation(pi / 6, KVRMathLine({0, 0, 0}, {0, 0, 1}));
         },
         {{{r3 / 2 - 1, 0.5 + r3, 3}, {-r3 / 2, -0.5, 2}, {r3 + 0.5, 1 - r3 / 2, 0}}}},
        {"rotation 50 about an oblique line",
         [] {
             // The direction has length 3 and the line misses the origin, so a missing
             // normalisation or a missing translation would both show.
             return KVRMathTransformation(KVRMathLine({1, 2, -1}, {2, -1, 2}), 50.0);
         },
         {{{0.6136516586208483, -0.3603073063736839, 2.2061946881923093},
           {0.2872950530563234, -1.9978177587978765, -0.286203932455262},
           {3.4751920664835523, -0.2061946881923089, -1.0782894105797074}}}},
        {"homothety k=2 about (1,1,1)",
         [] { return KVRMathTransformation(KVRMathPoint(1, 1, 1), 2.0); },
         {{{1, 3, 5}, {-3, -1, 3}, {3, -3, -1}}}},
        {"point symmetry about (1,1,1)",
         [] { return KVRMathTransformation(KVRMathPoint(1, 1, 1), -1.0); },
         {{{1, 0, -1}, {3, 2, 0}, {0, 3, 2}}}},
        {"mirror in x+y=2 from point and non-unit normal",
         [] { return KVRMathTransformation(KVRMathPoint(1, 1, 0), KVRMathVector(2, 2, 0)); },
         {{{0, 1, 3}, {2, 3, 2}, {3, 0, 0}}}},
        {"mirror in the plane x=z",
         [] {
             // The two directions span the plane x=z, so the mirror swaps x and z: (1,2,3) becomes
             // (3,2,1).
             return KVRMathTransformation(PlaneOf({0, 2, 0}, {1, 0, 1}, {0, 1, 0}));
         },
         {{{3, 2, 1}, {2, 0, -1}, {0, -1, 2}}}},
        {"scaling k=3 from z=1",
         [] {
             // Distance from the plane is multiplied and the position within it is kept. For z=3
             // the distance 2 becomes 6, giving z=7, and the origin's x and y of 5 play no part.
             return KVRMathTransformation(PlaneOf({5, 5, 1}, {1, 0, 0}, {0, 1, 0}), 3.0);
         },
         {{{1, 2, 7}, {-1, 0, 4}, {2, -1, -2}}}},
        {"scaling k=-1 from z=1 is the mirror",
         [] {
             return KVRMathTransformation(PlaneOf({5, 5, 1}, {1, 0, 0}, {0, 1, 0}), -1.0);
         },
         {{{1, 2, -1}, {-1, 0, 0}, {2, -1, 2}}}},
        {"scaling k=0.5 from the plane x=z",
         [] {
             // In (1,2,3), x and z lie 1 on either side of their mean 2. Halving that gives 1.5
             // and 2.5.
             return KVRMathTransformation(PlaneOf({0, 2, 0}, {1, 0, 1}, {0, 1, 0}), 0.5);
         },
         {{{1.5, 2, 2.5}, {-0.25, 0, 1.25}, {1.5, -1, 0.5}}}},
        {"affinity along a non-orthogonal, non-unit axis",
         [] {
             // The factors act on coordinates in the axis, not on x, y and z. The point (1,2,3)
             // has coordinates (-2,1,3), which scale to (-4,3,3) and lead back to (3,6,3).
             return KVRMathTransformation(KVRMathAxis({1, 0, 0}, {1, 0, 0}, {2, 2, 0}, {0, 0, 1}), 2.0, 3.0,
                                          1.0);
         },
         {{{3, 6, 3}, {-3, 0, 2}, {2, -3, 0}}}},
        {"affinity along a left-handed, non-orthogonal axis",
         [] {
             // Here (1,2,3) has coordinates (1,2,1) in the axis. The factors make them (1,4,3),
             // which is the point (1,4,7).
             return KVRMathTransformation(KVRMathAxis({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}), 1.0, 2.0,
                                          3.0);
         },
         {{{1, 4, 7}, {-1, -2, 3}, {2, -5, -2}}}},
        {"axis A to axis B",
         [] { return KVRMathTransformation(kAxisA, kAxisB); },
         {{{4, -3, 5}, {0, -2, 7}, {-2, 0, 4}}}},
        {"from axis A to OIJK gives coordinates in A",
         [] {
             KVRMathTransformation t;
             // The offset of (1,2,3) from the origin of A is (0,2,3), that is 2 times the first
             // direction, 0 times the second and 3 times the third, hence (2,0,3).
             t.SetFromAxisToOIJK(kAxisA);
             return t;
         },
         {{{2, 0, 3}, {0, 2, 2}, {-1, -1, 0}}}},
        {"from OIJK to axis B reads coordinates in B",
         [] {
             KVRMathTransformation t;
             // The opposite reading: the sample's numbers are taken as coordinates in B, so
             // (1,2,3) becomes (2,-3,7).
             t.SetFromOIJKToAxis(kAxisB);
             return t;
         },
         {{{2, -3, 7}, {-2, -2, 5}, {4, 0, 4}}}},
    };
    for (const ConstructorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KVRMathTransformation t = c.make();
        for (std::size_t i = 0; i < kSamples.size(); ++i) {
            // The check does not stop the loop, so one run reports all samples and cases that
            // differ.
            const KVRMathPoint image = t * kSamples[i];
            EXPECT_TRUE(image.IsEqual(c.images[i], kCoordTol)) << "sample " << i << ": " << Str(image);
        }
    }
}

TEST(MathKitTransformation, RotationIsRightHandedAndBothConstructorsAgree)
{
    const KVRMathTransformation quarter(pi / 2, KVRMathLine(KVRMathO, KVRMathK));
    EXPECT_TRUE((quarter * KVRMathI).IsEqual(KVRMathJ, kUnitTol));
    EXPECT_TRUE((quarter * KVRMathJ).IsEqual(-KVRMathI, kUnitTol));
    const KVRMathTransformation reversed(pi / 2, KVRMathLine(KVRMathO, -KVRMathK));
    EXPECT_TRUE((reversed * KVRMathI).IsEqual(-KVRMathJ, kUnitTol));

    const KVRMathLine line({1, 2, -1}, {2, -1, 2});
    // The pairs include zero, a negative angle and a full turn, so neither constructor may depend
    // on the angle lying in a particular range.
    const std::pair<double, double> radiansAndDegrees[] = {
        {0.0, 0.0}, {pi / 6, 30.0}, {pi / 2, 90.0}, {pi, 180.0}, {-3 * pi / 4, -135.0}, {2 * pi, 360.0}};
    for (const auto& [radians, degrees] : radiansAndDegrees) {
        SCOPED_TRACE(degrees);
        EXPECT_TRUE(
            KVRMathTransformation(radians, line).IsEqual(KVRMathTransformation(line, degrees), kUnitTol));
    }
    // A full turn is the identity only up to rounding, since 2 pi has no exact floating-point
    // value.
    EXPECT_TRUE(KVRMathTransformation(line, 360.0).IsEqual(KVRMathTransformation(), kCoordTol));
}

TEST(MathKitTransformation, PlaneScalingByMinusOneIsTheMirror)
{
    // The directions are neither unit nor orthogonal (their dot product is 2), so the normal has
    // to come from their cross product (10,-5,1), normalised.
    const KVRMathPlane plane = PlaneOf({1, -2, 3}, {1, 2, 0}, {0, 1, 5});
    const KVRMathTransformation mirror(plane);
    EXPECT_TRUE(KVRMathTransformation(plane, -1.0).IsEqual(mirror, kUnitTol));
    EXPECT_TRUE(KVRMathTransformation(plane.GetOrigin(), plane.GetNormal()).IsEqual(mirror, kUnitTol));
    EXPECT_TRUE((mirror * mirror).IsEqual(KVRMathTransformation(), kCoordTol));
    // A mirror reverses handedness, which shows as a negative determinant. The scaling by -1 has
    // to do the same, since it equals the mirror.
    EXPECT_LT(mirror.Determinant(), 0.0);
}

// Points take the translation, vectors and axis directions do not, and only directions are
// renormalised.
TEST(MathKitTransformation, EachKindMapsItsOwnWay)
{
    const KVRMathTransformation t(KVRMathPoint(1, 0, 0), 2.0);
    // The centre is (1,0,0) and the factor 2, so the point's x goes from 3 to 1 + 2*2 = 5. The
    // vector below ignores the centre and its x becomes 6.
    EXPECT_EQ(t * KVRMathPoint(3, 1, 0), KVRMathPoint(5, 2, 0));
    EXPECT_EQ(t * KVRMathVector(3, 1, 0), KVRMathVector(6, 2, 0));
    // The direction is stored as (0,0.6,0.8). Doubling it would give length 2, so this result
    // shows the second normalisation.
    const KVRMathDirection image = t * KVRMathDirection(0, 3, 4);
    EXPECT_TRUE(image.IsEqual(KVRMathVector(0, 0.6, 0.8), kUnitTol));

    const KVRMathAxis axis({0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3});
    // The origin maps as a point, from (0,1,0) to (-1,2,0). The directions map as vectors and keep
    // the factor, so (0,0,3) becomes (0,0,6). The small whole numbers allow exact comparison here.
    const KVRMathAxis expected({-1, 2, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 6});
    EXPECT_EQ(t.ApplyToAxis(axis), expected);
    EXPECT_EQ(t * axis, expected);
    EXPECT_EQ(t * PlaneOf({0, 1, 0}, {1, 0, 0}, {0, 0, 3}), PlaneOf({-1, 2, 0}, {2, 0, 0}, {0, 0, 6}));
    EXPECT_EQ(t * KVRMathLine({0, 1, 0}, {0, 0, 3}), KVRMathLine({-1, 2, 0}, {0, 0, 6}));
}

TEST(MathKitTransformation, CompositionAppliesRightOperandFirst)
{
    const KVRMathTransformation shift(KVRMathVector(1, 0, 0));
    const KVRMathTransformation turn(KVRMathLine(KVRMathO, KVRMathK), 90.0);
    // The origin is shifted to (1,0,0) and then turned to (0,1,0). In the other order the turn
    // leaves the origin where it is and the shift alone moves it.
    EXPECT_TRUE(((turn * shift) * KVRMathO).IsEqual({0, 1, 0}, kCoordTol));
    EXPECT_TRUE(((shift * turn) * KVRMathO).IsEqual({1, 0, 0}, kCoordTol));

    // Both operands have a linear part and a translation, so a product that mishandles how the
    // left matrix acts on the right translation would fail here.
    const KVRMathTransformation affinity(KVRMathAxis({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}), 1.0, 2.0,
                                         3.0);
    const KVRMathTransformation rotation(KVRMathLine({1, 2, -1}, {2, -1, 2}), 50.0);
    for (const KVRMathPoint& p : kSamples)
        EXPECT_TRUE(((affinity * rotation) * p).IsEqual(affinity * (rotation * p), kCoordTol)) << Str(p);
}

TEST(MathKitTransformation, InverseUndoesAndAxisToItselfIsIdentity)
{
    // The affinity has determinant 1*2*3 = 6 and the other two factors have determinant 1, so the
    // product is invertible but not rigid. Transposing its matrix would not invert it.
    const KVRMathTransformation t = KVRMathTransformation(kAxisA, 1.0, 2.0, 3.0) *
                                    KVRMathTransformation(KVRMathLine({1, 2, -1}, {2, -1, 2}), 50.0) *
                                    KVRMathTransformation(KVRMathVector(4, -1, 2));
    // Both orders are checked, so the translation of the inverse must be right as well as its
    // matrix.
    EXPECT_TRUE((t.Inverse() * t).IsEqual(KVRMathTransformation(), kCoordTol));
    EXPECT_TRUE((t * t.Inverse()).IsEqual(KVRMathTransformation(), kCoordTol));

    EXPECT_TRUE(KVRMathTransformation(kAxisB, kAxisB).IsEqual(KVRMathTransformation(), kUnitTol));
    KVRMathTransformation toA;
    toA.SetFromAxisToOIJK(kAxisA);
    KVRMathTransformation fromB;
    fromB.SetFromOIJKToAxis(kAxisB);
    // Going through the global axis, first to coordinates in A and then reading them in B, must
    // equal the direct axis-to-axis construction. Reversing the product would break this.
    EXPECT_TRUE((fromB * toA).IsEqual(KVRMathTransformation(kAxisA, kAxisB), kUnitTol));
}

namespace {
class MathKitErrors : public KVRLeakCheckedTest {};
} // namespace

TEST_F(MathKitErrors, ConstructionsWithoutAnAnswerThrow)
{
    // The third direction is the sum of the first two, so the three span no volume and coordinates
    // in the axis are undefined.
    const KVRMathAxis flat({1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    const KVRMathAxis zeroDirection({1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1});
    // The second direction is -2 times the first, so their cross product is zero. Building such a
    // plane from vectors does not throw; using it for a mirror does. The same goes for the zero
    // direction, line and axes here.
    const KVRMathPlane parallelDirections = PlaneOf({0, 0, 0}, {1, 2, 3}, {-2, -4, -6});
    const KVRMathPlane zeroPlaneDirection = PlaneOf({0, 0, 0}, {1, 0, 0}, {0, 0, 0});
    const KVRMathLine zeroLine({1, 0, 0}, {0, 0, 0});
    // The constructions are wrapped in functions so that the throw happens inside the check in the
    // loop and not while this table is filled.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"collinear plane points",
         [] {
             // Unlike the point-and-vectors form, the three-point constructor throws itself. The
             // offset to the third point is -2 times the offset to the second, which leaves
             // nothing to make a second direction from.
             PlaneThrough({0, 0, 0}, {1, 1, 1}, {-2, -2, -2});
         }},
        {"coincident plane points",
         [] {
             PlaneThrough({1, 2, 3}, {1, 2, 3}, {0, 0, 1});
         }},
        {"mirror with a zero normal", [] { KVRMathTransformation(KVRMathPoint(1, 1, 1), KVRMathVector()); }},
        {"mirror in a plane of parallel directions", [&] { KVRMathTransformation{parallelDirections}; }},
        {"scaling from a plane with a zero direction",
         [&] { KVRMathTransformation(zeroPlaneDirection, 2.0); }},
        {"affinity along a flat axis", [&] { KVRMathTransformation(flat, 1.0, 2.0, 3.0); }},
        {"affinity along an axis with a zero direction",
         [&] { KVRMathTransformation(zeroDirection, 1, 1, 1); }},
        {"axis to axis from a flat axis", [&] { KVRMathTransformation(flat, KVRMathOIJK); }},
        {"rotation about a zero direction, radians", [&] { KVRMathTransformation(1.0, zeroLine); }},
        {"rotation about a zero direction, degrees", [&] { KVRMathTransformation(zeroLine, 1.0); }},
        {"singular matrix inverse",
         [] {
             // The second column is twice the first, so the determinant is zero.
             KVRMath3x3Matrix({1, 2, 3}, {2, 4, 6}, {0, 0, 1}).Inverse();
         }},
        {"flattening transformation inverse", [] { KVRMathTransformation(KVRMathPlane(), 0.0).Inverse(); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(run(), KVRError::ThrowSmartPtr);
    }

    // EXPECT_THROW does not give access to the caught object, so the kind of error is checked by
    // hand. ADD_FAILURE keeps the test from passing when nothing is thrown.
    try {
        KVRMathTransformation(KVRMathPoint(), KVRMathVector());
        ADD_FAILURE() << "no throw";
    } catch (const KVRError::ThrowSmartPtr& caught) {
        EXPECT_TRUE(caught->IsAKindOf("KVRMathError"));
    }

    const KVRMathTransformation shift(KVRMathVector(1, 2, 3));
    // Starting from a shift and not the identity shows that a failed setter leaves the old value,
    // neither half written nor reset.
    KVRMathTransformation kept = shift;
    EXPECT_THROW(kept.SetFromAxisToOIJK(flat), KVRError::ThrowSmartPtr);
    EXPECT_EQ(kept, shift);

    // Only the source axis is inverted: mapping onto a flat axis has an answer.
    EXPECT_NO_THROW(KVRMathTransformation(KVRMathOIJK, flat));
}

TEST(MathKitVector, GetAngleToIsSignedByTheReference)
{
    // The sine comes from the cross product of a and b measured along the unit reference, the
    // cosine from their dot product. For I, (1,1,0) and reference (0,1,1) the cross product is
    // (0,0,1), its projection 1/sqrt(2) and the dot product 1, hence atan(1/sqrt(2)).
    struct Case {
        KVRMathVector a, b, reference;
        double angle;
    };
    const Case cases[] = {
        {KVRMathI, KVRMathJ, KVRMathK, pi / 2},
        {KVRMathI, KVRMathJ, -KVRMathK, -pi / 2},
        {{3, 0, 0}, {0, 0.5, 0}, {0, 0, 5}, pi / 2}, // lengths do not matter
        {KVRMathI, {1, 1, 0}, KVRMathK, pi / 4},
        {KVRMathI, {-1, -1, 0}, KVRMathK, -3 * pi / 4},
        {KVRMathI, {1, 1, 0}, {0, 1, 1}, std::atan(1 / std::sqrt(2.0))}, // sine projected on unit reference
        {KVRMathI, -KVRMathI, KVRMathK, pi},
        {KVRMathI, -KVRMathI, -KVRMathK, pi}, // never -pi
        {KVRMathI, KVRMathI, KVRMathK, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.b) + " about " + Str(c.reference));
        EXPECT_NEAR(c.a.GetAngleTo(c.b, c.reference), c.angle, kUnitTol);
    }
    // Without a reference the angle has no sign. The same pair gave -3 pi / 4 about K in the
    // table.
    EXPECT_NEAR(KVRMathI.GetAngleTo(KVRMathVector(-1, -1, 0)), 3 * pi / 4, kUnitTol);
}

TEST(MathKitVector, ParallelAndOrthogonalRefuseZeroVectors)
{
    struct Case {
        KVRMathVector u, v;
        bool parallel, orthogonal;
    };
    const KVRMathVector zero;
    // The cases bracket the angular tolerance: a deviation of 1e-11 still counts as parallel or
    // orthogonal, one of 1e-9 does not. The test must be relative to the lengths, since 1e-200
    // squared underflows to zero and 1e200 squared overflows. A zero vector is neither parallel
    // nor orthogonal to anything here, itself included.
    const Case cases[] = {
        {KVRMathI, {2, 0, 0}, true, false},
        {KVRMathI, {-3, 0, 0}, true, false},
        {KVRMathI, KVRMathJ, false, true},
        {{1, 1, 0}, {1, -1, 7}, false, true},
        {zero, KVRMathI, false, false},
        {zero, zero, false, false},
        {{1, 1e-11, 0}, KVRMathI, true, false},
        {{1, 1e-9, 0}, KVRMathI, false, false},
        {{1e-11, 1, 0}, KVRMathI, false, true},
        {{1e-200, 0, 0}, KVRMathI, true, false}, // tiny is not zero
        {{1e-200, 1e-200, 0}, {0, 0, 1e200}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.u) + " vs " + Str(c.v));
        // The relation must be symmetric, and the static form must agree with the member.
        EXPECT_EQ(c.u.IsParallel(c.v), c.parallel);
        EXPECT_EQ(c.v.IsParallel(c.u), c.parallel);
        EXPECT_EQ(KVRMathVector::IsParallel(c.u, c.v), c.parallel);
        EXPECT_EQ(c.u.IsOrthogonal(c.v), c.orthogonal);
        EXPECT_EQ(c.v.IsOrthogonal(c.u), c.orthogonal);
    }
}

TEST(MathKitVector, EqualityIsExactAndIsEqualTolerates)
{
    const KVRMathVector v(1, 2, 3);
    // Doubles near 3 lie about 4e-16 apart, so adding 1e-14 gives a different value. It falls
    // inside the tolerance 1e-12 and outside 1e-16.
    const KVRMathVector near(1, 2, 3 + 1e-14);
    EXPECT_NE(v, near);
    EXPECT_TRUE(v.IsEqual(near, 1e-12));
    EXPECT_FALSE(v.IsEqual(near, 1e-16));
    // The operator ^ is the cross product, and * between two vectors is the dot product: 4 + 10 +
    // 18 = 32.
    EXPECT_EQ(KVRMathVector(1, 2, 3) ^ KVRMathVector(4, 5, 6), KVRMathVector(-3, 6, -3));
    EXPECT_EQ(KVRMathVector(1, 2, 3) * KVRMathVector(4, 5, 6), 32.0);
}

TEST(MathKitDirection, NormalisesOnConstructionAndKeepsZero)
{
    EXPECT_TRUE(KVRMathDirection(3, 0, 4).IsEqual(KVRMathVector(0.6, 0, 0.8), kUnitTol));
    // Squaring 1e-200 underflows to zero, so a length taken from plain squares would treat this
    // vector as zero.
    EXPECT_TRUE(KVRMathDirection(KVRMathVector(1e-200, 0, 0)).IsEqual(KVRMathI, kUnitTol));
    // A zero vector has no direction; it is kept as zero, without a throw or a division by zero.
    EXPECT_EQ(KVRMathDirection(KVRMathVector()), KVRMathVector());
    KVRMathDirection d;
    EXPECT_EQ(d, KVRMathI);
    // SetCoord normalises as the constructors do, so (0,-2,0) is stored as -J.
    d.SetCoord(0, -2, 0);
    EXPECT_EQ(d, -KVRMathJ);
}

TEST(MathKitPlane, FromThreePointsAndQueries)
{
    const KVRMathPlane plane = PlaneThrough({1, 1, 1}, {3, 1, 1}, {4, 1, 3});
    EXPECT_EQ(plane.GetOrigin(), KVRMathPoint(1, 1, 1));
    EXPECT_TRUE(plane.GetFirstDirection().IsEqual(KVRMathI, kUnitTol));
    EXPECT_TRUE(plane.GetSecondDirection().IsEqual(KVRMathK, kUnitTol));
    EXPECT_TRUE(plane.GetNormal().IsEqual(-KVRMathJ, kUnitTol));
    // Parameters count along the unit directions from the origin: (1,1,1) + 2 I + 3 K = (3,1,4).
    EXPECT_TRUE(plane.EvalPoint(2, 3).IsEqual({3, 1, 4}, kCoordTol));
    // The plane is y=1. The two points lie on opposite sides at y=5 and y=-3, and both answers are
    // 4, so the distance is unsigned.
    EXPECT_NEAR(plane.DistanceTo({0, 5, 0}), 4.0, kCoordTol);
    EXPECT_NEAR(plane.DistanceTo({7, -3, 9}), 4.0, kCoordTol);

    // Given two vectors, the plane stores them as they are, neither normalised nor made
    // orthogonal. Its normal is still a unit vector.
    const KVRMathPlane given = PlaneOf({0, 0, 0}, {2, 0, 0}, {1, 3, 0});
    EXPECT_EQ(given.GetSecondDirection(), KVRMathVector(1, 3, 0));
    EXPECT_TRUE(given.GetNormal().IsEqual(KVRMathK, kUnitTol));
    // Parallel directions give a zero normal and no throw, so callers that need a normal have to
    // check for it.
    EXPECT_EQ(PlaneOf({0, 0, 0}, {1, 2, 3}, {2, 4, 6}).GetNormal(), KVRMathVector());
    EXPECT_EQ(KVRMathPlane(), KVRMathPlane(KVRMathO, KVRMathI, KVRMathJ));
}

TEST(MathKitLine, DistanceToAnotherLine)
{
    struct Case {
        const char* name;
        KVRMathLine other;
        double distance, onOther, onThis;
        int diag;
    };
    // Parameters count in lengths of the (non-unit) stored directions; the one on the other line
    // comes first, the one on this line second.
    const KVRMathLine line({1, 0, 0}, {2, 0, 0});
    // In the skew case the other line's y and z are 1 + 2t and 5 + 2t. Their squares sum to the
    // least at t = -1.5, where they are -2 and 2, so the distance is sqrt(8). Its x of 3 is
    // reached on this line at 1 + 2s, so s = 1. Parallel lines and a zero direction give diag 0
    // and both parameters 0.
    const Case cases[] = {
        {"skew", KVRMathLine({3, 1, 5}, {0, 2, 2}), std::sqrt(8.0), -1.5, 1.0, 1},
        {"crossing", KVRMathLine({3, -2, 0}, {0, 1, 0}), 0.0, 2.0, 1.0, 1},
        {"parallel, opposite sense", KVRMathLine({0, 3, 4}, {-5, 0, 0}), 5.0, 0.0, 0.0, 0},
        {"zero direction", KVRMathLine({0, 3, 4}, {0, 0, 0}), 5.0, 0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values of 99 match no expected result, so an output left unwritten would fail, also
        // in the cases that expect 0.
        double s1 = 99.0;
        double s2 = 99.0;
        int diag = 99;
        EXPECT_NEAR(line.DistanceTo(c.other, s1, s2, diag), c.distance, kCoordTol);
        EXPECT_NEAR(s1, c.onOther, kCoordTol);
        EXPECT_NEAR(s2, c.onThis, kCoordTol);
        EXPECT_EQ(diag, c.diag);
        // With diag 0 the parameters do not mark closest points. In the parallel case they name
        // the two origins, which are sqrt(26) apart while the lines are 5 apart.
        if (diag) {
            EXPECT_NEAR(line.EvalPoint(s2).DistanceTo(c.other.EvalPoint(s1)), c.distance, kCoordTol);
        }
    }
    EXPECT_NEAR(line.DistanceTo(KVRMathPoint(-7, 3, 4)), 5.0, kCoordTol);
    EXPECT_EQ(line.EvalPoint(1.5), KVRMathPoint(4, 0, 0));
    EXPECT_EQ(KVRMathLine(), KVRMathLine(KVRMathO, KVRMathI));
}

TEST(MathKitAxis, ConstructorKeepsDirectionsAndSettersNormaliseOrRefuse)
{
    // The constructor accepts a zero direction and unnormalised ones, and reports nothing. Code
    // receiving an axis cannot assume that its directions are independent.
    const KVRMathAxis planted({1, 2, 3}, {0, 0, 0}, {2, 0, 0}, {1, 1, 0});
    KVRMathVector first, second, third;
    planted.GetDirections(first, second, third);
    EXPECT_EQ(first, KVRMathVector());
    EXPECT_EQ(second, KVRMathVector(2, 0, 0));
    EXPECT_EQ(third, KVRMathVector(1, 1, 0));
    EXPECT_EQ(KVRMathOIJK, KVRMathAxis(KVRMathO, KVRMathI, KVRMathJ, KVRMathK));
    EXPECT_EQ(KVRMathAxis(), KVRMathOIJK);

    using Setter = HRESULT (KVRMathAxis::*)(const KVRMathVector&, const KVRMathVector&, const KVRMathVector&);
    // Both setters are held to the same contract, so the whole check runs once for each.
    for (const Setter set : {&KVRMathAxis::SetDirections, &KVRMathAxis::SetVectors}) {
        // Left-handed and skew sets are accepted, each direction normalised.
        KVRMathAxis axis = planted;
        // The triple product of these directions is -6, negative for a left-handed set. The origin
        // must survive the change.
        ASSERT_EQ((axis.*set)({2, 0, 0}, {0, 0, 3}, {1, 1, 0}), S_OK);
        EXPECT_EQ(axis.GetOrigin(), KVRMathPoint(1, 2, 3));
        EXPECT_TRUE(axis.GetFirstDirection().IsEqual(KVRMathI, kUnitTol));
        EXPECT_TRUE(axis.GetSecondDirection().IsEqual(KVRMathK, kUnitTol));
        EXPECT_TRUE(axis.GetThirdDirection().IsEqual(KVRMathVector(1, 1, 0) / std::sqrt(2.0), kUnitTol));

        const KVRMathAxis before = axis;
        // The sets have a zero vector first or last, a third vector in the plane of the others,
        // two parallel vectors, and a set whose volume of about 1e-11 counts as flat.
        const std::array<KVRMathVector, 3> refused[] = {
            {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},     {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
            {{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},     {{{1, 0, 0}, {5, 0, 0}, {0, 0, 1}}},
            {{{1, 0, 0}, {0, 1, 0}, {1, 1, 1e-11}}},
        };
        for (const auto& [d1, d2, d3] : refused) {
            SCOPED_TRACE(Str(d1) + Str(d2) + Str(d3));
            // Refusal is a return code here, not a throw, so a caller that ignores it goes on with
            // the previous directions.
            EXPECT_EQ((axis.*set)(d1, d2, d3), E_FAIL);
            EXPECT_EQ(axis, before);
        }
    }
}

TEST(MathKitMatrix, ElementsColumnsDeterminantInverse)
{
    // Rows (2 0 1), (1 3 2), (1 1 2).
    const KVRMath3x3Matrix m({2, 1, 1}, {0, 3, 1}, {1, 2, 2});
    // Three vectors are taken as columns, nine numbers as rows. Mixing the two up gives the
    // transpose.
    EXPECT_EQ(m, KVRMath3x3Matrix(2, 0, 1, 1, 3, 2, 1, 1, 2));
    EXPECT_EQ(m(0, 2), 1.0);
    EXPECT_EQ(m(2, 0), 1.0);
    EXPECT_EQ(m.GetColumn(1), KVRMathVector(0, 3, 1));
    EXPECT_EQ(m.Transpose(), KVRMath3x3Matrix(2, 1, 1, 0, 3, 1, 1, 2, 2));
    EXPECT_EQ(m * KVRMathVector(1, 1, 1), KVRMathVector(3, 6, 4));
    // Expanding along the first row gives 2*(3*2 - 2*1) + 1*(1*1 - 3*1) = 8 - 2 = 6.
    EXPECT_DOUBLE_EQ(m.Determinant(), 6.0);
    // These are the cofactors divided by 6. Scaled by 1e6 they also serve the small matrix below,
    // whose determinant is only 6e-18.
    const KVRMath3x3Matrix inverse(2.0 / 3, 1.0 / 6, -0.5, 0, 0.5, -0.5, -1.0 / 3, -1.0 / 3, 1);
    EXPECT_TRUE(m.Inverse().IsEqual(inverse, kUnitTol));
    EXPECT_TRUE((m * m.Inverse()).IsEqual(KVRMath3x3Matrix(), kUnitTol));

    // Singularity is judged relative to scale: a small but well-shaped matrix inverts.
    EXPECT_TRUE((1e-6 * m).Inverse().IsEqual(1e6 * inverse, 1e-4));
    // Indices run from 0 to 2. One past the end and a negative one both throw, for the row and for
    // the column.
    EXPECT_THROW(m(3, 0), KVRError::ThrowSmartPtr);
    EXPECT_THROW(m(0, -1), KVRError::ThrowSmartPtr);
}
