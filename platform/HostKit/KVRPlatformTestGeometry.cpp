// The host kit's geometry: builders of geometry and topology fakes, body and feature scripts, the
// axis-system and applicative-level fakes, and the geometry fault switches.

#include "KVRPlatformTest.h"

#include "KVRError.h"
#include "KVRGeometryScript.h"
#include "KVRIWFXApplicativeConfiguration.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRIZRMCurveToCanonic.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRTopData.h"
#include "KVRWFXGeoServices.h"
#include "KVRYwAlgoConfigServices.h"
#include "KVRZRMWireStatus.h"

#include <string>
#include <utility>

namespace KVRPlatformTest {
namespace {

// Turns a null script, which means the object is no store feature, into an index error. The
// setters that go through here can then write to the reference without a check of their own.
kvr::GeometryScript& Script(const KVRISpecObject_var& feature)
{
    kvr::GeometryScript* script = kvr::EnsureGeometryScript(feature.get());
    if (!script) KVRThrowIndexError("host kit: not a store feature", __FILE__, __LINE__);
    return *script;
}

// Writes a flag as well as finding the script: planting a body or a geometric result through here
// also marks the feature as geometric. The mark is set even if the planted handle is null, and
// nothing here takes it back.
kvr::GeometryScript& GeometricScript(const KVRISpecObject_var& feature)
{
    kvr::GeometryScript& script = Script(feature);
    script.geometric = true;
    return script;
}

// The configuration is reached through the feature's script, with the feature's identity pointer,
// so the same feature is named whichever interface the caller holds.
KVRSoftwareConfiguration& Configuration(const KVRISpecObject_var& feature)
{
    return Script(feature).Configuration(KVRIdentity(feature.get()));
}

// The script belongs to the body itself, so what is written through one handle is seen through
// other handles to that body. A null body throws instead of being skipped.
kvr::BodyScript& BodyScript(const KVRBody_var& body)
{
    if (!body) KVRThrowIndexError("host kit: null body", __FILE__, __LINE__);
    return body->Script();
}

// Common path of the geometry fakes: the container's factory goes in as the first constructor
// argument and the rest is forwarded unchanged. Adopt takes over the reference the new object
// starts with, so none is added and the returned handle is the owner. A null container leads to a
// null factory pointer in the constructor.
template <class Fake, class... Args> KVR_var<Fake> Build(const Container_var& container, Args&&... args)
{
    const KVRGeoFactory_var factory = GeoFactory(container);
    return KVR_var<Fake>::Adopt(new Fake(factory.get(), std::forward<Args>(args)...));
}

// Accepts whatever arguments a slot has, so that one macro can serve methods of different
// signatures.
template <class... A> HRESULT Refuse(A&&...) { return E_NOTIMPL; }

// Both params and args arrive with their own parentheses, which is why "Refuse args" is a complete
// call. For example (HRESULT, GetOrigin, (KVRMathPoint& o), (o)) becomes HRESULT
// GetOrigin(KVRMathPoint& o) override { return Refuse(o); }.
#define KVR_HOSTKIT_REFUSE_(R, name, params, args)                                                           \
    R name params override { return Refuse args; }

// Every slot refused; the fake below answers the ones it plants.
class AxisSystemRefusals : public KVRIYw3DAxisSystem {
public:
    // The interface's own list macro applies the refusing macro to its slots, so a derived fake
    // has to override just the ones it answers.
    KVRIYw3DAxisSystem_METHODS(KVR_HOSTKIT_REFUSE_)

        protected : KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // The base-unknown id must be answered along with the interface's own id, as handles of
        // the base type also query for it. Other ids give null here.
        return iid == IID_KVRIYw3DAxisSystem || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

#undef KVR_HOSTKIT_REFUSE_

// The axis system of a feature, planted. It names its feature in the journal by address only: a
// counted reference would make the feature and its facet keep each other alive.
class FakeAxisSystem final : public AxisSystemRefusals {
public:
    // The axis is copied into the fake, so later changes to the caller's axis do not reach the
    // feature. The feature pointer is stored as given and is not dereferenced in this class.
    FakeAxisSystem(const KVRMathAxis& axis, const void* feature) : axis_(axis), feature_(feature) {}

    HRESULT GetOrigin(KVRMathPoint& oOrigin) override
    {
        oOrigin = axis_.GetOrigin();
        return S_OK;
    }
    HRESULT GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond) override
    {
        oFirst = axis_.GetFirstDirection();
        oSecond = axis_.GetSecondDirection();
        return S_OK;
    }
    HRESULT GetMathAxis(KVRMathAxis& oAxis) override
    {
        oAxis = axis_;
        return S_OK;
    }
    // The element getters leave the output handle untouched: they journal the call and refuse it,
    // so a test can see that the code asked and how it copes with the refusal.
    HRESULT GetOriginPoint(KVRISpecObject_var&) override { return Record("GetOriginPoint", {}); }
    HRESULT GetAxisDirection(int iAxis, KVRISpecObject_var&) override
    {
        return Record("GetAxisDirection", {std::to_string(iAxis)});
    }
    HRESULT GetPlaneElement(int iPlane, KVRISpecObject_var&) override
    {
        return Record("GetPlaneElement", {std::to_string(iPlane)});
    }
    HRESULT GetReferenceAxis(KVRISpecObject_var&) override { return Record("GetReferenceAxis", {}); }

private:
    // Prefixes the interface name and answers E_NOTIMPL for its callers to return.
    // GetPlaneElement(2), for instance, journals "KVRIYw3DAxisSystem::GetPlaneElement" with the
    // argument "2" and fails.
    HRESULT Record(const std::string& method, std::vector<std::string> args) const
    {
        kvr::JournalRecord({"KVRIYw3DAxisSystem::" + method, feature_, false, std::move(args)});
        return E_NOTIMPL;
    }

    KVRMathAxis axis_;
    const void* feature_;
};

// Gives the same three answers from a planted axis, but under the base interface's id and without
// a journal, so it needs no pointer to its feature.
class FakeAxisSystemBase final : public KVRIYw3DAxisSystemBase {
public:
    explicit FakeAxisSystemBase(const KVRMathAxis& axis) : axis_(axis) {}

