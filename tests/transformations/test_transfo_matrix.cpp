// The transformation each kind applies, checked against worked values by the images of sample
// points, and the paths around it: missing inputs, the configuration and its level, thrown errors.

#include "KVRError.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXAffinity.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTransfo.h"
#include "KVRIWFXTranslate.h"
#include "KVRMathConstants.h"
#include "KVRModuleFixture.h"
#include "KVRPylErrors.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace KVRPlatformTest;
using P = KVRMathPoint;
using V = KVRMathVector;

// One sample point and the place the transformation must send it. Tests pair points that move with
// points that must stay, such as one on the axis or on the mirror plane.
struct Image {
    P from;
    P to;
};

// A test builds a feature with scripted geometry and asks for its matrix through Matrix when it
// should succeed, or ExpectRefused when it should fail. The helpers make inputs whose geometry
// gives the same answer by whichever route the computation reads it.
class TransfoMatrixTest : public KVRModuleFixture {
protected:
    void TearDown() override
    {
        // Checked after every test, including those in which the computation fails or throws, so
        // an early way out that keeps the configuration is caught.
        EXPECT_EQ(ConfigurationAcquires(), ConfigurationReleases()) << "every configuration is released";
        KVRModuleFixture::TearDown();
    }

    // The transformation of `feature`, expected to succeed.
    KVRMathTransformation Matrix(const KVRISpecObject_var& feature)
    {
        KVRMathTransformation t;
        EXPECT_EQ(KVRIWFXTransfo_var(feature)->GetTransfoMatrix(t), S_OK);
        return t;
    }
    // Compares images instead of matrix coefficients, within 1e-9, so rounding in the sines and
    // roots does not matter. The message gives the point, its image and the expected one.
    static void ExpectImages(const KVRMathTransformation& t, const std::vector<Image>& images)
    {
        for (const auto& [from, to] : images) {
            const P got = t * from;
            EXPECT_TRUE(got.IsEqual(to, 1e-9))
                << "(" << from.GetX() << ", " << from.GetY() << ", " << from.GetZ() << ") -> (" << got.GetX()
                << ", " << got.GetY() << ", " << got.GetZ() << "), expected (" << to.GetX() << ", "
                << to.GetY() << ", " << to.GetZ() << ")";
        }
    }
    // The call fails and leaves the caller's transformation as it was.
    void ExpectRefused(const KVRISpecObject_var& feature)
    {
        // A shift by (7, 7, 7) is not the identity, so a failing call that resets the caller's
        // transformation is noticed too.
        const KVRMathTransformation marker(V(7, 7, 7));
        KVRMathTransformation t = marker;
        EXPECT_EQ(KVRIWFXTransfo_var(feature)->GetTransfoMatrix(t), E_FAIL);
        EXPECT_EQ(t, marker);
    }

    // Distances need a length literal and ratios a real one; length chooses between the two
    // creators.
    KVRIKpvParm_var Literal(double value, bool length = true)
    {
        auto factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
        return length ? factory->CreateLengthLiteral(value, "L") : factory->CreateRealLiteral(value, "R");
    }
    // Takes degrees: Angle(90) gives a quarter turn in the rotation tests.
    KVRIKpvParm_var Angle(double degrees)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateAngleLiteral(degrees, "A");
    }
    // A point feature whose geometry, first body and body from spec all give `p`.
    KVRISpecObject_var PointFeature(const P& p)
    {
        KVRISpecObject_var f = Make("WFXPoint");
        const KVRPoint_var point = MakePoint(container_, p);
        KVRBody_var body = MakeBody(container_, {}, {MakeVertex(point)});
        // The vertex, the scripted geometry and the geometric result share one point object, so
        // the routes cannot disagree.
        ScriptGeometry(body, 0, point);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        ScriptGeometricResult(f, point);
        return f;
    }
    // An element whose body is one wire on `curve`, with `geometry` scripted for dimension 1.
    KVRISpecObject_var CurveFeature(const KVRCurve_var& curve, bool withEnds = true)
    {
        KVRISpecObject_var f = Make("WFXLine");
        // withEnds limits the edge to the parameters 0 to 1; without it the edge is made from the
        // curve alone.
        KVRBody_var body =
            MakeBody(container_, {MakeWire({withEnds ? MakeEdge(curve, 0.0, 1.0) : MakeEdge(curve)})});
        ScriptGeometry(body, 1, curve);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        return f;
    }
    // The counterpart of PointFeature and CurveFeature for a plane: one cell of dimension 2, with
    // the geometry scripted for dimension 2.
    KVRISpecObject_var PlaneFeature(const KVRMathPlane& plane)
    {
        KVRISpecObject_var f = Make("WFXPlane");
        const KVRPlane_var geometric = MakePlane(container_, plane, KVRSurLimits{});
        KVRBody_var body = MakeBody(container_, {}, {MakeCell(2, geometric)});
        ScriptGeometry(body, 2, geometric);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        return f;
    }
    // The components are planted in the order x, y, z in either case. With byComponents false the
    // direction also gets an element, which then defines it in their place.
    KVRIWFXDirection_var Direction(double x, double y, double z, bool byComponents = true)
    {
        KVRISpecObject_var f = Make("WFXDirection");
        for (double c : {x, y, z})
            PlantReal(f, "Components", c, 0);
        PlantBoolean(f, "ByComponents", byComponents);
        if (!byComponents) PlantObject(f, "Element", Make("WFXLine"));
        return KVRIWFXDirection_var(f);
    }
};

// --- translate ---

TEST_F(TransfoMatrixTest, TranslateByDirectionAndDistance)
{
    // The direction gives the sense, not the length: (3, 4, 0) has length 5, so a distance of 10
    // gives (6, 8, 0), and (0, 0, 2) gives (0, 0, 10).
    const struct {
        V direction;
        bool byComponents;
        V vector;
    } cases[] = {
        {{0, 0, 2}, true, {0, 0, 10}},
        {{3, 4, 0}, true, {6, 8, 0}},
        {{0, 0, 1}, true, {0, 0, 10}},
        {{0, 0, 0}, false, {10, 0, 0}}, // defined by its element, no length: along x
    };
    for (const auto& c : cases) {
        KVRISpecObject_var f = Make("WFXTranslate");
        KVRIWFXTranslate_var translate(f);
        translate->SetDirection(
            Direction(c.direction.GetX(), c.direction.GetY(), c.direction.GetZ(), c.byComponents));
        translate->SetDistance(Literal(10.0));
        ExpectImages(Matrix(f), {{P(1, 2, 3), P(1, 2, 3) + c.vector}});
    }
}

TEST_F(TransfoMatrixTest, TranslateRefusalsAndTheMissingDistance)
{
    KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var translate(f);
    ExpectRefused(f); // no direction
    // The zero vector is refused when the components define the direction; the same zeros with an
    // element as definition give x in the test above.
    translate->SetDirection(Direction(0, 0, 0));
    ExpectRefused(f); // an undefined direction

    translate->SetDirection(Direction(1, 0, 0));
    KVRMathTransformation t;
    EXPECT_THROW(KVRIWFXTransfo_var(f)->GetTransfoMatrix(t), KVRError::ThrowSmartPtr)
        << "without a distance parameter the null handle's error passes";

    // Type 1 reads the two points and not the direction set above, so the call is refused until
    // both points are there.
    translate->SetType(1);
    ExpectRefused(f);
    translate->SetFirstPoint(PointFeature(P(0, 0, 0)));
    ExpectRefused(f);
}

TEST_F(TransfoMatrixTest, TranslateByTwoPoints)
{
    KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var translate(f);
    translate->SetType(1);
    translate->SetFirstPoint(PointFeature(P(1, 2, 3)));
    translate->SetSecondPoint(PointFeature(P(4, 6, 3)));
    // The vector runs from the first point to the second: (4, 6, 3) - (1, 2, 3) = (3, 4, 0), the
    // same for every sample.
    ExpectImages(Matrix(f), {{P(0, 0, 0), P(3, 4, 0)}, {P(1, 1, 1), P(4, 5, 1)}});

    // A point known only by its body's own point.
    KVRISpecObject_var bare = Make("WFXPoint");
    // This body has no cells and no scripted geometry, which leaves its own point as the position
    // to read: (10, 0, 0) - (1, 2, 3) = (9, -2, -3).
    KVRBody_var body = MakeBody(container_);
    ScriptMathPoint(body, P(10, 0, 0));
    ScriptFirstBody(bare, body);
    translate->SetSecondPoint(bare);
    ExpectImages(Matrix(f), {{P(0, 0, 0), P(9, -2, -3)}});
}

TEST_F(TransfoMatrixTest, TranslateByCoordinates)
{
    KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var translate(f);
    translate->SetType(2);
    translate->SetCoordXValue(1);
    translate->SetCoordYValue(2);
    ExpectImages(Matrix(f), {{P(5, 5, 5), P(5, 5, 5)}}); // with only X and Y: no translation
    // The third coordinate completes the vector. Until then the call succeeds with no movement,
    // unlike type 1, which is refused while a point is missing.
    translate->SetCoordZValue(3);
    ExpectImages(Matrix(f), {{P(0, 0, 0), P(1, 2, 3)}});

    // In a reference axis the vector is converted without the axis origin.
    KVRISpecObject_var axis = Make("WFXPoint");
    // The coordinates 1, 2, 3 count along the axis directions: 1 * (0, 1, 0) + 2 * (-1, 0, 0) + 3
    // * (0, 0, 1) = (-2, 1, 3). The origin (5, 5, 5) does not enter.
    AttachAxisSystem(axis, KVRMathAxis(P(5, 5, 5), V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1)));
    translate->SetRefAxis(axis);
    ExpectImages(Matrix(f), {{P(0, 0, 0), P(-2, 1, 3)}, {P(1, 1, 1), P(-1, 2, 4)}});
}

// --- rotate ---

class RotateMatrixTest : public TransfoMatrixTest {
protected:
    // An axis feature along `direction` through `centre`, for both levels of the axis computation.
    KVRISpecObject_var Axis(const P& centre, const V& direction)
    {
        KVRISpecObject_var axis = CurveFeature(MakeLine(container_, centre, direction));
        // Gives back the body that CurveFeature scripted for this feature, so the centre and
        // direction below land on the body that also has the line.
        KVRBody_var body = KVRPylUtilitiesBody::GetBodyFromSpec(axis);
        ScriptFirstCellCenter(body, centre);
        ScriptDirection(body, KVRMathDirection(direction));
        return axis;
    }
};

TEST_F(RotateMatrixTest, ByAxisAndAngleAtBothLevels)
{
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        KVRISpecObject_var f = Make("WFXRotate");
        // Set before the matrix is asked for; both levels have to give the same images.
        SetTransfoMatrixLevel(f, level);
        KVRIWFXRotate_var rotate(f);
        rotate->SetRotationType(0);
        rotate->SetAxis(Axis(P(1, 1, 0), V(0, 0, 1)));
        rotate->SetAngle(Angle(90));
        // About the vertical line through (1, 1), the offset (1, 0) of the first point turns into
        // (0, 1), which gives (1, 2, 0). The second point is on the axis and stays; the third has
        // offset (0, -1), which turns into (1, 0).
        ExpectImages(Matrix(f),
                     {{P(2, 1, 0), P(1, 2, 0)}, {P(1, 1, 5), P(1, 1, 5)}, {P(1, 0, 3), P(2, 1, 3)}});
    }
}

