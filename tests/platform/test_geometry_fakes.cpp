// The stand-in's geometry and topology fakes and the services that read them: builders, the
// curve-to-canonic operator, coordinate conversion, software configurations, feature and body
// scripts, the axis-system and applicative-level facets, and the geometry fault switches.

#include "KVRConvertCoordinates.h"
#include "KVRIGeometricalElement.h"
#include "KVRIWFXApplicativeConfiguration.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRIYwGeom.h"
#include "KVRIZRMCurveToCanonic.h"
#include "KVRPlatformFixture.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesBodyPrivate.h"
#include "KVRWFXGeoServices.h"
#include "KVRWFXUtilitiesBody.h"
#include "KVRYwAlgoConfigServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// Used where a value passes through trigonometry or interpolation. Derivatives and normals taken
// by differences get the looser 1e-6, and values passed straight through are compared exactly.
constexpr double kTol = 1e-9;
constexpr const char* kOtherModification = "{0A1B2C3D-0000-0000-0000-000000000001}";

// The tests build their geometry in the fixture's container_, so that objects made in one test
// share that container's factory.
class GeometryFakesTest : public KVRPlatformFixture {
protected:
    // The body hands over a table that the caller must delete. The unique_ptr does this, and in a
    // call such as Cells(body, 3)->Size() it lives until the end of the full expression. The table
    // lists cells as raw pointers, so the body has to outlive any use of them.
    std::unique_ptr<KVRCellHashTable> Cells(const KVRBody_var& body, int dim)
    {
        return std::unique_ptr<KVRCellHashTable>(body->GetCellsOfDimension(dim));
    }
};

TEST_F(GeometryFakesTest, GeometryAnswersItsInterfaceChainFromItsValues)
{
    // The direction is kept at its length of 2. Parameter 1 therefore gives z = 3 + 1 * 2 = 5, and
    // the range 0 to 5 has length 5 * 2 = 10. A normalised direction would give 4 and 5.
    const KVRLine_var line = MakeLine(container_, {1, 2, 3}, {0, 0, 2}, 0.0, 5.0);
    // Converting to another handle type asks the object for that interface, and the handle is null
    // when the object does not answer it.
    EXPECT_TRUE(KVRCurve_var(line));
    EXPECT_TRUE(KVRGeometry_var(line));
    EXPECT_FALSE(KVRSurface_var(line));
    KVRMathPoint p;
    line->EvalPoint(1.0, p);
    EXPECT_EQ(p, KVRMathPoint(1, 2, 5));
    EXPECT_DOUBLE_EQ(line->GetLength(), 10.0);
    EXPECT_EQ(line->GetFactory(), GeoFactory(container_).get());

    const KVRPoint_var point = MakePoint(container_, {4, 5, 6});
    EXPECT_EQ(point->GetDimension(), 0);
    EXPECT_EQ(point->ToMathPoint(), KVRMathPoint(4, 5, 6));
    EXPECT_NE(point->GetPersistentTag(), line->GetPersistentTag());

    const KVRCircle_var circle = MakeCircle(container_, {{1, 0, 0}, KVRMathI, KVRMathJ, KVRMathK}, 2.0);
    // A quarter turn from the centre (1, 0, 0) with radius 2 along the second axis gives (1, 2,
    // 0). The cosine of a rounded pi / 2 is not exactly zero, hence the tolerance.
    circle->EvalPoint(std::numbers::pi / 2, p);
    EXPECT_TRUE(p.IsEqual({1, 2, 0}, kTol));
    EXPECT_TRUE(circle->IsClosed());
    EXPECT_NEAR(circle->GetLength(), 4 * std::numbers::pi, kTol);

    kvr::CurveScript parabola;
    // Only the point function is given, so the derivative has to be worked out from points near t
    // = 1. For (t, t * t, 0) it is (1, 2t, 0), which is (1, 2, 0) there.
    parabola.point = [](double t) { return KVRMathPoint(t, t * t, 0); };
    const KVRCurve_var curve = MakeCurve(container_, parabola);
    KVRMathVector d;
    curve->EvalFirstDeriv(1.0, d);
    EXPECT_TRUE(d.IsEqual({1, 2, 0}, 1e-6)) << "central difference when no derivative is scripted";
    EXPECT_DOUBLE_EQ(curve->GetParamFromRatio(0.5), 0.5);

    // The plane keeps the lengths 2 and 3 of its directions. The middle of the limits is u = 0.5
    // and v = 1, so the point is (0.5 * 2, 1 * 3, 1) = (1, 3, 1). The normal still comes back with
    // unit length.
    const KVRMathPlane raised(KVRMathPoint(0, 0, 1), KVRMathVector(2, 0, 0), KVRMathVector(0, 3, 0));
    const KVRPlane_var plane = MakePlane(container_, raised, {0, 1, 0, 2});
    KVRSurLimits limits;
    plane->GetLimits(limits);
    KVRSurParam middle;
    middle.SetParam(0.5, 0.5, limits);
    plane->EvalPoint(middle, p);
    EXPECT_EQ(p, KVRMathPoint(1, 3, 1));
    EXPECT_EQ(KVRMathVector(plane->GetNormal()), KVRMathK);

    kvr::SurfaceScript tilted;
    // The partials are (1, 0, 1) along u and (0, 1, 0) along v. Their cross product in that order
    // is (-1, 0, 1), so swapping them would flip the normal's sign.
    tilted.point = [](double u, double v) { return KVRMathPoint(u, v, u); };
    const KVRSurface_var surface = MakeSurface(container_, tilted);
    KVRMathVector n;
    surface->EvalNormal(KVRSurParam(0.3, 0.7), n);
    EXPECT_TRUE(n.IsEqual(KVRMathDirection(-1, 0, 1), 1e-6)) << "unit normal of the partials";
    EXPECT_FALSE(KVRPlane_var(surface));
}

