#include "KVRWFXIntegratedLawExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXIntegratedLawExt, KVRIWFXIntegratedLaw, TypeOfClass_CodeExtension,
                        KVRIWFXIntegratedLaw::MetaObject(), "WFXIntegratedLaw")
KVRPYL_BOA_CREATOR(KVRIWFXIntegratedLaw, KVRWFXIntegratedLawExt)

using namespace KVRPylAttr;
using Ext = KVRWFXIntegratedLawExt;

namespace {
const Key kPoints = WFX_KEY(IntegratedLaw, PointsList);
const Key kParams = WFX_KEY(IntegratedLaw, ParamsList);
const Key kAdvancedLaw = WFX_KEY(IntegratedLaw, AdvancedLaw);
const Key kLength1 = WFX_KEY(IntegratedLaw, Length1);
const Key kLength2 = WFX_KEY(IntegratedLaw, Length2);
const Key kPitchLawType = WFX_KEY(IntegratedLaw, PitchLawType);
const Key kInterpoMode = WFX_KEY(IntegratedLaw, InterpoMode);
const Key kInvertLaw = WFX_KEY(IntegratedLaw, InvertLaw);
const Key kSpine = WFX_KEY(IntegratedLaw, Spine);

// One edit of a list: position 0 empties it.
HRESULT EditAt(const KVRBaseUnknown* ext, const Key& key, int position)
{
    return position == 0 ? RemoveAll(ext, key) : RemoveAt(ext, key, position);
}
// Writes the list back whole, null entries included.
void RestoreList(const KVRBaseUnknown* ext, const Key& key, const KVRListValKVRISpecObject_var& entries)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (access && set) set->SetSpecObjectList(key.Resolve(access.get()), entries);
}
} // namespace

HRESULT Ext::GetPitchLawType(int& o) { return GetInteger(this, kPitchLawType, o, DefaultsTo(1)); }
HRESULT Ext::SetPitchLawType(int i) { return SetInteger(this, kPitchLawType, i); }
HRESULT Ext::GetAdvancedLaw(KVRIKpvLaw_var& o)
{
    return GetFeature(this, kAdvancedLaw, o, EFailUnlessRead());
}
HRESULT Ext::SetAdvancedLaw(const KVRIKpvLaw_var& i) { return SetFeature(this, kAdvancedLaw, i); }
HRESULT Ext::GetInvertLaw(unsigned char& o) { return GetBoolean(this, kInvertLaw, o); }
HRESULT Ext::SetInvertLaw(unsigned char i) { return SetBoolean(this, kInvertLaw, i); }
HRESULT Ext::GetLength1(KVRIKpvParm_var& o) { return GetParameter(this, kLength1, o, EFailUnlessRead()); }
HRESULT Ext::SetLength1(const KVRIKpvParm_var& i) { return SetParameter(this, kLength1, i); }
HRESULT Ext::GetLength2(KVRIKpvParm_var& o) { return GetParameter(this, kLength2, o, EFailUnlessRead()); }
HRESULT Ext::SetLength2(const KVRIKpvParm_var& i) { return SetParameter(this, kLength2, i); }

// Null entries are skipped in each list on its own, so the two lists handed out can differ in
// length from the stored ones.
HRESULT Ext::GetPointsAndParams(KVRListValKVRISpecObject_var& oPoints, KVRListValKVRISpecObject_var& oParams)
{
    oPoints.RemoveAll();
    oParams.RemoveAll();
    const HRESULT points = GetList(this, kPoints, oPoints, EFailWithoutAccess());
    const HRESULT params = GetList(this, kParams, oParams, EFailWithoutAccess());
    return SUCCEEDED(points) && SUCCEEDED(params) ? S_OK : E_FAIL;
}

// A parameter that cannot be appended takes its point back out, so the lists stay in step.
HRESULT Ext::AddPointAndParam(const KVRISpecObject_var& iPoint, const KVRIKpvParm_var& iParam)
{
    if (FAILED(Append(this, kPoints, iPoint))) return E_FAIL;
    if (SUCCEEDED(Append(this, kParams, KVRISpecObject_var(iParam)))) return S_OK;
    int appended = 0;
    GetCount(this, kPoints, appended);
    RemoveAt(this, kPoints, appended);
    return E_FAIL;
}

// The point is looked for among the stored entries, so a null entry before it (a deleted point)
// does not shift the removal onto its neighbour.
HRESULT Ext::RemovePointAndParam(const KVRISpecObject_var& iPoint)
{
    KVRListValKVRISpecObject_var points, params;
    if (const HRESULT hr = GetPointsAndParams(points, params); FAILED(hr)) return hr;
    if (!iPoint) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    const int position = access->LocateSpecObject(kPoints.Resolve(access.get()), iPoint.get());
    if (position == 0) return E_FAIL;
    return RemovePointAndParamAt(position);
}

HRESULT Ext::RemoveAllPointsAndParams() { return RemovePointAndParamAt(0); }

// The parameters are edited only once the points were; when the parameters refuse, the points
// are put back as they were.
HRESULT Ext::RemovePointAndParamAt(int position)
{
    KVRListValKVRISpecObject_var before;
    GetListByCount(this, kPoints, before);
    if (FAILED(EditAt(this, kPoints, position))) return E_FAIL;
    const HRESULT hr = EditAt(this, kParams, position);
    if (FAILED(hr)) RestoreList(this, kPoints, before);
    return hr;
}

HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return GetFeature(this, kSpine, o, Keeps()); }
HRESULT Ext::SetSpine(const KVRISpecObject_var& i) { return SetFeature(this, kSpine, i); }
HRESULT Ext::GetInterpoMode(int& o) { return GetInteger(this, kInterpoMode, o, DefaultsTo(1)); }
HRESULT Ext::SetInterpoMode(const int& i) { return SetInteger(this, kInterpoMode, i); }
