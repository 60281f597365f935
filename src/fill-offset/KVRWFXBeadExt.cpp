#include "KVRWFXBeadExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrDirection.h"

#include <array>

KVRPYL_DEFINE_EXTENSION(KVRWFXBeadExt, KVRIWFXBead, TypeOfClass_CodeExtension, KVRIWFXBead::MetaObject(),
                        "WFXBead")
KVRPYL_BOA_CREATOR(KVRIWFXBead, KVRWFXBeadExt)

using Ext = KVRWFXBeadExt;
using namespace KVRPylAttr;

namespace {
constexpr const char* kProfile = "Profile";
constexpr const char* kSupport = "Support";
constexpr const char* kProjectionDir = "ProjectionDir";
constexpr const char* kDraftDir = "DraftDir";
constexpr const char* kType = "Type";
constexpr const char* kOrientation = "Orientation";
constexpr const char* kTrimSupport = "TrimSupport";
constexpr const char* kFilletActivity = "FilletActivity";
constexpr const char* kFilletRadius = "FilletRadius";
// The six dimensions, always passed together in this order.
constexpr std::array<const char*, 6> kDimensions = {"H", "W", "R1", "R2", "A1", "A2"};

// The one applicability switch: a parameter that applies is open to the user (level 3), one that
// does not is hidden (level 0) and marked inapplicable.
void SwitchApplicability(const KVRIKpvParm_var& parameter, bool applies)
{
    if (!parameter) return;
    parameter->SetAccessLevel(applies ? 3 : 0);
    parameter->SetInapplicable(applies ? FALSE : TRUE);
}

// An integer 0 or 1 shown as a boolean; FALSE when it cannot be read.
HRESULT ReadFlag(const KVRBaseUnknown* ext, const char* name, KVRBoolean& out)
{
    int stored = 0;
    const HRESULT hr = GetIntegerByName(ext, name, stored);
    out = stored != 0 ? TRUE : FALSE;
    return hr;
}
HRESULT WriteFlag(const KVRBaseUnknown* ext, const char* name, KVRBoolean value)
{
    return SetIntegerByName(ext, name, value ? 1 : 0);
}
} // namespace

void Ext::SwitchByType(int type, const KVRIKpvParm_var& w, const KVRIKpvParm_var& r1)
{
    if (type != 1 && type != 2) return;
    SwitchApplicability(w, type == 2);
    SwitchApplicability(r1, type == 1);
}

HRESULT Ext::SetProfile(const KVRISpecObject_var& iProfile)
{
    return SetFeatureByName(this, kProfile, iProfile);
}
HRESULT Ext::GetProfile(KVRISpecObject_var& oProfile)
{
    return GetFeatureByName(this, kProfile, oProfile, Keeps());
}
HRESULT Ext::SetSupport(const KVRISpecObject_var& iSupport)
{
    return SetFeatureByName(this, kSupport, iSupport);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& oSupport)
{
    return GetFeatureByName(this, kSupport, oSupport, Keeps());
}
HRESULT Ext::SetProjectionDir(const KVRIWFXDirection_var& iDirection)
{
    return SetDirectionByName(this, kProjectionDir, iDirection);
}
HRESULT Ext::GetProjectionDir(KVRIWFXDirection_var& oDirection)
{
    return GetDirectionByName(this, kProjectionDir, oDirection);
}
HRESULT Ext::SetDraftDir(const KVRIWFXDirection_var& iDirection)
{
    return SetDirectionByName(this, kDraftDir, iDirection);
}
HRESULT Ext::GetDraftDir(KVRIWFXDirection_var& oDirection)
{
    return GetDirectionByName(this, kDraftDir, oDirection);
}

// A type that cannot be read or written switches nothing; the stored type (S_FALSE) switches again.
HRESULT Ext::SetType(int iType)
{
    int current = 0;
    if (const HRESULT hr = GetType(current); FAILED(hr)) return hr;
    HRESULT result = S_FALSE;
    if (current != iType) {
        result = SetIntegerByName(this, kType, iType);
        if (FAILED(result)) return result;
    }
    KVRIKpvParm_var h, w, r1, r2, a1, a2;
    GetParameters(h, w, r1, r2, a1, a2);
    SwitchByType(iType, w, r1);
    return result;
}

