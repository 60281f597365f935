#include "KVRWFXOrientExt.h"

#include "KVRBody.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylUtilitiesBody.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXOrientExt, KVRIWFXOrient, TypeOfClass_CodeExtension,
                        KVRIWFXOrient::MetaObject(), "WFXOrient")
KVRPYL_BOA_CREATOR(KVRIWFXOrient, KVRWFXOrientExt)

using namespace KVRPylAttr;
using Ext = KVRWFXOrientExt;

// An element of several domains takes the reference point away with it; when that point cannot be
// cleared, the former element comes back.
HRESULT Ext::SetToOrient(const KVRISpecObject_var& iElement)
{
    Undo undo;
    undo.SaveByName(this, "ToOrient", Held::Feature);
    const HRESULT written = SetFeatureByName(this, "ToOrient", iElement);
    if (FAILED(written)) return written;
    KVRISpecObject_var refPoint;
    if (SUCCEEDED(GetFeatureByName(this, "RefPoint", refPoint)) && refPoint) {
        const KVRBody_var body = KVRPylUtilitiesBody::GetBodyFromSpec(iElement);
        if (body && body->CountDomains() > 1)
            if (const HRESULT hr = SetRefPoint(KVRISpecObject_var()); FAILED(hr)) return hr;
    }
    return undo.Kept(written);
}

HRESULT Ext::GetToOrient(KVRISpecObject_var& o) { return GetFeatureByName(this, "ToOrient", o); }
HRESULT Ext::SetRefDir(KVRIWFXDirection_var i)
{
    return SetFeatureByName(this, "RefDir", KVRISpecObject_var(i));
}
HRESULT Ext::GetRefDir(KVRIWFXDirection_var& o) { return GetFeatureByName(this, "RefDir", o); }

// Only -1 reads as inverted; any other stored value, or none, is +1.
HRESULT Ext::GetOrientation(int& oOrientation)
{
    return GetOrientationByName(this, "Orientation", oOrientation);
}

HRESULT Ext::SetOrientation(const int& iOrientation)
{
    return SetOrientationByName(this, "Orientation", iOrientation);
}

// Through the access and a key found by name; the query runs outside any exception frame.
HRESULT Ext::SetRefPoint(const KVRISpecObject_var& iPoint)
{
    const KVRISpecAttrAccess_var access(Feature(this));
    if (!access) return E_FAIL;
    // Owned from here, so that an error on the way to the attribute set releases it.
    const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("RefPoint"));
    if (!key) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!set) return E_FAIL;
    return iPoint ? set->SetSpecObject(key.get(), iPoint, 0) : set->ClearValue(key.get());
}

HRESULT Ext::GetRefPoint(KVRISpecObject_var& o) { return GetFeatureByName(this, "RefPoint", o); }