TEST_F(GeometryFakesTest, BodyListsDomainsAndCellsByDimension)
{
    // This edge gets end parameters and the next one gets none, which sets up the success and
    // failure of GetEndParameters further down.
    const KVREdge_var first = MakeEdge(MakeLine(container_, {}, KVRMathI), 0.25, 0.75);
    const KVREdge_var second = MakeEdge(MakeLine(container_, {1, 0, 0}, KVRMathJ));
    const KVRWire_var wire = MakeWire({first, second}, true);
    const KVRCell_var face = MakeCell(2, MakePlane(container_, {}));
    const KVRVertex_var vertex = MakeVertex(MakePoint(container_, {}));
    // The first edge again outside the wire: listed once.
    const KVRBody_var body = MakeBody(container_, {wire}, {face, vertex, first});

    EXPECT_EQ(body->CountDomains(), 1);
    // Domains are counted from 1, so with one domain both 0 and 2 are out of range and give null.
    EXPECT_EQ(body->GetDomainAt(1), wire);
    EXPECT_FALSE(body->GetDomainAt(0));
    EXPECT_FALSE(body->GetDomainAt(2));
    EXPECT_TRUE(body->GetDomainAt(1)->IsOfType(KVRWireType));
    EXPECT_TRUE(body->GetDomainAt(1)->IsOfType(KVRDomainType));
    EXPECT_FALSE(body->IsOfType(KVRWireType));
    EXPECT_EQ(body->GetDomainAt(1)->GetDimension(), 1);
    EXPECT_EQ(body->GetFactory(), GeoFactory(container_));
    EXPECT_EQ(body->AddDomain(nullptr), E_INVALIDARG);

    const auto edges = Cells(body, 1);
    ASSERT_EQ(edges->Size(), 2);
    // Unlike domains, cells in the table are counted from 0. The wire's edges come in wire order,
    // and an index outside the table gives null instead of failing.
    EXPECT_EQ(edges->Get(0), first.get());
    EXPECT_EQ(edges->Get(1), second.get());
    EXPECT_EQ(edges->Get(2), nullptr);
    EXPECT_EQ(edges->Get(-1), nullptr);
    EXPECT_EQ(Cells(body, 3)->Size(), 0);

    EXPECT_EQ(wire->GetFirstEdge(), first);
    EXPECT_TRUE(wire->IsClosed());
    double start = -1, end = -1;
    EXPECT_EQ(first->GetEndParameters(start, end), S_OK);
    EXPECT_EQ(start, 0.25);
    EXPECT_EQ(end, 0.75);
    // The outputs still hold the first edge's values from the call above, so this call shows that
    // a failure leaves them alone.
    EXPECT_EQ(second->GetEndParameters(start, end), E_FAIL);
    EXPECT_EQ(start, 0.25) << "untouched without end parameters";
    EXPECT_TRUE(KVRLine_var(first->GetCurve()));
    EXPECT_TRUE(vertex->GetPoint());

    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstCellFromBody(body, 2), face);
    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstCellFromBody(body, 0), vertex);
    EXPECT_FALSE(KVRPylUtilitiesBody::GetFirstCellFromBody(body, 3));
    // The face makes 2 the highest dimension present. An empty body and a null one both give -1,
    // because 0 would mean a body that holds a vertex.
    EXPECT_EQ(KVRPylUtilitiesBody::GetHigherDimFromBody(body), 2);
    EXPECT_EQ(KVRPylUtilitiesBody::GetHigherDimFromBody(MakeBody(container_)), -1);
    EXPECT_EQ(KVRPylUtilitiesBody::GetHigherDimFromBody(nullptr), -1);
    EXPECT_EQ(KVRWFXGetGeoFromCellule(face), face->GetGeometry());
    EXPECT_FALSE(KVRWFXGetGeoFromCellule(nullptr));
}