HRESULT Ext::GetType(int& oType)
{
    oType = 0;
    int stored = 0;
    const HRESULT hr = GetIntegerByName(this, kType, stored);
    if (SUCCEEDED(hr) && (stored == 1 || stored == 2)) oType = stored;
    return hr;
}

// Any value is stored as given; the getter shows all but -1 as +1.
HRESULT Ext::SetOrientation(int iOrientation)
{
    return SetOrientationByName(this, kOrientation, iOrientation);
}
HRESULT Ext::GetOrientation(int& oOrientation)
{
    return GetOrientationByName(this, kOrientation, oOrientation);
}

// Switching the trim off switches the fillet off, whose own result is not passed on.
HRESULT Ext::SetTrimSupport(KVRBoolean iTrim)
{
    const HRESULT hr = WriteFlag(this, kTrimSupport, iTrim);
    if (SUCCEEDED(hr) && !iTrim) SetFilletActivity(FALSE);
    return hr;
}
HRESULT Ext::GetTrimSupport(KVRBoolean& oTrim) { return ReadFlag(this, kTrimSupport, oTrim); }

// All six are written whatever each write answers; a dimension is switched only once stored.
HRESULT Ext::SetParameters(const KVRIKpvParm_var& iH, const KVRIKpvParm_var& iW, const KVRIKpvParm_var& iR1,
                           const KVRIKpvParm_var& iR2, const KVRIKpvParm_var& iA1, const KVRIKpvParm_var& iA2)
{
    const std::array<const KVRIKpvParm_var*, 6> given = {&iH, &iW, &iR1, &iR2, &iA1, &iA2};
    std::array<HRESULT, 6> written{};
    HRESULT first = S_OK;
    for (std::size_t i = 0; i < given.size(); ++i) {
        written[i] = SetFeatureByNameInFrame(this, kDimensions[i], *given[i]);
        if (FAILED(written[i]) && SUCCEEDED(first)) first = written[i];
    }
    int type = 0;
    if (SUCCEEDED(GetType(type)))
        SwitchByType(type, SUCCEEDED(written[1]) ? iW : KVRIKpvParm_var(),
                     SUCCEEDED(written[2]) ? iR1 : KVRIKpvParm_var());
    return first;
}

HRESULT Ext::GetParameters(KVRIKpvParm_var& oH, KVRIKpvParm_var& oW, KVRIKpvParm_var& oR1,
                           KVRIKpvParm_var& oR2, KVRIKpvParm_var& oA1, KVRIKpvParm_var& oA2)
{
    const std::array<KVRIKpvParm_var*, 6> outs = {&oH, &oW, &oR1, &oR2, &oA1, &oA2};
    for (std::size_t i = 0; i < outs.size(); ++i)
        GetFeatureByNameInFrame(this, kDimensions[i], *outs[i]);
    return S_OK;
}

// The radius is switched only once the activity is stored.
HRESULT Ext::SetFilletActivity(KVRBoolean iActivity)
{
    const HRESULT hr = WriteFlag(this, kFilletActivity, iActivity);
    if (FAILED(hr)) return hr;
    KVRIKpvParm_var radius;
    if (SUCCEEDED(GetFilletRadius(radius))) SwitchApplicability(radius, iActivity != FALSE);
    return hr;
}
HRESULT Ext::GetFilletActivity(KVRBoolean& oActivity) { return ReadFlag(this, kFilletActivity, oActivity); }

// A radius is switched by the current activity once it is stored.
HRESULT Ext::SetFilletRadius(const KVRIKpvParm_var& iRadius)
{
    const HRESULT hr = SetFeatureByNameInFrame(this, kFilletRadius, iRadius);
    KVRBoolean active = FALSE;
    if (SUCCEEDED(hr) && iRadius && SUCCEEDED(GetFilletActivity(active)))
        SwitchApplicability(iRadius, active != FALSE);
    return hr;
}
HRESULT Ext::GetFilletRadius(KVRIKpvParm_var& oRadius)
{
    return GetFeatureByNameInFrame(this, kFilletRadius, oRadius);
}
