/*
 * Answers axis-system queries for a feature by forwarding them. Origin, vectors and axis go to the
 * feature's computed-axis interface, looked up afresh on each call, so these getters follow the
 * feature as it stands; the current flag and handedness go to the shared KVRPylAxisSystem
 * functions.
 */
#include "KVRYw3DAxisSystemBaseExt.h"

KVRPYL_DEFINE_EXTENSION(KVRYw3DAxisSystemBaseExt, KVRIYw3DAxisSystem, TypeOfClass_CodeExtension,
                        KVRIYw3DAxisSystem::MetaObject(), "AxisSystemBase")
KVRPYL_BOA_CREATOR(KVRIYw3DAxisSystem, KVRYw3DAxisSystemBaseExt)

using Ext = KVRYw3DAxisSystemBaseExt;

namespace {
// Null when the feature does not offer the interface; the three getters then return E_FAIL and
// leave their outputs untouched.
KVRIYw3DAxisSystemBase_var Computed(const Ext* ext) { return KVRIYw3DAxisSystemBase_var(ext->GetImpl(0)); }
} // namespace

HRESULT Ext::GetOrigin(KVRMathPoint& oOrigin)
{
    const auto computed = Computed(this);
    return computed ? computed->GetOrigin(oOrigin) : E_FAIL;
}

HRESULT Ext::GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond)
{
    const auto computed = Computed(this);
    return computed ? computed->GetVectors(oFirst, oSecond) : E_FAIL;
}

HRESULT Ext::GetMathAxis(KVRMathAxis& oAxis)
{
    const auto computed = Computed(this);
    return computed ? computed->GetMathAxis(oAxis) : E_FAIL;
}

// The feature is asked, and the events name it.
HRESULT Ext::IsCurrentAxisSystem(KVRBoolean& oCurrent)
{
    return KVRPylAxisSystem::IsCurrentAxisSystem(GetImpl(0), oCurrent);
}
HRESULT Ext::IsDirectAxis(int& oCode) { return KVRPylAxisSystem::IsDirectAxis(*this, oCode); }
HRESULT Ext::SetCurrentAxisSystem(KVRBoolean iCurrent)
{
    return KVRPylAxisSystem::SetCurrentAxisSystem(GetImpl(0), *this, iCurrent);
}