TEST_F(GeometryFakesTest, CurveToCanonicGivesLinesForStraightCurvesOnly)
{
    const KVRCurve_var line = MakeLine(container_, {1, 1, 1}, KVRMathK);
    const KVRCurve_var straight = MakeStraightCurve(container_, {0, 0, 0}, {0, 4, 0});
    // Both ends coincide, so there is no direction to build a line from. The operator is still
    // made and Compute succeeds, but the output stays null.
    const KVRCurve_var point = MakeStraightCurve(container_, {2, 2, 2}, {2, 2, 2});
    kvr::CurveScript arc;
    arc.point = [](double t) { return KVRMathPoint(std::cos(t), std::sin(t), 0); };
    const KVRCurve_var bent = MakeCurve(container_, arc);
    const KVRGeoFactory_var factory = GeoFactory(container_);

    // The flags separate three outcomes: no operator at all, an operator whose output is the very
    // curve passed in, and an operator whose output is a line of any origin.
    struct Case {
        const char* name;
        KVRCurve_var curve;
        bool madeNothing;
        bool same;
        bool line;
    };
    const Case cases[] = {
        {"line", line, false, true, true},
        {"straight curve", straight, false, false, true},
        {"straight curve of zero length", point, false, false, false},
        {"curved", bent, false, false, false},
        {"null curve", nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto op = KVRZRMCreateCurveToCanonic(factory.get(), nullptr, c.curve, 0.25, 0.75, 0, 0);
        ASSERT_EQ(!op, c.madeNothing);
        // The null curve makes no operator, so there is nothing to compute and the case ends here.
        if (!op) continue;
        EXPECT_FALSE(op->GetOutputCurve()) << "nothing before Compute";
        EXPECT_EQ(op->Compute(), S_OK);
        const KVRLine_var out(op->GetOutputCurve());
        EXPECT_EQ(static_cast<bool>(out), c.line);
        // A curve that already is a line comes back as the same object, while a straight curve
        // gives a new one. The get() test keeps a null output from counting as the same.
        EXPECT_EQ(out.get() && out == c.curve, c.same);
    }

    // The new line runs between the curve's points at the two parameters.
    const auto op = KVRZRMCreateCurveToCanonic(factory.get(), nullptr, straight, 0.25, 0.75, 0, 0);
    op->Compute();
    const KVRLine_var out(op->GetOutputCurve());
    ASSERT_TRUE(out);
    KVRMathPoint a, b;
    double start = 0, end = 0;
    // The ends are read through the new line's own limits, so the test does not assume how it is
    // parametrised. The source has y = 4t, so 0.25 and 0.75 give y = 1 and y = 3.
    out->GetLimits(start, end);
    out->EvalPoint(start, a);
    out->EvalPoint(end, b);
    EXPECT_TRUE(a.IsEqual({0, 1, 0}, kTol));
    EXPECT_TRUE(b.IsEqual({0, 3, 0}, kTol));
    EXPECT_TRUE(out->GetDirection().IsEqual(KVRMathJ, kTol));
    EXPECT_EQ(out->GetFactory(), factory.get());

    // The switch wins even for a true line, which the table above shows does get an operator
    // without it.
    SetCanonicMakesNothing(true);
    EXPECT_FALSE(KVRZRMCreateCurveToCanonic(factory.get(), nullptr, line, 0, 1, 0, 0));
}

TEST_F(GeometryFakesTest, ConvertCoordinatesUsesTheStoredDirectionsWithoutTheOrigin)
{
    // The result is 1 * (2, 0, 0) + 2 * (0, 0, 1) + 3 * (0, -1, 0) = (2, -3, 2). Adding the origin
    // would give (12, 17, 32), and unit directions would give x = 1, so either change would show.
    const KVRMathAxis axis({10, 20, 30}, {2, 0, 0}, {0, 0, 1}, {0, -1, 0});
    KVRMathPoint global(99, 99, 99);
    EXPECT_EQ(ConvertCoordinates(axis, 0, 0, {1, 2, 3}, global), S_OK);
    EXPECT_EQ(global, KVRMathPoint(2, -3, 2));
}

TEST_F(GeometryFakesTest, ConfigurationsCarryTheFeatureLevelsAndBalanceTheirReferences)
{
    const auto feature = Make("WFXTranslate");
    SetModificationLevel(feature, kOtherModification, 5);
    SetTransfoMatrixLevel(feature, 2);
    SetConfigurationFlag(feature, 1);

    KVRSoftwareConfiguration* config = nullptr;
    int flag = 0;
    // Each successful call hands the caller a reference that must be released, whichever of the
    // two overloads is used.
    ASSERT_EQ(KVRYwAlgoConfigServices::GetConfiguration(feature, config, flag), S_OK);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(config->GetModificationLevel(KVRSoftwareModification::GetModification(kOtherModification)), 5);
    // An identifier with no planted level reads as 0, and so does a null one, so a caller needs no
    // check before asking.
    EXPECT_EQ(config->GetModificationLevel(KVRSoftwareModification::GetModification("{unplanted}")), 0);
    EXPECT_EQ(config->GetModificationLevel(KVRSoftwareModification::GetModification(nullptr)), 0);
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(config), 2);
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(nullptr), 0);

    KVRSoftwareConfiguration* again = KVRYwAlgoConfigServices::GetConfiguration(feature);
    EXPECT_EQ(again, config) << "one configuration per feature";
    // The second request returns the same object but still counts as an acquire, so two releases
    // are owed below.
    EXPECT_EQ(ConfigurationAcquires(), 2);
    EXPECT_EQ(ConfigurationReleases(), 0);

    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(config), S_OK);
    SetStoreTransfoLevelResult(E_FAIL);
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(config), E_FAIL);
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(nullptr), E_FAIL);
    // Three store calls were made, but only the two with a configuration are counted. The one told
    // to fail is among them, since it is recorded whatever it returns; the null one has no feature
    // to be recorded against.
    EXPECT_EQ(TransfoLevelStores(feature), 2);
    ASSERT_EQ(JournalCount("KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel"), 2);
    EXPECT_EQ(Journal().back().subject, feature.get());
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(config), 2)
        << "storing writes no level";

    again->Release();
    config->Release();
    EXPECT_EQ(ConfigurationReleases(), ConfigurationAcquires());

    // A default configuration of the caller's own.
    auto* own = new KVRSoftwareConfiguration();
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(own), 0);
    own->Release();
    // A configuration that the caller created does not disturb the balance: the two counts are
    // still equal after its release.
    EXPECT_EQ(ConfigurationReleases(), ConfigurationAcquires());
}

