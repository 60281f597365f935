#pragma once
// Bodies of features and their cells. Feature answers come from the feature's geometry script,
// body answers from the body itself; each call is journaled while queries are traced.

#include "KVRBody.h"
#include "KVRGeoFactory.h"
#include "KVRHybPropagateMode.h"
#include "KVRStoreInterfaces.h"
#include "KVRTopData.h"

class KVR_PLATFORM_API KVRPylUtilitiesBody {
public:
    // The first body of the feature's result; null without one.
    static KVRBody_var GetFirstBody(const KVRISpecObject_var& feature);
    // The body the feature itself holds; null without one.
    static KVRBody_var GetBodyFromSpec(const KVRISpecObject_var& feature);
    // The body's first cell of dimension `dim`; null when it has none, or for a null body.
    static KVRCell_var GetFirstCellFromBody(const KVRBody_var& body, int dim);
    // The highest dimension among the body's cells; -1 for a null body or one without cells.
    static int GetHigherDimFromBody(const KVRBody_var& body);
    // The planted centre of the body's first cell; E_FAIL, `center` untouched, without one.
    static HRESULT EstimateFirstCellCenter(const KVRBody_var& body, KVRMathPoint& center);
    // The geometry of dimension `dim` of the feature's first body, S_OK; E_FAIL and a null `out`
    // without a first body or such a geometry. A script that raises makes it throw.
    static HRESULT GetFirstGeometry(const KVRISpecObject_var& feature, int dim, KVRGeometry_var& out);
    // The highest dimension of the feature's own geometry; -1 without a script.
    static int GetHigherDimFromSpec(const KVRISpecObject_var& feature);
    // Non-zero when the feature's geometry is a closed wire.
    static int IsAClosedWire(const KVRISpecObject_var& feature);
    // The geometric factory the feature's geometry belongs to (its container's); null without one.
    static KVRGeoFactory_var GetGeoFactory(const KVRISpecObject_var& feature);
    // The two end points of the body's first wire: the point of its first edge at that edge's start
    // parameter and of its last edge at its end parameter. E_FAIL, both untouched, for a null body,
    // one without a wire, an edge without curve or end parameters, and under the host kit's switch.
    static HRESULT GetWireExtremities(const KVRGeoFactory_var& factory, const KVRBody_var& body,
                                      KVRMathPoint& oStart, KVRMathPoint& oEnd);
    // Whether the body is infinite, as its script says; false for a null body.
    static bool IsInfiniteBody(const KVRBody_var& body);
    // The boundary of `support` followed from `startEdge` in `mode`, into `ioWire`. Journaled as
    // "KVRPylUtilitiesBody::BoundaryPropagation" with the start edge for subject and the mode's
    // value. The stand-in builds nothing: the host kit scripts, per start edge, the result and the
    // body the wire handle receives; an unscripted edge answers E_FAIL with the wire untouched.
    static HRESULT BoundaryPropagation(const KVRGeoFactory_var& factory, const KVRBody_var& support,
                                       KVRBody_var& ioWire, KVRDomain* domain, KVRCell* startEdge,
                                       KVRHybPropagateMode mode, KVRTopData* data);
};

namespace kvr {
// Fault switch: GetWireExtremities fails.
KVR_PLATFORM_API void SetWireExtremitiesFail(bool on);
// What a boundary propagation from one start edge answers, and the body the wire handle gets
// (when `setsWire`; null included).
struct PropagationScript {
    HRESULT result = S_OK;
    KVRBody_var wire;
    bool setsWire = true;
};
// The script holds the edge, so that no other cell takes its place while it stands.
KVR_PLATFORM_API void ScriptPropagation(const KVRCell_var& startEdge, PropagationScript script);
KVR_PLATFORM_API void ResetPropagation();
} // namespace kvr
