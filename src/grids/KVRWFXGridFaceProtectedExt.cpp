// A grid face's writers and the getters of its step parameter, side and orientation mode.
#include "KVRWFXGridFaceProtectedExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridFaceProtectedExt, KVRIWFXGridFaceProtected, TypeOfClass_CodeExtension,
                        KVRIWFXGridFaceProtected::MetaObject(), "WFXGridFace")
KVRPYL_BOA_CREATOR(KVRIWFXGridFaceProtected, KVRWFXGridFaceProtectedExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridFaceProtectedExt;

namespace {

// Writes a feature input on change: `current` is what the face's getter read. The same object
// writes nothing; a non-null argument that is no feature, or a refused write, fails.
HRESULT WriteInputOnChange(const KVRBaseUnknown* ext, const Key& key, const KVRBaseUnknown* current,
                           const KVRBaseUnknown* argument)
{
    if (KVRIdentity(current) == KVRIdentity(argument)) return S_OK;
    const KVRISpecObject_var feature = Query<KVRISpecObject>(argument);
    if (argument && !feature) return E_FAIL;
    KVRISpecAttrKey* k = nullptr;
    {
        const KVRISpecAttrAccess_var access = Access(ext);
        if (!access) return E_FAIL;
        k = key.Resolve(access.get());
    }
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set || FAILED(set->SetSpecObject(k, feature, 0))) return E_FAIL;
    return S_OK;
}

// A refused write fails with the store's answer; one that passed, or none needed, is S_OK.
HRESULT Written(HRESULT hr) { return FAILED(hr) ? hr : S_OK; }

} // namespace

HRESULT Ext::SetReference(const KVRISpecObject_var& iReference)
{
    return SetFeature(this, kFaceReference, iReference);
}

HRESULT Ext::GetOffsetValue(KVRIKpvParm_var& oParameter)
{
    return ReadInputAs<KVRIKpvParm>(this, kFaceOffsetValue, oParameter);
}

HRESULT Ext::SetOffsetValue(const KVRIKpvParm_var& iParameter)
{
    KVRIKpvParm_var current;
    if (FAILED(GetOffsetValue(current))) return E_FAIL;
    return WriteInputOnChange(this, kFaceOffsetValue, current.get(), iParameter.get());
}

HRESULT Ext::GetPositiveOffset(KVRBoolean& oPositive)
{
    return ReadFlag(this, kFaceNegativeOffset, oPositive, true);
}

HRESULT Ext::SetPositiveOffset(KVRBoolean iPositive)
{
    KVRBoolean current = TRUE;
    if (FAILED(GetPositiveOffset(current))) return E_FAIL;
    if (current == iPositive) return S_OK;
    return Written(SetBoolean(this, kFaceNegativeOffset, iPositive == 0 ? TRUE : FALSE));
}

HRESULT Ext::SetDirection(const KVRIWFXDirection_var& iDirection)
{
    const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(Feature(this));
    KVRIWFXDirection_var current;
    if (!face || FAILED(face->GetDirection(current))) return E_FAIL;
    return WriteInputOnChange(this, kFaceDirection, current.get(), iDirection.get());
}

HRESULT Ext::SetInvDirSet(KVRBoolean iInvDirSet)
{
    const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(Feature(this));
    KVRBoolean current = TRUE;
    if (!face || FAILED(face->GetInvDirSet(current))) return E_FAIL;
    if (current == iInvDirSet) return S_OK;
    return Written(SetBoolean(this, kFaceInvDirSet, iInvDirSet));
}

HRESULT Ext::SetTopologicalOrientationMode(const int& iMode)
{
    int current = 0;
    GetTopologicalOrientationMode(current);
    if (current == iMode) return S_FALSE;
    return Written(SetInteger(this, kFaceOrientationMode, iMode));
}

HRESULT Ext::GetTopologicalOrientationMode(int& oMode)
{
    return ReadOrientationMode(this, kFaceOrientationMode, oMode);
}