TEST_F(GeometryFakesTest, ConfigurationOutlivesItsFeature)
{
    auto feature = Make("WFXTranslate");
    SetTransfoMatrixLevel(feature, 3);
    KVRSoftwareConfiguration* config = KVRYwAlgoConfigServices::GetConfiguration(feature);
    // The container is dropped as well, because it could otherwise keep the feature alive. The
    // level must then come from the configuration itself and not through a pointer back to the
    // feature.
    feature = nullptr;
    container_ = nullptr;
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(config), 3);
    config->Release();
}

TEST_F(GeometryFakesTest, NoConfigurationGivesNullAndFlagZero)
{
    const auto feature = Make("WFXTranslate");
    SetConfigurationFlag(feature, 1);
    SetNoConfiguration(true);
    KVRSoftwareConfiguration* config = nullptr;
    // Starting from 7 shows that a failed call really writes 0. The planted flag of 1 must not
    // leak out either.
    int flag = 7;
    EXPECT_EQ(KVRYwAlgoConfigServices::GetConfiguration(feature, config, flag), E_FAIL);
    EXPECT_EQ(config, nullptr);
    EXPECT_EQ(flag, 0);
    // The switch goes off first, so that the null feature is the only reason left for the next
    // failure.
    SetNoConfiguration(false);
    EXPECT_EQ(KVRYwAlgoConfigServices::GetConfiguration(nullptr, config, flag), E_FAIL);
    EXPECT_EQ(config, nullptr);
    EXPECT_EQ(ConfigurationAcquires(), 0);
}

TEST_F(GeometryFakesTest, FeaturesAnswerTheirResultInterfacesOnlyWithAGeometryScript)
{
    const auto feature = Make("WFXPoint");
    const KVRBody_var body = MakeBody(container_);
    EXPECT_FALSE(KVRIGeometricalElement_var(feature));
    EXPECT_FALSE(KVRIYwGeom_var(feature));
    EXPECT_FALSE(KVRPylUtilitiesBody::GetFirstBody(feature));
    // The returned reference is released at once. The call matters only for what it might leave on
    // the feature, which must not make it answer the result interfaces.
    KVRYwAlgoConfigServices::GetConfiguration(feature)->Release();
    EXPECT_FALSE(KVRIGeometricalElement_var(feature)) << "a configuration is no geometric result";

    ScriptResultBody(feature, body);
    const KVRIGeometricalElement_var element(feature);
    ASSERT_TRUE(element);
    // The interface belongs to the feature itself and not to a separate object, so both have the
    // same identity.
    EXPECT_EQ(KVRIdentity(element.get()), feature.get());
    KVRBody_var result;
    EXPECT_EQ(element->GetResultBody(result), S_OK);
    EXPECT_EQ(result, body);

    const KVRIYwGeom_var geom(feature);
    ASSERT_TRUE(geom);
    // The output starts as a real point, so the check below shows that a failure clears it and
    // leaves no stale geometry.
    KVRGeometry_var geometry = MakePoint(container_, {});
    EXPECT_EQ(geom->GetGeometricResult(geometry), E_FAIL);
    EXPECT_FALSE(geometry) << "no geometric result planted";
    const KVRPoint_var point = MakePoint(container_, {1, 2, 3});
    ScriptGeometricResult(feature, point);
    EXPECT_EQ(geom->GetGeometricResult(geometry), S_OK);
    EXPECT_EQ(geometry, point);

    // Planting a null body takes away the result but not the interface. The handle obtained
    // earlier sees the change and now fails, clearing its output.
    ScriptResultBody(feature, nullptr);
    EXPECT_EQ(element->GetResultBody(result), E_FAIL) << "no result body";
    EXPECT_FALSE(result);

    // The first body, the body from the specification and the result body are planted separately.
    // Here the result body is null and the other two differ, so an answer taken from the wrong
    // entry would show.
    const KVRBody_var first = MakeBody(container_);
    ScriptFirstBody(feature, first);
    ScriptBodyFromSpec(feature, body);
    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstBody(feature), first);
    EXPECT_EQ(KVRPylUtilitiesBody::GetBodyFromSpec(feature), body);
    EXPECT_FALSE(KVRPylUtilitiesBody::GetBodyFromSpec(Make("WFXPoint")));
}

