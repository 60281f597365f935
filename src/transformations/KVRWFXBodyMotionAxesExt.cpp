/*
 * Turns the axis systems listed on a tool path into a body motion, or gives the first of them as
 * start axis. Both methods look the tool path up anew and go through one helper, which refuses a
 * missing path or a motion type other than 4, so neither depends on the other having run.
 */
#include "KVRWFXBodyMotionAxesExt.h"

#include "KVRIYw3DAxisSystem.h"
#include "KVRPylBodyMotion.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXBodyMotionAxesExt, KVRIWFXBodyMotion, TypeOfClass_CodeExtension,
                        KVRIWFXBodyMotion::MetaObject(), "WFXBodyMotionAxes")
KVRPYL_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionAxesExt)

using Ext = KVRWFXBodyMotionAxesExt;

namespace {

// The listed features, from a tool path in the axis-system motion only.
HRESULT GetAxisSystems(const KVRIWFXToolPath_var& toolPath, KVRListValKVRISpecObject_var& axes)
{
    if (!toolPath || KVRPylBodyMotion::MotionType(toolPath) != 4) return E_FAIL;
    return toolPath->GetAxisSystems(axes);
}

} // namespace

HRESULT Ext::GetBodyMotion(KVRBodyMotion& oMotion)
{
    const KVRIWFXToolPath_var toolPath = KVRPylBodyMotion::ToolPath(this);
    KVRListValKVRISpecObject_var features;
    if (FAILED(GetAxisSystems(toolPath, features)) || features.Size() == 0) return E_FAIL;
    KVRListValKVRMathAxis axes;
    for (const KVRISpecObject_var& feature : features) {
        KVRMathAxis axis;
        // A feature whose axis cannot be read is skipped too: of three features with a failing
        // second, the motion gets axes 1 and 3.
        if (const KVRIYw3DAxisSystem_var system{feature}; system && SUCCEEDED(system->GetMathAxis(axis)))
            axes.Append(axis);
    }
    // A non-empty feature list can still yield no axis.
    if (axes.Size() == 0) return E_FAIL;
    const KVRGeoFactory_var factory = KVRPylBodyMotion::GeoFactory(this);
    if (!factory) return E_FAIL;
    const KVRPylBodyMotion::Configuration configuration(toolPath);
    oMotion = KVRBodyMotion(axes, factory, configuration.get());
    return S_OK;
}

// The first listed feature only: later entries are not tried.
HRESULT Ext::GetStartAxis(KVRMathAxis& oAxis)
{
    KVRListValKVRISpecObject_var features;
    if (FAILED(GetAxisSystems(KVRPylBodyMotion::ToolPath(this), features)) || features.Size() == 0)
        return E_FAIL;
    // The list counts from 1, and the size test above makes this entry exist.
    const KVRIYw3DAxisSystem_var first(features[1]);
    return first ? first->GetMathAxis(oAxis) : E_FAIL;
}
