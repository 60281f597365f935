// A grid face's readers.
#include "KVRWFXGridFaceExt.h"

// Reads a grid face's attributes and derives its place in the grid from them, each answer computed
// from the feature at the moment of the call. The step parameter and the side come from the
// protected interface of the same feature, the subset is the face's parent, and the grid set is
// reached through that subset. A face outside a subset therefore has no grid set, and IsOffsetFace
// then fails.
KVRPYL_DEFINE_EXTENSION(KVRWFXGridFaceExt, KVRIWFXGridFace, TypeOfClass_CodeExtension,
                        KVRIWFXGridFace::MetaObject(), "WFXGridFace")
KVRPYL_BOA_CREATOR(KVRIWFXGridFace, KVRWFXGridFaceExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridFaceExt;

HRESULT Ext::GetReference(KVRISpecObject_var& oReference)
{
    return GetFeature(this, kFaceReference, oReference);
}

// The step parameter holds the distance and the side flag gives the sign: a stored 25.0 on the
// side that is not positive comes out as -25.0. Without a step parameter the answer is S_OK with
// 0.0.
HRESULT Ext::GetOffset(double& oOffset)
{
    oOffset = 0.0;
    const KVRIWFXGridFaceProtected_var face = Query<KVRIWFXGridFaceProtected>(Feature(this));
    if (!face) return E_FAIL;
    KVRIKpvParm_var step;
    if (FAILED(face->GetOffsetValue(step))) return E_FAIL;
    if (!step) return S_OK;
    const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(step.get());
    if (!stored) return E_FAIL;
    oOffset = stored->GetStoredValue();
    KVRBoolean positive = TRUE;
    if (FAILED(face->GetPositiveOffset(positive))) return E_FAIL;
    if (!positive) oOffset = -oOffset;
    return S_OK;
}

HRESULT Ext::GetOffsetFromOrigin(double& oOffset)
{
    oOffset = 0.0;
    const KVRISpecObject_var origin = OriginOf(this);
    if (!origin) return E_FAIL;
    return OffsetFromOrigin(Feature(this), origin.get(), oOffset);
}

HRESULT Ext::IsOffsetFace()
{
    KVRIWFXGridSet_var set;
    if (FAILED(GetGridSet(set)) || !set) return E_FAIL;
    const KVRIWFXGridFaceProtected_var face = Query<KVRIWFXGridFaceProtected>(Feature(this));
    KVRIKpvParm_var step;
    if (!face || FAILED(face->GetOffsetValue(step))) return E_FAIL;
    // The answer travels in the HRESULT: 1 for an offset face, 0 for the zero face. Both pass
    // SUCCEEDED, so callers compare with 0.
    if (step) return 1;
    KVRISpecObject_var origin, reference;
    if (FAILED(set->GetOrigin(origin)) || FAILED(GetReference(reference))) return E_FAIL;
    // Without a step, a face is the zero face only when it references the origin itself; one that
    // references another feature still counts as an offset face.
    return KVRIdentity(origin.get()) == KVRIdentity(reference.get()) ? 0 : 1;
}

HRESULT Ext::GetDirection(KVRIWFXDirection_var& oDirection)
{
    return ReadInputAs<KVRIWFXDirection>(this, kFaceDirection, oDirection);
}

HRESULT Ext::GetInvDirSet(KVRBoolean& oInvDirSet) { return ReadFlag(this, kFaceInvDirSet, oInvDirSet); }

HRESULT Ext::GetGridSubset(KVRIWFXGridSubset_var& oSubset)
{
    oSubset = ParentAs<KVRIWFXGridSubset>(Feature(this));
    return oSubset ? S_OK : E_FAIL;
}

HRESULT Ext::GetGridSet(KVRIWFXGridSet_var& oGridSet)
{
    oGridSet = nullptr;
    KVRIWFXGridSubset_var subset;
    if (FAILED(GetGridSubset(subset))) return E_FAIL;
    return SUCCEEDED(subset->GetGridSet(oGridSet)) ? S_OK : E_FAIL;
}