TEST_F(RotateMatrixTest, LevelOneTurnsAStraightCurveIntoItsLineAndDiscardsIt)
{
    KVRISpecObject_var f = Make("WFXRotate");
    SetTransfoMatrixLevel(f, 1);
    KVRIWFXRotate_var rotate(f);
    // A curve that is straight but not a line object, running along z from 0 to 4, so the
    // computation has to derive the line first.
    KVRISpecObject_var axis = CurveFeature(MakeStraightCurve(container_, P(0, 0, 0), P(0, 0, 4)));
    ScriptDirection(KVRPylUtilitiesBody::GetBodyFromSpec(axis), KVRMathDirection(V(0, 0, 1)));
    rotate->SetAxis(axis);
    rotate->SetAngle(Angle(180));
    // Cleared after the set-up, so the discards counted below belong to this one computation.
    ClearJournal();
    ExpectImages(Matrix(f), {{P(1, 0, 0), P(-1, 0, 0)}});
    EXPECT_EQ(JournalCount("KVRGeoFactory::DiscardObject"), 1)
        << "the canonical line is the module's to discard";

    // When the operator gives nothing the axis stays the default line (through the origin along x).
    SetCanonicMakesNothing(true);
    ExpectImages(Matrix(f), {{P(0, 1, 0), P(0, -1, 0)}});
}

TEST_F(RotateMatrixTest, AnAxisWithoutBodyIsABrokenFeature)
{
    KVRISpecObject_var f = Make("WFXRotate");
    KVRIWFXRotate_var rotate(f);
    rotate->SetAxis(Make("WFXLine")); // no geometry at all
    rotate->SetAngle(Angle(30));
    KVRMathTransformation t;
    // Caught by hand rather than with EXPECT_THROW, because the class, catalogue and message id of
    // the error are checked as well.
    try {
        KVRIWFXTransfo_var(f)->GetTransfoMatrix(t);
        ADD_FAILURE() << "no error raised";
    } catch (const KVRError::ThrowSmartPtr& caught) {
        EXPECT_TRUE(caught->IsAKindOf("KVRPylInternalError"));
        EXPECT_EQ(caught->GetMsgCatalog(), "KVRPylInternalError");
        EXPECT_EQ(caught->GetMsgId(), "WFXMODELINTERNAL_ERR_5500");
    }
    // A null axis is a missing input and gives E_FAIL, while an axis feature without a body raises
    // the error above.
    rotate->SetAxis(KVRISpecObject_var());
    ExpectRefused(f);
}

TEST_F(RotateMatrixTest, ByAxisAndTwoElements)
{
    KVRISpecObject_var f = Make("WFXRotate");
    KVRIWFXRotate_var rotate(f);
    rotate->SetRotationType(1);
    rotate->SetAxis(Axis(P(0, 0, 0), V(0, 0, 1)));
    // The axis alone is not enough for type 1; the two elements have to follow.
    ExpectRefused(f);
    rotate->SetElement1(PointFeature(P(1, 0, 0)));
    rotate->SetElement2(PointFeature(P(0, 1, 0)));
    rotate->SetOrientation2(TRUE);
    // The angle between the elements is scripted in radians, so the image shows that the
    // computation uses the angle it is given.
    ScriptTwoElementsAngle(std::numbers::pi / 2);
    ExpectImages(Matrix(f), {{P(1, 0, 0), P(0, 1, 0)}});
    // One call for two computations: the refused one above did not get as far as asking for the
    // angle. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(TwoElementsAngleCalls().size(), 1u);
    EXPECT_EQ(TwoElementsAngleCalls()[0].orientation2, 1);
}

// The ray from P2 through P1 lands on the ray from P2 through P3, whichever way the plane faces.
TEST_F(RotateMatrixTest, ByThreePoints)
{
    // The second case swaps P1 and P3 of the first, which turns the plane's normal round. The
    // third works in the plane y = 1, and the fourth has its centre away from the origin.
    const struct {
        P p1, p2, p3;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}},
        {{3, 1, 1}, {1, 1, 1}, {1, 1, 4}},
        {{2, 2, 0}, {1, 1, 0}, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        KVRISpecObject_var f = Make("WFXRotate");
        KVRIWFXRotate_var rotate(f);
        rotate->SetRotationType(2);
        rotate->SetPoint1(PointFeature(c.p1));
        rotate->SetPoint2(PointFeature(c.p2));
        rotate->SetPoint3(PointFeature(c.p3));
        const KVRMathTransformation t = Matrix(f);
        const V from = c.p1 - c.p2, to = c.p3 - c.p2;
        const P image = t * (c.p2 + from);
        // P1 and P3 may lie at different distances from P2, so the image need not meet P3: in the
        // third case (3, 1, 1) goes to (1, 1, 3) while P3 is (1, 1, 4). Parallel accepts both
        // senses, and the positive product below rules out the opposite one.
        EXPECT_TRUE((image - c.p2).IsParallel(to)) << "lands on the line P2-P3";
        EXPECT_GT((image - c.p2) * to, 0.0) << "on the ray, not its opposite";
        ExpectImages(t, {{c.p2, c.p2}});
    }

    KVRISpecObject_var line = Make("WFXRotate");
    KVRIWFXRotate_var rotate(line);
    rotate->SetRotationType(2);
    rotate->SetPoint1(PointFeature(P(0, 0, 0)));
    rotate->SetPoint2(PointFeature(P(1, 1, 1)));
    // A missing point gives E_FAIL; three points on one line raise an error instead, so a caller
    // has to expect both.
    ExpectRefused(line);
    rotate->SetPoint3(PointFeature(P(2, 2, 2)));
    KVRMathTransformation t;
    EXPECT_THROW(KVRIWFXTransfo_var(line)->GetTransfoMatrix(t), KVRError::ThrowSmartPtr)
        << "three points on one line have no plane";
}

// --- symmetry and scaling ---

TEST_F(TransfoMatrixTest, SymmetryAboutPointLineCurveAndPlane)
{
    auto symmetry = [&](const KVRISpecObject_var& reference) {
        KVRISpecObject_var f = Make("WFXSymmetry");
        KVRIWFXSymmetry_var(f)->SetReference(reference);
        return Matrix(f);
    };
    // About a point the image is twice the centre minus the point: (2, 2, 2) - (2, 3, 4) = (0, -1,
    // -2).
    ExpectImages(symmetry(PointFeature(P(1, 1, 1))), {{P(2, 3, 4), P(0, -1, -2)}});
    // About a line the symmetry is a half turn, which keeps the coordinate along it: with the axis
    // at z = 1 along x, (5, 0, 2) goes to (5, 0, 0).
    ExpectImages(symmetry(CurveFeature(MakeLine(container_, P(0, 0, 1), V(1, 0, 0)))),
                 {{P(0, 1, 1), P(0, -1, 1)}, {P(5, 0, 2), P(5, 0, 0)}});
    // This curve is known by its point and derivative functions alone. The derivative has length
    // 2, and the result is still a plain half turn about x.
    kvr::CurveScript bent;
    bent.point = [](double t) { return P(t, 0, 0); };
    bent.derivative = [](double) { return V(2, 0, 0); };
    ExpectImages(symmetry(CurveFeature(MakeCurve(container_, bent))), {{P(0, 1, 0), P(0, -1, 0)}});
    // The mirror is z = 1, so z = 3 goes to 2 * 1 - 3 = -1, and a point in the plane stays.
    ExpectImages(symmetry(PlaneFeature(KVRMathPlane(P(0, 0, 1), V(1, 0, 0), V(0, 1, 0)))),
                 {{P(0, 0, 3), P(0, 0, -1)}, {P(4, 5, 1), P(4, 5, 1)}});

    ExpectRefused(Make("WFXSymmetry"));
}

// No mirror is better than the plane x = 0 taken for one.
TEST_F(TransfoMatrixTest, ASymmetryWithNoMirrorToReadComputesNothing)
{
    // Returns the feature and not its matrix, so a test can expect a refusal and later ask the
    // same feature again.
    auto symmetry = [&](const KVRISpecObject_var& reference) {
        KVRISpecObject_var f = Make("WFXSymmetry");
        KVRIWFXSymmetry_var(f)->SetReference(reference);
        return f;
    };
    ExpectRefused(symmetry(Make("WFXPoint")));

    KVRISpecObject_var surface = Make("WFXPlane");
    // The cell has dimension 2 but no geometry, so there is a surface and yet no plane to read
    // from it.
    KVRBody_var body = MakeBody(container_, {}, {MakeCell(2, nullptr)});
    ScriptBodyFromSpec(surface, body);
    KVRISpecObject_var f = symmetry(surface);
    ExpectRefused(f);
    // A centre and normal scripted on the same body are enough for a mirror at z = 2, which sends
    // z = 3 to 1. The feature refused just before now succeeds.
    ScriptFirstCellCenterAndNormal(body, P(0, 0, 2), V(0, 0, 1));
    ExpectImages(Matrix(f), {{P(0, 0, 3), P(0, 0, 1)}});
}

TEST_F(TransfoMatrixTest, ScalingAboutAPointAndAPlane)
{
    auto scaling = [&](const KVRISpecObject_var& reference, double ratio) {
        KVRISpecObject_var f = Make("WFXScaling");
        KVRIWFXScaling_var scale(f);
        scale->SetReference(reference);
        scale->SetRatio(Literal(ratio, false));
        return f;
    };
    // Distances from the centre are multiplied: x = 1 + 2 * (2 - 1) = 3, and the centre itself
    // stays.
    ExpectImages(Matrix(scaling(PointFeature(P(1, 0, 0)), 2.0)),
                 {{P(2, 0, 0), P(3, 0, 0)}, {P(1, 0, 0), P(1, 0, 0)}});
    const KVRMathPlane z1(P(0, 0, 1), V(1, 0, 0), V(0, 1, 0));
    // About a plane just the distance along its normal is scaled: z = 1 + 2 * (3 - 1) = 5, while a
    // point in the plane keeps x and y.
    ExpectImages(Matrix(scaling(PlaneFeature(z1), 2.0)),
                 {{P(0, 0, 3), P(0, 0, 5)}, {P(3, 4, 1), P(3, 4, 1)}});
    // A ratio of -1 acts as a mirror: z = 1 - (3 - 1) = -1.
    ExpectImages(Matrix(scaling(PlaneFeature(z1), -1.0)), {{P(0, 0, 3), P(0, 0, -1)}});

    // About a curve there is nothing to compute.
    ExpectRefused(scaling(CurveFeature(MakeLine(container_, P(0, 0, 0), V(1, 0, 0))), 2.0));
    // A scaling without ratio is refused, whereas an affinity takes a missing ratio as 1.
    KVRISpecObject_var noRatio = Make("WFXScaling");
    KVRIWFXScaling_var(noRatio)->SetReference(PointFeature(P(0, 0, 0)));
    ExpectRefused(noRatio);
}

// --- affinity and axis to axis ---

TEST_F(TransfoMatrixTest, AffinityAlongItsAxisSystem)
{
    KVRISpecObject_var f = Make("WFXAffinity");
    KVRIWFXAffinity_var affinity(f);
    affinity->SetAxisOrigin(PointFeature(P(1, 0, 0)));
    affinity->SetAxisPlane(PlaneFeature(KVRMathPlane(P(0, 0, 0), V(1, 0, 0), V(0, 1, 0))));
    KVRISpecObject_var direction = Make("WFXLine");
    KVRBody_var body = MakeBody(container_);
    ScriptDirection(body, KVRMathDirection(V(1, 1, 0)));
    ScriptFirstBody(direction, body);
    affinity->SetAxisFirstDirection(direction);

    KVRMathAxis axis;
    // The axis is put together from three inputs: the point gives the origin, the plane's normal
    // the third direction, and the line's direction the first. The second completes a right-handed
    // frame: (0, 0, 1) x (h, h, 0) = (-h, h, 0).
    affinity->GetAffinityAxis(axis);
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(axis.GetFirstDirection().IsEqual(V(h, h, 0), 1e-12));
    EXPECT_TRUE(axis.GetSecondDirection().IsEqual(V(-h, h, 0), 1e-12));
    EXPECT_TRUE(axis.GetThirdDirection().IsEqual(V(0, 0, 1), 1e-12));
    EXPECT_TRUE(axis.GetOrigin().IsEqual(P(1, 0, 0), 1e-12));

    // The ratios apply along the first, second and third direction from the origin o: a unit step
    // along the first doubles, along the second stays, and along the third triples.
    affinity->SetRatioValues(2.0, 1.0, 3.0);
    const P o(1, 0, 0);
    ExpectImages(Matrix(f), {{o + V(h, h, 0), o + 2.0 * V(h, h, 0)},
                             {o + V(-h, h, 0), o + V(-h, h, 0)},
                             {o + V(0, 0, 1), o + V(0, 0, 3)}});

    // A missing ratio parameter counts as 1.
    PlantEmptyList(f, "Ratio");
    // The list now has one entry, for the first direction. The step along the third, tripled
    // before, has to stay as it is.
    PlantObject(f, "Ratio", Literal(2.0, false));
    ExpectImages(Matrix(f), {{o + V(h, h, 0), o + 2.0 * V(h, h, 0)}, {o + V(0, 0, 1), o + V(0, 0, 1)}});
}

