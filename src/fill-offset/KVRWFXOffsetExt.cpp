/*
 * Serves the offset feature's interface from the attributes stored on the feature, each reached
 * through a constant key. Plain getters and setters are one call into the KVRPylAttr helpers; the
 * suppress mode, the offset type and the local regularization add rules of their own. The boolean
 * suppress flag is a view of the suppress mode, read and written through GetSuppressMode and
 * SetSuppressMode, so the two cannot drift apart. Length and precision can each be set as a
 * parameter or as a bare value.
 */
#include "KVRWFXOffsetExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXOffsetExt, KVRIWFXOffset, TypeOfClass_CodeExtension,
                        KVRIWFXOffset::MetaObject(), "WFXOffset")
KVRPYL_BOA_CREATOR(KVRIWFXOffset, KVRWFXOffsetExt)
// The feature's live tie is handed out again: one concept direction per offset while it is held.
KVRPYL_TIE_CREATOR(KVRIVXNConceptDirection, KVRWFXOffsetExt, TypeOfClass_Tie, true)

using Ext = KVRWFXOffsetExt;
using namespace KVRPylAttr;

namespace {
// A key is resolved against the access of the feature at hand. Resolve gives a plain pointer that
// is not adopted, unlike the result of FindKeyByName, which the caller has to release.
const Key kOffset = WFX_KEY(Offset, Offset);
const Key kLength = WFX_KEY(Offset, Length);
const Key kPrecision = WFX_KEY(Offset, Precision);
const Key kRefDir = WFX_KEY(Offset, RefDir);
const Key kOrientation = WFX_KEY(Offset, Orientation);
const Key kLocalRegularization = WFX_KEY(Offset, LocalRegularization);
const Key kTrickyFaces = WFX_KEY(Offset, TrickyFaces);
const Key kOffsetType = WFX_KEY(Offset, OffsetType);
const Key kSuppressMode = WFX_KEY(Offset, SuppressMode);
// What older features hold in place of OffsetType.
constexpr const char* kRoughOffset = "RoughOffset";
constexpr int kNoOffsetType = -1;
// The suppress mode's bit that the boolean view leaves out: a stored 2 reads as off.
constexpr int kViewIgnoredBit = 2;
} // namespace

HRESULT Ext::GetOffset(KVRISpecObject_var& oOffset) { return GetFeature(this, kOffset, oOffset); }
HRESULT Ext::GetLengthValue(double& oLength) { return GetValue(this, kLength, oLength); }
HRESULT Ext::GetLength(KVRIKpvParm_var& oLength) { return GetFeatureInFrame(this, kLength, oLength); }
HRESULT Ext::GetOrientation(KVRBoolean& oOrientation)
{
    return GetBoolean(this, kOrientation, oOrientation, Keeps());
}
HRESULT Ext::SetOffset(KVRISpecObject_var iOffset) { return SetFeature(this, kOffset, iOffset); }
HRESULT Ext::SetLength(KVRIKpvParm_var iLength) { return SetParameter(this, kLength, iLength); }
HRESULT Ext::SetLengthValue(double iLength)
{
    return StoreValue(this, kLength, iLength, StoredMagnitude::Length);
}
HRESULT Ext::SetOrientation(KVRBoolean iOrientation) { return SetBoolean(this, kOrientation, iOrientation); }

// The caller's list is added to, not emptied here first. Null entries are skipped, so a stored A,
// null, B arrives as A, B, and B's place in the list is no longer its place in the attribute.
HRESULT Ext::GetTrickyFaces(KVRListValKVRISpecObject_var& oFaces)
{
    ForEachByCount(this, kTrickyFaces, [&oFaces](const KVRISpecObject_var& face) {
        if (face) oFaces.Append(face);
    });
    return S_OK;
}
HRESULT Ext::AddTrickyFace(KVRISpecObject_var iFace) { return Append(this, kTrickyFaces, iFace); }
HRESULT Ext::RemoveTrickyFace(int iPosition) { return RemoveAt(this, kTrickyFaces, iPosition); }

// A mode that cannot be read leaves 0 and gives FALSE, still with S_OK. Modes 0 and 2 give FALSE;
// 1 and 3 give TRUE, since 3 without the ignored bit is still 1.
HRESULT Ext::GetSuppressModeFlag(KVRBoolean& oFlag)
{
    int mode = 0;
    GetSuppressMode(mode);
    oFlag = (mode & ~kViewIgnoredBit) != 0 ? TRUE : FALSE;
    return S_OK;
}
// Goes through SetSuppressMode so that the activity of the tricky faces follows the flag too.
HRESULT Ext::SetSuppressModeFlag(KVRBoolean iFlag) { return SetSuppressMode(iFlag ? 1 : 0); }

HRESULT Ext::SetOffsetType(int iType) { return SetInteger(this, kOffsetType, iType); }

HRESULT Ext::GetOffsetType(int& oType)
{
    int type = kNoOffsetType;
    // The result is not looked at: an unread attribute leaves -1 in place and a stored -1 looks
    // the same, so both lead on to the older boolean.
    GetInteger(this, kOffsetType, type, Keeps());
    if (type == kNoOffsetType) {
        if (const KVRISpecAttrAccess_var access = Access(this)) {
            const auto legacy = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kRoughOffset));
            // Only a valued boolean counts: TRUE gives 1 and FALSE gives 0. Without one the answer
            // stays -1, still with S_OK.
            if (legacy && access->IsValuated(legacy.get()))
                type = access->GetBoolean(legacy.get(), 0) ? 1 : 0;
        }
    }
    oType = type;
    return S_OK;
}

HRESULT Ext::GetPrecisionValue(double& oPrecision) { return GetValue(this, kPrecision, oPrecision); }
HRESULT Ext::GetPrecision(KVRIKpvParm_var& oPrecision)
{
    return GetFeatureInFrame(this, kPrecision, oPrecision);
}
HRESULT Ext::SetPrecision(KVRIKpvParm_var iPrecision) { return SetParameter(this, kPrecision, iPrecision); }
HRESULT Ext::SetPrecisionValue(double iPrecision)
{
    return StoreValue(this, kPrecision, iPrecision, StoredMagnitude::Length);
}

// S_OK exactly when a value was written or removed: asking for what is stored already fails.
HRESULT Ext::SetLocalRegularization(const int& iMode)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kLocalRegularization.Resolve(access.get());
    if (!key) return E_FAIL;
    const KVRBoolean wanted = iMode == 1 ? TRUE : FALSE;
    // Valuation is tested before the value, because a FALSE alone would not tell mode 2 from mode
    // 0. On an unset attribute mode 2 therefore writes FALSE, while mode 0 has nothing to remove.
    if (!access->IsValuated(key)) return iMode == 0 ? E_FAIL : access->SetBoolean(key, wanted, 0);
    if (iMode == 0) return access->UnsetValue(key);
    if (access->GetBoolean(key, 0) == wanted) return E_FAIL;
    return access->SetBoolean(key, wanted, 0);
}

HRESULT Ext::GetLocalRegularization(int& oMode)
{
    oMode = 0;
    KVRBoolean stored = FALSE;
    // Mode 0 comes with a failure code, because the read fails when nothing is stored; a failure
    // here can simply mean "not valued".
    const HRESULT hr = GetBoolean(this, kLocalRegularization, stored, EFailUnlessRead() | NullKeyFails());
    if (SUCCEEDED(hr)) oMode = stored ? 1 : 2;
    return hr;
}

HRESULT Ext::GetSuppressMode(int& oMode)
{
    return GetInteger(this, kSuppressMode, oMode, Keeps() | EFailUnlessRead());
}

// The faces' activity is set on every call, an unchanged mode included; a refused mode write takes
// it back.
HRESULT Ext::SetSuppressMode(const int& iMode)
{
    const Frame frame(this);
    Undo undo;
    if (frame.access) {
        // The activity has to be saved before it is switched, or a refused mode would have nothing
        // to go back to. Without access the faces are left alone and the mode write alone gives
        // the result.
        undo.SaveActivity(this, kTrickyFaces);
        // Mode 2 makes the faces inactive as well, although GetSuppressModeFlag shows it as off.
        frame.access->SetAttrActivity(kTrickyFaces.Resolve(frame.access.get()), iMode == 0 ? 1 : 0);
    }
    return undo.Kept(SetInteger(frame, kSuppressMode, iMode));
}

// --- the concept direction ---

HRESULT Ext::SetRefDir(const KVRIWFXDirection_var& iDirection)
{
    return SetFeature(this, kRefDir, Query<KVRISpecObject>(iDirection.get()));
}
HRESULT Ext::GetRefDir(KVRIWFXDirection_var& oDirection)
{
    return GetFeatureInFrame(this, kRefDir, oDirection);
}
