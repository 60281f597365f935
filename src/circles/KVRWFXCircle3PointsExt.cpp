#include "KVRWFXCircle3PointsExt.h"

#include "KVRPylCircleKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircle3PointsExt, KVRIWFXCircle3Points, TypeOfClass_CodeExtension,
                        KVRIWFXCircle3Points::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircle3Points, KVRWFXCircle3PointsExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircle3PointsExt;

namespace {
const KVRPylAttr::Key kSupport = WFX_KEY(Circle3Points, Support);
} // namespace

HRESULT Ext::GetElement1(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle3Points, Element1), o);
}
HRESULT Ext::SetElement1(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle3Points, Element1), i);
}
HRESULT Ext::GetElement2(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle3Points, Element2), o);
}
HRESULT Ext::SetElement2(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle3Points, Element2), i);
}
HRESULT Ext::GetElement3(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle3Points, Element3), o);
}
HRESULT Ext::SetElement3(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle3Points, Element3), i);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return Kind::GetFeature(this, kSupport, o); }
// A null support is written as it comes; only RemoveSupport leaves the attribute without a value.
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return Kind::SetFeature(this, kSupport, i); }

// Taking away a support that is not there is nothing to do; a type object that cannot be reached,
// or a clearing the store refuses, is the call's failure.
HRESULT Ext::RemoveSupport()
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(typeObject.get());
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kSupport.Resolve(access.get());
    if (!key) return E_FAIL;
    if (!access->IsValuated(key)) return S_OK;
    return KVRPylAttr::SetFeature(typeObject.get(), kSupport, KVRISpecObject_var(),
                                  KVRPylAttr::ClearsOnNull());
}