TEST_F(TransfoMatrixTest, AxisToAxis)
{
    // With withBody false the feature has an axis system but no body, which is one of the two
    // refused cases at the end.
    auto axisFeature = [&](const KVRMathAxis& axis, bool withBody = true) {
        KVRISpecObject_var f = Make("WFXPoint");
        AttachAxisSystem(f, axis);
        if (withBody) ScriptFirstBody(f, MakeBody(container_));
        return f;
    };
    const KVRMathAxis a(P(1, 2, 3), V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1));
    KVRISpecObject_var f = Make("WFXAxisToAxis");
    KVRIWFXAxisToAxis_var axisToAxis(f);
    axisToAxis->SetAxisOrigin(axisFeature(a));
    axisToAxis->SetAxis(axisFeature(a));
    ExpectImages(Matrix(f), {{P(0, 0, 0), P(0, 0, 0)}, {P(4, -2, 7), P(4, -2, 7)}}); // A to A: the identity

    axisToAxis->SetAxis(axisFeature(KVRMathOIJK));
    // A point keeps its coordinates while the frame changes: (1, 3, 3) is one step along A's first
    // direction (0, 1, 0) from A's origin, so it lands on (1, 0, 0), and (0, 2, 3) is one step
    // along the second.
    ExpectImages(Matrix(f), {{P(1, 2, 3), P(0, 0, 0)}, {P(1, 3, 3), P(1, 0, 0)}, {P(0, 2, 3), P(0, 1, 0)}});

    axisToAxis->SetAxis(axisFeature(KVRMathOIJK, false));
    ExpectRefused(f);
    // This one has neither an axis system nor a body.
    axisToAxis->SetAxis(Make("WFXPoint"));
    ExpectRefused(f);
}

// --- the configuration and its modification level ---

TEST_F(TransfoMatrixTest, TheLevelIsStoredWhenAskedAndNeverMakesSuccess)
{
    // A translation by coordinates succeeds even without values, so a failure in this test could
    // come just from the configuration or the level store.
    KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var(f)->SetType(2);
    SetConfigurationFlag(f, 1);
    Matrix(f);
    EXPECT_EQ(TransfoLevelStores(f), 1);

    SetStoreTransfoLevelResult(E_FAIL);
    Matrix(f); // a failed store does not stop the computation
    SetStoreTransfoLevelResult(S_OK);

    // A transformation feature of no computed kind, with a successful store: still a failure.
    KVRISpecObject_var plain = Make("WFXTransfo");
    SetConfigurationFlag(plain, 1);
    ExpectRefused(plain);
    // The level was stored although the computation failed, so the store's S_OK must not become
    // the result of the call.
    EXPECT_EQ(TransfoLevelStores(plain), 1);

    // Without a configuration the level cannot be read from it, and the matrix is computed all the
    // same.
    SetNoConfiguration(true);
    Matrix(f);
}

} // namespace
