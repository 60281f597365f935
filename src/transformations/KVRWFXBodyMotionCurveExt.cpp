/*
 * Builds a body motion from the tool path's motion curve, for motion type 5 only. The path leads
 * to the curve and the curve to its body; a missing link or geometry factory ends in E_FAIL before
 * the output is written.
 */
#include "KVRWFXBodyMotionCurveExt.h"

#include "KVRPylAxisSystem.h"
#include "KVRPylBodyMotion.h"
#include "KVRPylUtilitiesBody.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXBodyMotionCurveExt, KVRIWFXBodyMotion, TypeOfClass_CodeExtension,
                        KVRIWFXBodyMotion::MetaObject(), "WFXBodyMotionCurve")
KVRPYL_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionCurveExt)

using Ext = KVRWFXBodyMotionCurveExt;

HRESULT Ext::GetBodyMotion(KVRBodyMotion& oMotion)
{
    const KVRIWFXToolPath_var toolPath = KVRPylBodyMotion::ToolPath(this);
    if (!toolPath || KVRPylBodyMotion::MotionType(toolPath) != 5) return E_FAIL;
    KVRISpecObject_var curve;
    // A call that succeeds but hands back no curve is refused as well.
    if (FAILED(toolPath->GetMotionCurve(curve)) || !curve) return E_FAIL;
    const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(curve);
    if (!body) return E_FAIL;
    const KVRGeoFactory_var factory = KVRPylBodyMotion::GeoFactory(this);
    if (!factory) return E_FAIL;
    const KVRPylBodyMotion::Configuration configuration(toolPath);
    oMotion = KVRBodyMotion(body, factory, configuration.get());
    return S_OK;
}

HRESULT Ext::GetStartAxis(KVRMathAxis&) { return KVRPylAxisSystem::ReturnFailure(); }