    HRESULT GetOrigin(KVRMathPoint& oOrigin) override
    {
        oOrigin = axis_.GetOrigin();
        return S_OK;
    }
    HRESULT GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond) override
    {
        oFirst = axis_.GetFirstDirection();
        oSecond = axis_.GetSecondDirection();
        return S_OK;
    }
    HRESULT GetMathAxis(KVRMathAxis& oAxis) override
    {
        oAxis = axis_;
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIYw3DAxisSystemBase || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRMathAxis axis_;
};

// The level is fixed at construction; another level needs another facet.
class FakeApplicativeConfiguration final : public KVRIWFXApplicativeConfiguration {
public:
    explicit FakeApplicativeConfiguration(int level) : level_(level) {}
    int GetApplicativeLevel() override { return level_; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXApplicativeConfiguration || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    int level_;
};

} // namespace

// These switches, scripts and counters take no container, so they are shared by all containers in
// the process and would carry over from one test to the next. Whatever is planted on a single
// feature, or on a container's factory, is not named here. A new shared switch needs its own line
// in this list.
void ResetGeometryFaults()
{
    kvr::SetNoConfiguration(false);
    kvr::SetNoGeoFactory(false);
    kvr::SetCanonicMakesNothing(false);
    kvr::SetTraceQueries(false);
    kvr::ResetBodyPrivateScripts();
    kvr::ResetConfigurationCounts();
    kvr::ResetTopDataCounts();
    kvr::SetWireExtremitiesFail(false);
    kvr::ResetRelimitation();
    kvr::ResetLayDown();
    kvr::ResetTopologicalOperator();
    kvr::ResetPropagation();
    kvr::ResetWireStatusCounts();
}

// --- geometry ---

KVRGeoFactory_var GeoFactory(const Container_var& container)
{
    // The cast to the base pointer makes the handle query the container for its factory interface
    // instead of taking the pointer as it is. A null container gives a null handle, so callers
    // that use the factory directly must test it first.
    return container ? KVRGeoFactory_var(static_cast<KVRBaseUnknown*>(container.get())) : nullptr;
}

KVRPoint_var MakePoint(const Container_var& container, const KVRMathPoint& point)
{
    return Build<kvr::FakePoint>(container, point);
}

KVRLine_var MakeLine(const Container_var& container, const KVRMathPoint& origin,
                     const KVRMathVector& direction, double start, double end)
{
    return Build<kvr::FakeLine>(container, KVRMathLine(origin, direction), start, end);
}

// The script is taken by value and moved on, so a caller who passes a named script keeps its own
// copy unchanged.
KVRCurve_var MakeCurve(const Container_var& container, kvr::CurveScript script)
{
    return Build<kvr::FakeCurve>(container, std::move(script));
}

// Parameter 0 gives a and 1 gives b; values outside that range run on along the same line. With a
// = (0, 0, 0) and b = (10, 0, 0), t = 0.25 gives (2.5, 0, 0). If both points are equal, the curve
// stays at that one point.
KVRCurve_var MakeStraightCurve(const Container_var& container, const KVRMathPoint& a, const KVRMathPoint& b)
{
    kvr::CurveScript script;
    // The points are captured by value because the function is kept in the curve and outlives this
    // call's references.
    script.point = [a, b](double t) { return a + t * (b - a); };
    // Straightness is stated in the script next to the function, so a script whose function
    // happens to be linear does not get it from here.
    script.straight = true;
    return MakeCurve(container, std::move(script));
}

KVRCircle_var MakeCircle(const Container_var& container, const KVRMathAxis& axis, double radius, double start,
                         double end)
{
    return Build<kvr::FakeCircle>(container, axis, radius, start, end);
}

KVRPlane_var MakePlane(const Container_var& container, const KVRMathPlane& plane, const KVRSurLimits& limits)
{
    return Build<kvr::FakePlane>(container, plane, limits);
}

KVRSurface_var MakeSurface(const Container_var& container, kvr::SurfaceScript script)
{
    return Build<kvr::FakeSurface>(container, std::move(script));
}

// --- topology ---

KVRVertex_var MakeVertex(const KVRPoint_var& point) { return KVRVertex_var::Adopt(new KVRVertex(point)); }

// Takes explicit parameter limits; the overload below leaves the limits to the edge's constructor.
KVREdge_var MakeEdge(const KVRCurve_var& curve, double start, double end)
{
    return KVREdge_var::Adopt(new KVREdge(curve, start, end));
}

KVREdge_var MakeEdge(const KVRCurve_var& curve) { return KVREdge_var::Adopt(new KVREdge(curve)); }

// The dimension is the caller's statement and is not compared with the geometry here, so the two
// must be chosen to agree.
KVRCell_var MakeCell(int dimension, const KVRGeometry_var& geometry)
{
    return KVRCell_var::Adopt(new KVRCell(dimension, geometry));
}

// Whether the wire is closed is passed on as stated, not worked out from the edges here. A test
// can therefore give edges and flag independently.
KVRWire_var MakeWire(const std::vector<KVREdge_var>& edges, bool closed)
{
    return KVRWire_var::Adopt(new KVRWire(edges, closed));
}

KVRDomain_var MakeDomain(int dimension, std::vector<KVRCell_var> cells)
{
    return KVRDomain_var::Adopt(new KVRDomain(dimension, std::move(cells)));
}

// Domains are added first and loose cells after them, each in the order given. Both lists may be
// empty, which gives a body that answers from its script alone.
KVRBody_var MakeBody(const Container_var& container, const std::vector<KVRDomain_var>& domains,
                     const std::vector<KVRCell_var>& cells)
{
    auto body = KVRBody_var::Adopt(new KVRBody(GeoFactory(container)));
    if (!body) return body;
    for (const auto& domain : domains)
        body->AddDomain(domain);
    for (const auto& cell : cells)
        body->AddCell(cell);
    return body;
}

// --- body scripts ---

void ScriptGeometry(const KVRBody_var& body, int dimension, const KVRGeometry_var& geometry)
{
    // There is one entry for each dimension, so scripting the same dimension again replaces the
    // earlier geometry, while other dimensions keep theirs.
    BodyScript(body).geometry[dimension] = geometry;
}
void ScriptDirection(const KVRBody_var& body, const KVRMathDirection& direction)
{
    BodyScript(body).direction = direction;
}
void ScriptMathPoint(const KVRBody_var& body, const KVRMathPoint& point) { BodyScript(body).point = point; }
void ScriptFirstCellCenter(const KVRBody_var& body, const KVRMathPoint& center)
{
    // Sets the centre alone; a normal scripted earlier stays in place.
    BodyScript(body).cellCenter = center;
}
void ScriptFirstCellCenterAndNormal(const KVRBody_var& body, const KVRMathPoint& center,
                                    const KVRMathVector& normal)
{
    kvr::BodyScript& script = BodyScript(body);
    script.cellCenter = center;
    script.cellNormal = normal;
}

// --- feature scripts ---

void ScriptFirstBody(const KVRISpecObject_var& feature, const KVRBody_var& body)
{
    // A later call replaces the body. This slot is separate from the body-from-spec and
    // result-body slots, so planting one leaves the other two as they were.
    GeometricScript(feature).firstBody = body;
}
void ScriptBodyFromSpec(const KVRISpecObject_var& feature, const KVRBody_var& body)
{
    GeometricScript(feature).bodyFromSpec = body;
}
void ScriptHigherDimension(const KVRISpecObject_var& feature, int dimension)
{
    kvr::EnsureGeometryScript(feature.get())->higherDimension = dimension;
}
void ScriptClosedWire(const KVRISpecObject_var& feature, int indicator, bool makesNoPoint)
{
    kvr::GeometryScript* script = kvr::EnsureGeometryScript(feature.get());
    script->closedWire = true;
    script->vertexIndicator = indicator;
    script->vertexMakesNone = makesNoPoint;
}
void ScriptResultBody(const KVRISpecObject_var& feature, const KVRBody_var& body)
{
    GeometricScript(feature).resultBody = body;
}
void ScriptGeometricResult(const KVRISpecObject_var& feature, const KVRGeometry_var& geometry)
{
    GeometricScript(feature).geometricResult = geometry;
}

// Shortcut that wraps a geometry in a body of its own: an empty body is made in the feature's
// container, the geometry is scripted on it under the given dimension, and the body becomes the
// feature's first body. With dimension 1 and a curve, the first body then holds that curve in its
// entry for 1. A body planted before is replaced, not extended.
void ScriptFirstGeometry(const KVRISpecObject_var& feature, int dimension, const KVRGeometry_var& geometry)
{
    // GetFeatureContainer hands over a reference, which Adopt takes without adding another. The
    // feature must not be null and must live in a host-kit container, because the downcast on the
    // next line is unchecked.
    const auto container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
    const KVRBody_var body = MakeBody(Container_var(static_cast<kvr::Container*>(container.get())));
    ScriptGeometry(body, dimension, geometry);
    ScriptFirstBody(feature, body);
}
// The switch is stored with the feature, so other features are not affected and false turns it off
// again.
void SetFirstGeometryThrows(const KVRISpecObject_var& feature, bool on)
{
    Script(feature).firstGeometryThrows = on;
}

// The fake gets the identity pointer, so journal entries name the feature itself and not one of
// its interfaces.
void AttachAxisSystem(const KVRISpecObject_var& feature, const KVRMathAxis& axis)
{
    AttachFacet(feature, IID_KVRIYw3DAxisSystem,
                KVRBaseUnknown_var::Adopt(new FakeAxisSystem(axis, KVRIdentity(feature.get()))));
}

void AttachAxisSystemBase(const KVRISpecObject_var& feature, const KVRMathAxis& axis)
{
    AttachFacet(feature, IID_KVRIYw3DAxisSystemBase, KVRBaseUnknown_var::Adopt(new FakeAxisSystemBase(axis)));
}

void AttachApplicativeLevel(const KVRISpecObject_var& feature, int level)
{
    AttachFacet(feature, IID_KVRIWFXApplicativeConfiguration,
                KVRBaseUnknown_var::Adopt(new FakeApplicativeConfiguration(level)));
}

// Overwrites the one flag kept in the feature's script, unlike modification levels, which are kept
// by guid.
void SetConfigurationFlag(const KVRISpecObject_var& feature, int flag)
{
    Script(feature).configurationFlag = flag;
}

// Levels are stored by guid in this feature's configuration, so setting one leaves the levels of
// other guids alone.
void SetModificationLevel(const KVRISpecObject_var& feature, const std::string& guid, int level)
{
    Configuration(feature).SetLevel(guid, level);
}

void SetTransfoMatrixLevel(const KVRISpecObject_var& feature, int level)
{
    SetModificationLevel(feature, KVRTransfoMatrixModificationId, level);
}

// Counted on the feature's own configuration, unlike the acquire and release counts below, which
// cover all features together.
int TransfoLevelStores(const KVRISpecObject_var& feature)
{
    return Configuration(feature).transfoLevelStores;
}

void SetStoreTransfoLevelResult(HRESULT result) { kvr::SetStoreTransfoLevelResult(result); }
// One angle, in radians, and one result for the service as a whole, not for a particular pair of
// elements.
void ScriptTwoElementsAngle(double radians, HRESULT result) { kvr::ScriptTwoElementsAngle(radians, result); }
// Gives a reference to the service's own list, not a snapshot. Copy it if the calls seen so far
// must be compared with a later state; the other call lists below work the same way.
const std::vector<kvr::TwoElementsAngleCall>& TwoElementsAngleCalls() { return kvr::TwoElementsAngleCalls(); }

// Meant to be read together with the release count: a difference after the tested code has
// finished shows a configuration that was not given back.
long ConfigurationAcquires() { return kvr::ConfigurationAcquires(); }
long ConfigurationReleases() { return kvr::ConfigurationReleases(); }

void SetNoConfiguration(bool on) { kvr::SetNoConfiguration(on); }
void SetNoGeoFactory(bool on) { kvr::SetNoGeoFactory(on); }
void SetCanonicMakesNothing(bool on) { kvr::SetCanonicMakesNothing(on); }
void TraceQueries(bool on) { kvr::SetTraceQueries(on); }

// The sense is inverted on the way: on = true calls SetToleranceValid(false). As with the two
// setters below, nothing happens when the container gives no factory, and the value is kept on
// that container's factory alone.
void SetToleranceInvalid(const Container_var& container, bool on)
{
    if (const KVRGeoFactory_var factory = GeoFactory(container)) factory->SetToleranceValid(!on);
}
void SetLengthTolerance(const Container_var& container, double tolerance)
{
    if (const KVRGeoFactory_var factory = GeoFactory(container)) factory->SetLengthTolerance(tolerance);
}

void SetToleranceScale(const Container_var& container, double scale)
{
    if (const KVRGeoFactory_var factory = GeoFactory(container)) factory->SetToleranceScale(scale);
}
long TopDataMade() { return kvr::TopDataMade(); }
long TopDataDeleted() { return kvr::TopDataDeleted(); }
// The entry is written in the first body only, under the second body's address. Planting (A, B)
// therefore writes nothing for (B, A), and an equal but distinct body does not share the entry.
void ScriptIntersection(const KVRBody_var& first, const KVRBody_var& second, kvr::IntersectionScript script)
{
    BodyScript(first).intersections[second.get()] = script;
}
void SetWireExtremitiesFail(bool on) { kvr::SetWireExtremitiesFail(on); }
void ScriptRelimitation(const kvr::RelimitationScript& script) { kvr::ScriptRelimitation(script); }
const std::vector<kvr::RelimitationCall>& RelimitationCalls() { return kvr::RelimitationCalls(); }

void ScriptWireLength(const KVRBody_var& body, double length) { BodyScript(body).wireLength = length; }
void ScriptInfinite(const KVRBody_var& body, bool on) { BodyScript(body).infinite = on; }
// The match is added to the first cell only; call again with the cells swapped to record it on the
// other one. A null first cell is ignored.
void SetCellsMatch(const KVRCell_var& cell, const KVRCell_var& other)
{
    if (cell) cell->AddMatch(other.get());
}
void ScriptLayDown(kvr::LayDownScript script) { kvr::ScriptLayDown(std::move(script)); }
const std::vector<kvr::LayDownCall>& LayDownCalls() { return kvr::LayDownCalls(); }
void SetTopologicalOperatorMakesNone(bool on) { kvr::SetTopologicalOperatorMakesNone(on); }
const std::vector<kvr::TopologicalCall>& TopologicalCalls() { return kvr::TopologicalCalls(); }
// The script is handed over together with the edge the propagation starts from, while the lay-down
// script above names no object at all.
void ScriptPropagation(const KVRCell_var& startEdge, kvr::PropagationScript script)
{
    kvr::ScriptPropagation(startEdge, std::move(script));
}
// Made and deleted counts form a pair, like those of the topological data: equal numbers at the
// end mean no status object was left over.
long WireStatusesMade() { return kvr::WireStatusesMade(); }
long WireStatusesDeleted() { return kvr::WireStatusesDeleted(); }

} // namespace KVRPlatformTest
