/*
 * Looks up the geometry script of the support and converts its geometric result into a
 * mathematical plane. Only the support decides the answer; the other arguments just reach the
 * trace.
 */
#include "KVRWFXGetAxis.h"

#include "KVRGeometryScript.h"
#include "KVRPlane.h"

KVRMathPlane KVRWFXGetAxis(const KVRISpecObject_var& support, const KVRISpecObject_var& feature, int mode,
                           int flag, KVRSoftwareConfiguration* configuration)
{
    kvr::TraceQuery("KVRWFXGetAxis", support.get(),
                    {feature ? feature->GetFeatureName().str() : std::string("null"), std::to_string(mode),
                     std::to_string(flag), configuration ? "config" : "null"});
    const kvr::GeometryScript* script = kvr::FindGeometryScript(support.get());
    // A missing script and a result that is no plane both end as a null handle, so one test below
    // covers both.
    const KVRPlane_var plane(script ? script->geometricResult : nullptr);
    return plane ? plane->ToMathPlane() : KVRMathPlane();
}
