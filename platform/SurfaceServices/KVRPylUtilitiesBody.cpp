/*
 * Answers questions about features and bodies from three sources: the feature's geometry script,
 * the body's script, and the body's real cells and domains. Wire ends are evaluated on actual edge
 * curves, while boundary propagation only replays what was scripted for a start edge. Two
 * file-wide states steer this, the wire failure switch and the propagation table, and both last
 * until changed through the functions at the end.
 */
#include "KVRPylUtilitiesBody.h"

#include "KVRWFXGeoServices.h"

#include "KVRError.h"
#include "KVRGeometryScript.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {
constexpr int kHighestCellDimension = 3;
bool g_wireExtremitiesFail = false;
// The key is a raw pointer because BoundaryPropagation receives one; the handle in the value keeps
// that cell alive for as long as the entry exists.
std::map<const KVRCell*, std::pair<KVRCell_var, kvr::PropagationScript>> g_propagations;

// The caller owns the table the body returns, so it is wrapped at once. The body is dereferenced
// unchecked: test for null before calling.
std::unique_ptr<KVRCellHashTable> CellsOf(const KVRBody_var& body, int dim)
{
    return std::unique_ptr<KVRCellHashTable>(body->GetCellsOfDimension(dim));
}
} // namespace

KVRBody_var KVRPylUtilitiesBody::GetFirstBody(const KVRISpecObject_var& feature)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetFirstBody", feature.get());
    const kvr::GeometryScript* script = kvr::FindGeometryScript(feature.get());
    return script ? script->firstBody : nullptr;
}

KVRBody_var KVRPylUtilitiesBody::GetBodyFromSpec(const KVRISpecObject_var& feature)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetBodyFromSpec", feature.get());
    const kvr::GeometryScript* script = kvr::FindGeometryScript(feature.get());
    return script ? script->bodyFromSpec : nullptr;
}

KVRCell_var KVRPylUtilitiesBody::GetFirstCellFromBody(const KVRBody_var& body, int dim)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetFirstCellFromBody", body.get(), {std::to_string(dim)});
    if (!body) return nullptr;
    // The temporary table lives until the end of this statement, so the returned handle is built
    // before the table is destroyed.
    return KVRCell_var(CellsOf(body, dim)->Get(0));
}

int KVRPylUtilitiesBody::GetHigherDimFromBody(const KVRBody_var& body)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetHigherDimFromBody", body.get());
    if (!body) return -1;
    // Searches downwards, so the first dimension with cells is the highest. A body with faces and
    // edges but no volumes finds nothing at 3 and returns 2.
    for (int dim = kHighestCellDimension; dim >= 0; --dim)
        if (CellsOf(body, dim)->Size() > 0) return dim;
    return -1;
}

HRESULT KVRPylUtilitiesBody::EstimateFirstCellCenter(const KVRBody_var& body, KVRMathPoint& center)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::EstimateFirstCellCenter", body.get());
    if (!body || !body->Script().cellCenter) return E_FAIL;
    center = *body->Script().cellCenter;
    return S_OK;
}

KVRGeoFactory_var KVRPylUtilitiesBody::GetGeoFactory(const KVRISpecObject_var& feature)
{
    return KVRWFXGetCurrentGeoFactory(feature);
}

HRESULT KVRPylUtilitiesBody::GetFirstGeometry(const KVRISpecObject_var& feature, int dim,
                                              KVRGeometry_var& out)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetFirstGeometry", feature.get(), {std::to_string(dim)});
    // Cleared before anything can fail or throw, so the caller never keeps an earlier geometry.
    out = nullptr;
    const kvr::GeometryScript* script = kvr::FindGeometryScript(feature.get());
    // Tested ahead of the first body, so a script that raises does so even when it has no body.
    if (script && script->firstGeometryThrows)
        KVRError::Throw(new KVRError("KVRPylUtilitiesBody", "GetFirstGeometry"), __FILE__, __LINE__);
    if (!script || !script->firstBody) return E_FAIL;
    const auto& geometry = script->firstBody->Script().geometry;
    const auto it = geometry.find(dim);
    // An entry holding a null geometry counts the same as no entry for that dimension.
    if (it == geometry.end() || !it->second) return E_FAIL;
    out = it->second;
    return S_OK;
}

int KVRPylUtilitiesBody::GetHigherDimFromSpec(const KVRISpecObject_var& feature)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetHigherDimFromSpec", feature.get());
    const kvr::GeometryScript* script = kvr::FindGeometryScript(feature.get());
    // This is the scripted number, not a count of cells, so it need not agree with
    // GetHigherDimFromBody on the same feature's body.
    return script ? script->higherDimension : -1;
}

int KVRPylUtilitiesBody::IsAClosedWire(const KVRISpecObject_var& feature)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::IsAClosedWire", feature.get());
    const kvr::GeometryScript* script = kvr::FindGeometryScript(feature.get());
    return script && script->closedWire ? 1 : 0;
}

namespace {
// The point of an edge's curve at its start or end parameter; false without curve or parameters.
bool EdgeEnd(const KVRCell_var& cell, bool atEnd, KVRMathPoint& point)
{
    const KVREdge_var edge(cell);
    if (!edge) return false;
    const KVRCurve_var curve = edge->GetCurve();
    double start = 0.0, end = 0.0;
    if (!curve || FAILED(edge->GetEndParameters(start, end))) return false;
    curve->EvalPoint(atEnd ? end : start, point);
    return true;
}
} // namespace

HRESULT KVRPylUtilitiesBody::GetWireExtremities(const KVRGeoFactory_var&, const KVRBody_var& body,
                                                KVRMathPoint& oStart, KVRMathPoint& oEnd)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::GetWireExtremities", body.get());
    if (g_wireExtremitiesFail || !body) return E_FAIL;
    // Domains are numbered from 1, hence the inclusive bound; with two domains d takes 1 and 2.
    for (int d = 1; d <= body->CountDomains(); ++d) {
        const KVRWire_var wire(body->GetDomainAt(d, 0));
        // The handle is null when the domain is not a wire, and the search moves on to the next
        // domain.
        if (!wire) continue;
        const auto& edges = wire->Cells();
        // Both ends go into locals first, so a failure on the last edge cannot leave the caller
        // with only a new start point.
        KVRMathPoint start, end;
        // The first wire found settles the answer: if it has no edges or an end fails, later wires
        // are not tried. With a single edge, front and back are the same cell, giving that edge's
        // own two ends.
        if (edges.empty() || !EdgeEnd(edges.front(), false, start) || !EdgeEnd(edges.back(), true, end))
            return E_FAIL;
        oStart = start;
        oEnd = end;
        return S_OK;
    }
    return E_FAIL;
}

bool KVRPylUtilitiesBody::IsInfiniteBody(const KVRBody_var& body)
{
    kvr::TraceQuery("KVRPylUtilitiesBody::IsInfiniteBody", body.get());
    return body && body->Script().infinite;
}

HRESULT KVRPylUtilitiesBody::BoundaryPropagation(const KVRGeoFactory_var&, const KVRBody_var&,
                                                 KVRBody_var& ioWire, KVRDomain*, KVRCell* startEdge,
                                                 KVRHybPropagateMode mode, KVRTopData*)
{
    // Recorded before the lookup, so a call with an unscripted edge is journaled too.
    kvr::JournalRecord({"KVRPylUtilitiesBody::BoundaryPropagation",
                        KVRIdentity(startEdge),
                        false,
                        {std::to_string(static_cast<int>(mode))}});
    const auto it = g_propagations.find(startEdge);
    if (it == g_propagations.end()) return E_FAIL;
    const kvr::PropagationScript& script = it->second.second;
    // The wire is set whatever the result is, so a scripted failure can still replace the caller's
    // handle.
    if (script.setsWire) ioWire = script.wire;
    return script.result;
}

namespace kvr {
void SetWireExtremitiesFail(bool on) { g_wireExtremitiesFail = on; }
void ScriptPropagation(const KVRCell_var& startEdge, PropagationScript script)
{
    // A null edge is ignored, and scripting the same edge again replaces its earlier script.
    if (startEdge) g_propagations[startEdge.get()] = {startEdge, std::move(script)};
}
// Drops the scripts and the edges they held; the wire failure switch keeps its setting.
void ResetPropagation() { g_propagations.clear(); }
} // namespace kvr
