#pragma once
// The host-side API of the stand-in platform, for tests, benchmarks and the example host: create
// containers and features, plant and inspect attribute values directly, flip fault switches, read
// the journal and the live-object counts. Not on the module's include path.

#include "KVRBody.h"
#include "KVRDictionary.h"
#include "KVRGeometryFakes.h"
#include "KVRIKpvParm.h"
#include "KVRIZRMLayDownOperator.h"
#include "KVRIZRMTopologicalOperator.h"
#include "KVRLive.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesBodyPrivate.h"
#include "KVRSchema.h"
#include "KVRStRelimitWiresOperator.h"
#include "KVRStoreInterfaces.h"
#include "KVRStoreObjects.h"

#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace KVRPlatformTest {

using kvr::Container_var;

// --- containers and features ---
Container_var CreateContainer();
// Null for an undeclared late type.
KVRISpecObject_var CreateFeature(const Container_var& container, const std::string& lateType,
                                 const std::string& name = "");
void DeclareLateType(const std::string& name, const std::string& parent,
                     std::vector<kvr::schema::AttrDecl> attrs,
                     kvr::schema::LateTypeKind kind = kvr::schema::LateTypeKind::Feature);
// Removes a feature as the store's removal service does.
void Remove(const KVRISpecObject_var& feature);
bool IsDeleted(const KVRISpecObject_var& feature);
// The container's features of exactly that late type that are not deleted.
int LiveFeatures(const Container_var& container, const std::string& lateType);
KVRISpecObject_var Owner(const KVRISpecObject_var& feature);
std::vector<KVRISpecObject_var> Children(const KVRISpecObject_var& feature);
// Makes the feature answer `iid` with `facet`.
void AttachFacet(const KVRISpecObject_var& feature, const IID& iid, const KVRBaseUnknown_var& facet);

// --- published parameters ---
// Makes the feature answer KVRIParmPublisher. Its list is kept with the feature, so a published
// literal counts as used.
void AttachParmPublisher(const KVRISpecObject_var& feature);
// The feature's published parameters in order (null for a removed one); none without a publisher.
std::vector<KVRIKpvParm_var> Published(const KVRISpecObject_var& feature);

// --- planting values directly (no activity or trace is touched) ---
void PlantInteger(const KVRISpecObject_var& feature, const std::string& attr, int value, int index = 0);
void PlantBoolean(const KVRISpecObject_var& feature, const std::string& attr, bool value, int index = 0);
void PlantReal(const KVRISpecObject_var& feature, const std::string& attr, double value, int index = 0);
void PlantString(const KVRISpecObject_var& feature, const std::string& attr, const std::string& value,
                 int index = 0);
// On a list, index 0 appends.
void PlantObject(const KVRISpecObject_var& feature, const std::string& attr, const KVRBaseUnknown_var& value,
                 int index = 0);
void PlantUnvalued(const KVRISpecObject_var& feature, const std::string& attr);
void PlantEmptyList(const KVRISpecObject_var& feature, const std::string& attr);
void PlantActivity(const KVRISpecObject_var& feature, const std::string& attr, int flag);
// A dynamic attribute the catalog does not declare, with its type code recorded.
void PlantDynamic(const KVRISpecObject_var& feature, const std::string& name, kvr::schema::ValueClass cls,
                  int typeCode, const kvr::Value& value);

// --- inspecting ---
enum class State { Unvalued, Valued, ValuedNull, EmptyList };
State StateOf(const KVRISpecObject_var& feature, const std::string& attr);
int Integer(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
double Real(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
std::string String(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
KVRISpecObject_var Object(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
int Count(const KVRISpecObject_var& feature, const std::string& attr);
int Activity(const KVRISpecObject_var& feature, const std::string& attr);
int ActivityWrites(const KVRISpecObject_var& feature, const std::string& attr);
// The type and facet codes a dynamic attribute was added with; none for a catalog attribute or a
// name the feature does not have.
struct AttrCodes {
    int type = 0;
    int facet = 0;
    bool operator==(const AttrCodes&) const = default;
};
std::optional<AttrCodes> DynamicCodes(const KVRISpecObject_var& feature, const std::string& name);

// --- fault switches ---
// ResetFaults clears the global ones. A feature's own switches (attribute access, attribute set,
// update, queries, refused writes, missed key names) and a container's services switched off stay
// until switched back or until their feature or container goes.
void SetNoAttrAccess(const KVRISpecObject_var& feature, bool on);
void SetAttrAccessThrows(const KVRISpecObject_var& feature, bool on);
void SetNoAttrSet(const KVRISpecObject_var& feature, bool on);
void SetAttrSetThrows(const KVRISpecObject_var& feature, bool on);
// Update raises a platform error.
void SetUpdateThrows(const KVRISpecObject_var& feature, bool on);
void SetQueryFault(const KVRISpecObject_var& feature, const IID& iid, kvr::QueryFault fault);
void SetRefuseWrites(const KVRISpecObject_var& feature, const std::string& attr, bool on);
// The attribute's value writes pass until the `nth` one, which is refused with every later one (1:
// all of them; 0: none), so a test can fail the second of two appends. Removals still pass.
void SetRefuseWritesFrom(const KVRISpecObject_var& feature, const std::string& attr, int nth);
void SetFindKeyMisses(const KVRISpecObject_var& feature, const std::string& name);
// A dynamic attribute of that name, once the feature adds it, refuses its value writes.
void SetRefuseWritesWhenAdded(const KVRISpecObject_var& feature, const std::string& name);
void SetKeyUnresolvable(const std::string& lateType, const std::string& attr, bool on);
void SetToolKitNameAbsent(const std::string& name, bool on);
void SetServiceOff(const Container_var& container, const IID& iid, bool on);
void FailNextAllocations(int count);
void ResetFaults();

// --- geometry: fakes holding math values, belonging to the container's geometric factory ---
KVRGeoFactory_var GeoFactory(const Container_var& container);
KVRPoint_var MakePoint(const Container_var& container, const KVRMathPoint& point);
// origin + t.direction over [start, end].
KVRLine_var MakeLine(const Container_var& container, const KVRMathPoint& origin,
                     const KVRMathVector& direction, double start = 0.0, double end = 1.0);
KVRCurve_var MakeCurve(const Container_var& container, kvr::CurveScript script);
// A curve flagged straight from a (parameter 0) to b (parameter 1): not a KVRLine, but the canonic
// operator turns it into one.
KVRCurve_var MakeStraightCurve(const Container_var& container, const KVRMathPoint& a, const KVRMathPoint& b);
KVRCircle_var MakeCircle(const Container_var& container, const KVRMathAxis& axis, double radius,
                         double start = 0.0, double end = 2.0 * std::numbers::pi);
KVRPlane_var MakePlane(const Container_var& container, const KVRMathPlane& plane,
                       const KVRSurLimits& limits = {});
KVRSurface_var MakeSurface(const Container_var& container, kvr::SurfaceScript script);

// --- topology ---
KVRVertex_var MakeVertex(const KVRPoint_var& point);
KVREdge_var MakeEdge(const KVRCurve_var& curve, double start, double end);
// An edge without end parameters.
KVREdge_var MakeEdge(const KVRCurve_var& curve);
// A face (dimension 2) or volume (3); vertices and edges have their own builders.
KVRCell_var MakeCell(int dimension, const KVRGeometry_var& geometry);
KVRWire_var MakeWire(const std::vector<KVREdge_var>& edges, bool closed = false);
KVRDomain_var MakeDomain(int dimension, std::vector<KVRCell_var> cells);
// A body of the container's factory; `cells` are cells outside any domain.
KVRBody_var MakeBody(const Container_var& container, const std::vector<KVRDomain_var>& domains = {},
                     const std::vector<KVRCell_var>& cells = {});

// --- body scripts (what the helper services answer about a body; they go with the body) ---
void ScriptGeometry(const KVRBody_var& body, int dimension, const KVRGeometry_var& geometry);
void ScriptDirection(const KVRBody_var& body, const KVRMathDirection& direction);
void ScriptMathPoint(const KVRBody_var& body, const KVRMathPoint& point);
// EstimateFirstCellCenter reads the centre; GetFirstCellCenterAndNormal needs both.
void ScriptFirstCellCenter(const KVRBody_var& body, const KVRMathPoint& center);
void ScriptFirstCellCenterAndNormal(const KVRBody_var& body, const KVRMathPoint& center,
                                    const KVRMathVector& normal);

// --- feature scripts (they go with the feature) ---
// Planting any of these four, null included, makes the feature answer KVRIGeometricalElement and
// KVRIYwGeom; a null entry then gives E_FAIL.
void ScriptFirstBody(const KVRISpecObject_var& feature, const KVRBody_var& body);
void ScriptBodyFromSpec(const KVRISpecObject_var& feature, const KVRBody_var& body);
// The highest dimension of the feature's own geometry (2: a face).
void ScriptHigherDimension(const KVRISpecObject_var& feature, int dimension);
// A closed wire, whose featurized vertex reports `indicator`, or makes no point.
void ScriptClosedWire(const KVRISpecObject_var& feature, int indicator, bool makesNoPoint = false);
void ScriptResultBody(const KVRISpecObject_var& feature, const KVRBody_var& body);
void ScriptGeometricResult(const KVRISpecObject_var& feature, const KVRGeometry_var& geometry);
// A first body whose only geometry is `geometry`, of dimension `dimension`: what GetFirstGeometry
// reads.
void ScriptFirstGeometry(const KVRISpecObject_var& feature, int dimension, const KVRGeometry_var& geometry);
// GetFirstGeometry on the feature raises a platform error.
void SetFirstGeometryThrows(const KVRISpecObject_var& feature, bool on);
// KVRIYw3DAxisSystem answering GetOrigin, GetVectors and GetMathAxis from `axis` (as stored) and
// E_NOTIMPL elsewhere; GetOriginPoint, GetAxisDirection, GetPlaneElement and GetReferenceAxis are
// journaled as "KVRIYw3DAxisSystem::<method>" with the feature for subject.
void AttachAxisSystem(const KVRISpecObject_var& feature, const KVRMathAxis& axis);
void AttachAxisSystemBase(const KVRISpecObject_var& feature, const KVRMathAxis& axis);
void AttachApplicativeLevel(const KVRISpecObject_var& feature, int level);
// The flag GetConfiguration hands out with the feature's configuration.
void SetConfigurationFlag(const KVRISpecObject_var& feature, int flag);
void SetModificationLevel(const KVRISpecObject_var& feature, const std::string& guid, int level);
void SetTransfoMatrixLevel(const KVRISpecObject_var& feature, int level);
// StoreTransfoMatrixModificationLevel calls on the feature's configuration.
int TransfoLevelStores(const KVRISpecObject_var& feature);
void SetStoreTransfoLevelResult(HRESULT result);
void ScriptTwoElementsAngle(double radians, HRESULT result = S_OK);
const std::vector<kvr::TwoElementsAngleCall>& TwoElementsAngleCalls();
// Configuration references taken and released since the last ResetFaults.
long ConfigurationAcquires();
long ConfigurationReleases();
// Geometry fault switches, cleared by ResetFaults.
void SetNoConfiguration(bool on);
void SetNoGeoFactory(bool on);
void SetCanonicMakesNothing(bool on);
// Journals the read-only body and geometry queries too.
void TraceQueries(bool on);

// --- tolerances and topological operators ---
// The tolerance object of the container's factory is invalid (its validity test raises
// KVRToleranceError); it goes with the container.
void SetToleranceInvalid(const Container_var& container, bool on = true);
// The length tolerance of the container's factory, apart from its resolution (0.001 by default).
void SetLengthTolerance(const Container_var& container, double tolerance);
// The scale of the tolerance object of the container's factory (1.0 by default).
void SetToleranceScale(const Container_var& container, double scale);
// Topological data made and deleted since the last ResetFaults.
long TopDataMade();
long TopDataDeleted();
// What the topological intersection of the two bodies gives, in either order; it goes with the
// bodies.
void ScriptIntersection(const KVRBody_var& first, const KVRBody_var& second, kvr::IntersectionScript script);
// GetWireExtremities fails.
void SetWireExtremitiesFail(bool on);
// What the relimitations answer until ResetFaults, and the constructions recorded since.
void ScriptRelimitation(const kvr::RelimitationScript& script);
const std::vector<kvr::RelimitationCall>& RelimitationCalls();

// --- boundary propagation (the scripts go at ResetFaults; what a body or cell carries goes with it) ---
// The length a wire status reports for the body; a body without one gets no status.
void ScriptWireLength(const KVRBody_var& body, double length);
void ScriptInfinite(const KVRBody_var& body, bool on = true);
// From now on `cell` matches `other` (MatchesCell on `cell`; one way only).
void SetCellsMatch(const KVRCell_var& cell, const KVRCell_var& other);
// What the lay-downs give until ResetFaults, and the operators made since.
void ScriptLayDown(kvr::LayDownScript script);
const std::vector<kvr::LayDownCall>& LayDownCalls();
// No topological operator can be made until switched back or ResetFaults; the operators made.
void SetTopologicalOperatorMakesNone(bool on);
const std::vector<kvr::TopologicalCall>& TopologicalCalls();
// What a boundary propagation from `startEdge` answers and hands back.
void ScriptPropagation(const KVRCell_var& startEdge, kvr::PropagationScript script);
// Wire statuses made and deleted since the last ResetFaults.
long WireStatusesMade();
long WireStatusesDeleted();
// The parameter dictionary's reference type (a GetParmType token); null again after ResetFaults.
void SetReferenceParmType(const char* token);

// --- journal and counts ---
const std::vector<kvr::JournalEntry>& Journal();
void ClearJournal();
// How many journal entries name `service`.
int JournalCount(const std::string& service);
void TraceStore(bool on);
long LiveObjects();
long LiveObjects(KVRLiveCategory category);

} // namespace KVRPlatformTest
