#pragma once
// What the multi-section surfaces (loft and blend) share beyond their couplings: the closing point
// that follows a section curve's closure, and the reading of the boolean operation.

#include "KVRPylAttr.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesSpec.h"

namespace KVRPylMultiSection {

// On a closed wire, a point featurized on one of its vertices (in `vertexMode`) is stored with
// `setPoint` and handed out with the vertex's indicator; an open curve keeps no closing point
// (`removePoint`). A point its owner does not take is removed again and not handed out: the edit's
// failure is returned, and the outputs are left as they are.
template <class SetPoint, class RemovePoint>
HRESULT FollowClosure(const KVRISpecObject_var& curve, int vertexMode, SetPoint setPoint,
                      RemovePoint removePoint, KVRISpecObject_var& oPoint, int& oIndicator)
{
    if (!KVRPylUtilitiesBody::IsAClosedWire(curve)) return removePoint();
    int indicator = 0;
    const KVRISpecObject_var point =
        KVRPylUtilitiesSpec::FeaturizeVertexOnCurve(curve, indicator, vertexMode, nullptr);
    if (!point) return S_OK;
    if (const HRESULT hr = setPoint(point); FAILED(hr)) {
        KVRPylUtilitiesServices::Remove(point);
        return hr;
    }
    oPoint = point;
    oIndicator = indicator;
    return S_OK;
}

// 1, 2 or 3 as stored (1 when unvalued or unreadable); any other stored value reads 1 and fails.
inline HRESULT GetBooleanOperation(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int& out)
{
    int stored = 1;
    KVRPylAttr::GetInteger(ext, key, stored, KVRPylAttr::DefaultsTo(1));
    out = 1;
    if (stored < 1 || stored > 3) return E_FAIL;
    out = stored;
    return S_OK;
}

} // namespace KVRPylMultiSection
