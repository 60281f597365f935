/*
 * Implements the axis-to-axis feature interface by pure delegation: the element to transform and
 * the creation mode go through the KVRPylTransfo helpers, the two axis systems through KVRPylAttr
 * under their own keys. No method checks its argument, and each returns its helper's result
 * unchanged.
 */
#include "KVRWFXAxisToAxisExt.h"

#include "KVRPylAttr.h"
#include "KVRPylTransfoBodies.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXAxisToAxisExt, KVRIWFXAxisToAxis, TypeOfClass_CodeExtension,
                        KVRIWFXAxisToAxis::MetaObject(), "WFXAxisToAxis")
KVRPYL_BOA_CREATOR(KVRIWFXAxisToAxis, KVRWFXAxisToAxisExt)

using namespace KVRPylAttr;
using Ext = KVRWFXAxisToAxisExt;

HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }
HRESULT Ext::GetAxisOrigin(KVRISpecObject_var& o)
{
    // Getter and setter must name the same key, or a written axis system would not be read back.
    return GetFeature(this, WFX_KEY(AxisToAxis, AxisOrigin), o);
}
HRESULT Ext::SetAxisOrigin(KVRISpecObject_var i)
{
    return SetFeature(this, WFX_KEY(AxisToAxis, AxisOrigin), i);
}
HRESULT Ext::GetAxis(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(AxisToAxis, Axis), o); }
HRESULT Ext::SetAxis(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(AxisToAxis, Axis), i); }
HRESULT Ext::GetCreationMode(unsigned char& o) { return KVRPylTransfo::GetCreationMode(this, o); }
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }
