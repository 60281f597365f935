#include "KVRWFXScalingExt.h"

#include "KVRPylAttr.h"
#include "KVRPylTransfoBodies.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXScalingExt, KVRIWFXScaling, TypeOfClass_CodeExtension,
                        KVRIWFXScaling::MetaObject(), "WFXScaling")
KVRPYL_BOA_CREATOR(KVRIWFXScaling, KVRWFXScalingExt)

using namespace KVRPylAttr;
using Ext = KVRWFXScalingExt;

HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }
HRESULT Ext::GetReference(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Scaling, Reference), o); }
HRESULT Ext::SetReference(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Scaling, Reference), i); }
HRESULT Ext::GetRatio(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Scaling, Ratio), o); }
HRESULT Ext::GetRatioValue(double& o) { return GetValue(this, WFX_KEY(Scaling, Ratio), o); }
HRESULT Ext::SetRatio(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Scaling, Ratio), i); }

// A ratio has no unit, so no length, coordinate or angle literal fits it: the attribute set stores
// the value itself, valuating the ratio parameter in place or creating one named after the
// attribute. A store that refuses is reported, so that a caller never takes an unchanged ratio for
// the one it asked for.
HRESULT Ext::SetRatioValue(double iValue)
{
    const auto ratio = WFX_KEY(Scaling, Ratio);
    KVRISpecAttrKey* key = nullptr;
    {
        const KVRISpecAttrAccess_var access = Access(this);
        if (!access) return E_FAIL;
        key = ratio.Resolve(access.get());
    }
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!set) return E_FAIL;
    return set->SetRealValue(key, iValue, 0, "");
}

HRESULT Ext::GetCreationMode(unsigned char& o) { return KVRPylTransfo::GetCreationMode(this, o); }
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }
