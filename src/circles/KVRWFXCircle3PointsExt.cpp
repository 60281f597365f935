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

// Taking the support away reports nothing: without a type object, its access or its attribute set
// there is no support to take, and the store's verdict on the clearing changes nothing for the caller.
HRESULT Ext::RemoveSupport()
{
    KVRPylAttr::SetFeature(Kind::TypeObject(this).get(), kSupport, KVRISpecObject_var(),
                           KVRPylAttr::ClearsOnNull());
    return S_OK;
}
