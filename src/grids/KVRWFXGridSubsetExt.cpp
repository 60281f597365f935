// A grid subset's readers.
#include "KVRWFXGridSubsetExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridSubsetExt, KVRIWFXGridSubset, TypeOfClass_CodeExtension,
                        KVRIWFXGridSubset::MetaObject(), "WFXGridSubset")
KVRPYL_BOA_CREATOR(KVRIWFXGridSubset, KVRWFXGridSubsetExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSubsetExt;

HRESULT Ext::GetFaceName(KVRUnicodeString& oName)
{
    oName = KVRUnicodeString();
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kSubsetFaceName.Resolve(access.get()) : nullptr;
    if (!k) return E_FAIL;
    if (access->IsValuated(k)) oName = access->GetString(k, 0);
    return S_OK;
}

namespace {

// Visits each face of the subset with its offset from the origin, in "Faces" order: one walk for
// the whole list, each face's offset computed once (a face's chain runs through the faces nearer to
// the origin, so the faces walked before tell the later ones theirs). E_FAIL when the subset has no
// grid set with an origin, or a face is no grid face or its offset cannot be read.
template <class Visit>
HRESULT ForEachFaceOffset(KVRIWFXGridSubset* subset, const KVRListValKVRISpecObject_var& faces, Visit visit)
{
    if (faces.Size() == 0) return S_OK;
    KVRIWFXGridSet_var set;
    KVRISpecObject_var origin;
    if (FAILED(subset->GetGridSet(set)) || FAILED(set->GetOrigin(origin)) || !origin) return E_FAIL;
    OffsetMemo memo;
    for (int i = 1; i <= faces.Size(); ++i) {
        double offset = 0.0;
        if (!Query<KVRIWFXGridFace>(faces[i].get()) ||
            FAILED(OffsetFromOrigin(faces[i].get(), origin.get(), offset, &memo)) ||
            FAILED(visit(faces[i], offset)))
            return E_FAIL;
    }
    return S_OK;
}

} // namespace

HRESULT Ext::GetFacesBySide(KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,
                            KVRListValKVRISpecObject_var& oPositives, KVRRawColldouble& oNegativeOffsets,
                            KVRRawColldouble& oPositiveOffsets)
{
    oNegatives.RemoveAll();
    oZero = nullptr;
    oPositives.RemoveAll();
    oNegativeOffsets.RemoveAll();
    oPositiveOffsets.RemoveAll();
    KVRListValKVRISpecObject_var faces;
    if (FAILED(GetFaces(faces))) return E_FAIL;
    return ForEachFaceOffset(this, faces, [&](const KVRISpecObject_var& face, double offset) {
        if (offset < 0.0) {
            oNegatives.Append(face);
            oNegativeOffsets.Append(offset);
        } else if (offset > 0.0) {
            oPositives.Append(face);
            oPositiveOffsets.Append(offset);
        } else {
            if (oZero) return E_FAIL;
            oZero = Query<KVRIWFXGridFace>(face.get());
        }
        return S_OK;
    });
}

HRESULT Ext::GetFacesWithOffsets(KVRListValKVRISpecObject_var& oFaces, KVRRawColldouble& oOffsets)
{
    oFaces.RemoveAll();
    oOffsets.RemoveAll();
    if (FAILED(GetFaces(oFaces))) return E_FAIL;
    return ForEachFaceOffset(this, oFaces, [&](const KVRISpecObject_var&, double offset) {
        oOffsets.Append(offset);
        return S_OK;
    });
}

HRESULT Ext::GetFaces(KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    GetList(this, kSubsetFaces, oFaces);
    return S_OK;
}

HRESULT Ext::CountFacesBySide(int& oNegatives, KVRBoolean& oZero, int& oPositives)
{
    oNegatives = 0;
    oZero = FALSE;
    oPositives = 0;
    KVRListValKVRISpecObject_var negatives, positives;
    KVRIWFXGridFace_var zero;
    KVRRawColldouble negativeOffsets, positiveOffsets;
    if (FAILED(GetFacesBySide(negatives, zero, positives, negativeOffsets, positiveOffsets))) return E_FAIL;
    oNegatives = negatives.Size();
    oZero = zero ? TRUE : FALSE;
    oPositives = positives.Size();
    return S_OK;
}

HRESULT Ext::GetFaceCount(int& oCount)
{
    oCount = 0;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kSubsetFaces.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = k ? AttrSet(this) : nullptr;
    if (!set) return E_FAIL;
    oCount = set->GetValueCount(k);
    return S_OK;
}

HRESULT Ext::GetGridSet(KVRIWFXGridSet_var& oGridSet)
{
    oGridSet = ParentAs<KVRIWFXGridSet>(Feature(this));
    return oGridSet ? S_OK : E_FAIL;
}
