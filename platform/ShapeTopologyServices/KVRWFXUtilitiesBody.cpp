/*
 * Copies scripted points and normals out of a body, computing nothing from its geometry. Both
 * queries trace first, so a call that fails on a null body still goes through the trace.
 */
#include "KVRWFXUtilitiesBody.h"

#include "KVRGeometryScript.h"

HRESULT KVRWFXUtilitiesBody::GetMathPointFromBody(const KVRBody_var& body, KVRMathPoint& point)
{
    kvr::TraceQuery("KVRWFXUtilitiesBody::GetMathPointFromBody", body.get());
    if (!body || !body->Script().point) return E_FAIL;
    point = *body->Script().point;
    return S_OK;
}

HRESULT KVRWFXUtilitiesBody::GetFirstCellCenterAndNormal(const KVRBody_var& body, KVRMathPoint& center,
                                                         KVRMathVector& normal)
{
    kvr::TraceQuery("KVRWFXUtilitiesBody::GetFirstCellCenterAndNormal", body.get());
    if (!body) return E_FAIL;
    const kvr::BodyScript& script = body->Script();
    // Both values are tested before either is copied, so a script with a centre but no normal
    // changes neither output.
    if (!script.cellCenter || !script.cellNormal) return E_FAIL;
    center = *script.cellCenter;
    normal = *script.cellNormal;
    return S_OK;
}
