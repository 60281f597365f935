/*
 * Reads and writes the two elements and the integer type of a "WFXNear" feature, each call passing
 * one key to a shared attribute helper and returning that helper's result code unchanged.
 */
#include "KVRWFXNearExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXNearExt, KVRIWFXNear, TypeOfClass_CodeExtension, KVRIWFXNear::MetaObject(),
                        "WFXNear")
KVRPYL_BOA_CREATOR(KVRIWFXNear, KVRWFXNearExt)

using namespace KVRPylAttr;
using Ext = KVRWFXNearExt;

namespace {
const Key kMultiElement = WFX_KEY(Near, MultiElement);
const Key kReferenceElement = WFX_KEY(Near, ReferenceElement);
const Key kType = WFX_KEY(Near, Type);
} // namespace

HRESULT Ext::GetMultiElement(KVRISpecObject_var& oElement)
{
    return GetFeature(this, kMultiElement, oElement);
}
HRESULT Ext::GetReferenceElement(KVRISpecObject_var& oElement)
{
    return GetFeature(this, kReferenceElement, oElement);
}
HRESULT Ext::SetMultiElement(const KVRISpecObject_var& iElement)
{
    return SetFeature(this, kMultiElement, iElement);
}
HRESULT Ext::SetReferenceElement(const KVRISpecObject_var& iElement)
{
    return SetFeature(this, kReferenceElement, iElement);
}
HRESULT Ext::GetType(int& oType) { return GetInteger(this, kType, oType); }
// The type is stored as given: no range is checked here, so a reader has to cope with any integer.
HRESULT Ext::SetType(const int& iType) { return SetInteger(this, kType, iType); }