TEST_F(GeometryFakesTest, BodyScriptsAnswerAndMissingEntriesFail)
{
    const KVRBody_var bare = MakeBody(container_);
    const KVRBody_var body = MakeBody(container_);
    const KVRPoint_var point = MakePoint(container_, {1, 2, 3});
    ScriptGeometry(body, 0, point);
    ScriptDirection(body, KVRMathDirection(0, 0, 2));
    ScriptMathPoint(body, {4, 5, 6});
    ScriptFirstCellCenterAndNormal(body, {7, 8, 9}, {0, 1, 0});
    // This body gets a centre without a normal, which is enough for EstimateFirstCellCenter but
    // not for GetFirstCellCenterAndNormal.
    ScriptFirstCellCenter(bare, {1, 1, 1});

    EXPECT_EQ(KVRWFXGetGeoFromBody(body, 0), point);
    EXPECT_FALSE(KVRWFXGetGeoFromBody(body, 1));

    // These starting values differ from the scripted ones, so an output written during a failed
    // call would be noticed.
    const KVRMathDirection untouchedDirection(KVRMathJ);
    const KVRMathPoint untouched(-1, -1, -1);
    // The three bodies have a full script, a centre only, and no object at all. Success is
    // expected just for the first, and the other two must leave their outputs as they were.
    for (const KVRBody_var& b : {body, bare, KVRBody_var()}) {
        const bool scripted = b == body;
        SCOPED_TRACE(scripted ? "scripted" : b ? "bare" : "null");
        KVRMathDirection direction = untouchedDirection;
        KVRMathPoint p = untouched;
        KVRMathPoint center = untouched;
        KVRMathVector normal;
        EXPECT_EQ(SUCCEEDED(KVRWFXGetMathDirectionFromBody(b, direction)), scripted);
        EXPECT_EQ(SUCCEEDED(KVRWFXUtilitiesBody::GetMathPointFromBody(b, p)), scripted);
        EXPECT_EQ(SUCCEEDED(KVRWFXUtilitiesBody::GetFirstCellCenterAndNormal(b, center, normal)), scripted);
        // The direction was scripted as (0, 0, 2) and comes back as the unit vector K, because a
        // direction is normalised.
        EXPECT_EQ(direction, scripted ? KVRMathDirection(KVRMathK) : untouchedDirection);
        EXPECT_EQ(p, scripted ? KVRMathPoint(4, 5, 6) : untouched);
        EXPECT_EQ(center, scripted ? KVRMathPoint(7, 8, 9) : untouched) << "a centre alone is not enough";
        EXPECT_FALSE(KVRWFXGetGeoFromBody(b, 2));
    }

    KVRMathPoint center = untouched;
    EXPECT_EQ(KVRPylUtilitiesBody::EstimateFirstCellCenter(bare, center), S_OK);
    EXPECT_EQ(center, KVRMathPoint(1, 1, 1));
    EXPECT_EQ(KVRPylUtilitiesBody::EstimateFirstCellCenter(nullptr, center), E_FAIL);
}

TEST_F(GeometryFakesTest, FirstGeometryComesFromTheFirstBodysScript)
{
    const KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container_, "WFXPoint");
    const KVRPoint_var point = MakePoint(container_, {1, 2, 3});
    // The output starts non-null to show that a failure clears it. The same is checked again below
    // for a dimension that has no entry.
    KVRGeometry_var out = point;
    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstGeometry(feature, 0, out), E_FAIL) << "no first body";
    EXPECT_FALSE(out);
    // No separate ScriptFirstBody call is needed: after this one the query succeeds where it
    // failed for lack of a first body.
    ScriptFirstGeometry(feature, 0, point);
    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstGeometry(feature, 0, out), S_OK);
    EXPECT_EQ(out, point);
    EXPECT_EQ(KVRPylUtilitiesBody::GetFirstGeometry(feature, 2, out), E_FAIL) << "no such dimension";
    EXPECT_FALSE(out);
    // Dimension 0 answered a moment ago, so the exception can come only from this switch. It
    // overrides the scripted geometry.
    SetFirstGeometryThrows(feature, true);
    EXPECT_THROW(KVRPylUtilitiesBody::GetFirstGeometry(feature, 0, out), KVRError::ThrowSmartPtr);
}

TEST_F(GeometryFakesTest, GeometricFactoryIsTheContainersAndRecordsDiscards)
{
    const auto feature = Make("WFXRotate");
    const KVRGeoFactory_var factory = KVRWFXGetCurrentGeoFactory(feature);
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory, GeoFactory(container_));
    // The resolution is 0.001 for either argument value.
    EXPECT_EQ(factory->GetModelResolution(0), 0.001);
    EXPECT_EQ(factory->GetModelResolution(1), 0.001);
    EXPECT_NE(GeoFactory(CreateContainer()), factory) << "one factory per container";
    EXPECT_FALSE(KVRWFXGetCurrentGeoFactory(nullptr));

    const KVRLine_var line = MakeLine(container_, {}, KVRMathI);
    factory->DiscardObject(line.get(), 0);
    factory->DiscardObject(nullptr, 0);
    // Of the two discards only the one with an object is recorded, so the last journal entry is
    // the line's.
    ASSERT_EQ(JournalCount("KVRGeoFactory::DiscardObject"), 1);
    EXPECT_EQ(Journal().back().subject, line.get());
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"0"});

    // The feature and its container are unchanged, so the switch alone turns the factory that was
    // found above into null.
    SetNoGeoFactory(true);
    EXPECT_FALSE(KVRWFXGetCurrentGeoFactory(feature));
}

TEST_F(GeometryFakesTest, ReadOnlyQueriesAreJournaledOnlyWhileTraced)
{
    const auto feature = Make("WFXPoint");
    // This call runs before tracing starts and is not added to the journal later, which is why the
    // count is 1 and not 2 at the end.
    KVRPylUtilitiesBody::GetFirstBody(feature);
    EXPECT_EQ(JournalCount("KVRPylUtilitiesBody::GetFirstBody"), 0);
    TraceQueries(true);
    KVRPylUtilitiesBody::GetFirstBody(feature);
    ASSERT_EQ(JournalCount("KVRPylUtilitiesBody::GetFirstBody"), 1);
    EXPECT_EQ(Journal().back().subject, feature.get());
}

TEST_F(GeometryFakesTest, ResetFaultsClearsTheGeometrySwitchesAndRecords)
{
    const auto feature = Make("WFXTranslate");
    SetNoConfiguration(true);
    SetNoGeoFactory(true);
    SetCanonicMakesNothing(true);
    TraceQueries(true);
    ScriptTwoElementsAngle(1.0);
    SetStoreTransfoLevelResult(E_FAIL);
    double angle = 0;
    // Made only to leave an argument record and, with tracing on, a journal entry, so that the
    // clearing below has something to remove.
    KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(angle, nullptr, nullptr, {}, nullptr, 1, 1);
    ResetFaults();
    // The journal is emptied separately from the switches. Without this step the traced call above
    // could still be counted in the last check.
    ClearJournal();

    KVRSoftwareConfiguration* config = KVRYwAlgoConfigServices::GetConfiguration(feature);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(config), S_OK);
    config->Release();
    EXPECT_TRUE(KVRWFXGetCurrentGeoFactory(feature));
    // The factory argument is null here, yet an operator is made, so the switch was the only thing
    // holding it back.
    EXPECT_TRUE(KVRZRMCreateCurveToCanonic(nullptr, nullptr, MakeLine(container_, {}, KVRMathI), 0, 1, 0, 0));
    EXPECT_TRUE(TwoElementsAngleCalls().empty());
    // The angle script is gone too, so the call fails again. It also leaves no journal entry,
    // which shows that tracing is off.
    EXPECT_EQ(KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(angle, nullptr, nullptr, {}, nullptr,
                                                                         1, 1),
              E_FAIL);
    EXPECT_EQ(JournalCount("KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode"), 0);
}

TEST_F(GeometryFakesTest, TwoElementsAngleIsScriptedAndRecordsItsArguments)
{
    const KVRBody_var body1 = MakeBody(container_);
    const KVRBody_var body2 = MakeBody(container_);
    const KVRMathLine axis({1, 0, 0}, KVRMathK);
    double angle = -1;
    EXPECT_EQ(
        KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(angle, body1, body2, axis, nullptr, 1, -1),
        E_FAIL);
    // The starting value of -1 survives, so a caller must look at the result code before using the
    // angle.
    EXPECT_EQ(angle, -1) << "untouched without a script";

    ScriptTwoElementsAngle(0.5);
    EXPECT_EQ(
        KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(angle, body1, body2, axis, nullptr, -1, 1),
        S_OK);
    EXPECT_EQ(angle, 0.5);

    const auto& calls = TwoElementsAngleCalls();
    // The unscripted call was recorded as well, which makes the scripted one entry 1. Its
    // orientations are the reverse of the first call's, so a mixed-up record or swapped arguments
    // would show.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].body1, body1.get());
    EXPECT_EQ(calls[1].body2, body2.get());
    EXPECT_EQ(calls[1].axis, axis);
    EXPECT_EQ(calls[1].config, nullptr);
    EXPECT_EQ(calls[1].orientation1, -1);
    EXPECT_EQ(calls[1].orientation2, 1);
}

TEST_F(GeometryFakesTest, AxisSystemFacetAnswersFromThePlantedAxisAndRefusesTheRest)
{
    const auto feature = Make("WFXPoint");
    EXPECT_FALSE(KVRIYw3DAxisSystem_var(feature));
    // Non-unit and not normalised on purpose: the facet gives the axis as stored.
    const KVRMathAxis axis({1, 2, 3}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1});
    // The two interfaces are attached one by one and checked one by one, although they are given
    // the same axis.
    AttachAxisSystem(feature, axis);
    AttachAxisSystemBase(feature, axis);

    const KVRIYw3DAxisSystem_var system(feature);
    ASSERT_TRUE(system);
    KVRMathAxis got;
    EXPECT_EQ(system->GetMathAxis(got), S_OK);
    EXPECT_EQ(got, axis);
    KVRMathPoint origin;
    EXPECT_EQ(system->GetOrigin(origin), S_OK);
    EXPECT_EQ(origin, KVRMathPoint(1, 2, 3));
    KVRMathVector first, second;
    EXPECT_EQ(system->GetVectors(first, second), S_OK);
    EXPECT_EQ(first, KVRMathVector(2, 0, 0));
    EXPECT_EQ(second, KVRMathVector(0, 3, 0));

    int code = 9;
    EXPECT_EQ(system->IsDirectAxis(code), E_NOTIMPL);
    // A refused query leaves its output alone, so the 9 remains.
    EXPECT_EQ(code, 9);
    EXPECT_EQ(system->SetOrigin({}), E_NOTIMPL);
    KVRISpecObject_var element;
    // The call is refused but still journaled. The entry names the feature, not the facet, and
    // keeps the argument as text.
    EXPECT_EQ(system->GetAxisDirection(2, element), E_NOTIMPL);
    ASSERT_EQ(JournalCount("KVRIYw3DAxisSystem::GetAxisDirection"), 1);
    EXPECT_EQ(Journal().back().subject, feature.get());
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"2"});

    const KVRIYw3DAxisSystemBase_var base(feature);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GetMathAxis(got), S_OK);
    EXPECT_EQ(got, axis);
}

TEST_F(GeometryFakesTest, ApplicativeLevelIsZeroUnlessAttached)
{
    const auto feature = Make("WFXPoint");
    // A feature without a level and a null feature both give 0, so this value alone does not tell
    // the two apart.
    EXPECT_EQ(KVRWFXApplicativeLevel(feature), 0);
    EXPECT_EQ(KVRWFXApplicativeLevel(nullptr), 0);
    AttachApplicativeLevel(feature, 1501);
    EXPECT_EQ(KVRWFXApplicativeLevel(feature), 1501);
    // The free function and the interface read the same attached value.
    EXPECT_EQ(KVRIWFXApplicativeConfiguration_var(feature)->GetApplicativeLevel(), 1501);
}

} // namespace
