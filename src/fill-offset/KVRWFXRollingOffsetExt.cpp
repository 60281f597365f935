/*
 * Serves the elements, the support and the length of a rolling offset from three attributes,
 * mostly by single calls into the KVRPylAttr helpers. The length as a number takes a longer way:
 * StoredLength gets the parameter through GetLength and asks it for its stored-unit view, on which
 * both value methods then work. ToggleOffset goes to the attribute set itself, because it needs
 * the position of an element.
 */
#include "KVRWFXRollingOffsetExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXRollingOffsetExt, KVRIWFXRollingOffset, TypeOfClass_CodeExtension,
                        KVRIWFXRollingOffset::MetaObject(), "WFXRollingOffset")
KVRPYL_BOA_CREATOR(KVRIWFXRollingOffset, KVRWFXRollingOffsetExt)

using Ext = KVRWFXRollingOffsetExt;
using namespace KVRPylAttr;

namespace {
const Key kOffset = WFX_KEY(RollingOffset, Offset);
const Key kSupport = WFX_KEY(RollingOffset, Support);
const Key kLength = WFX_KEY(RollingOffset, Length);
} // namespace

HRESULT Ext::GetOffsets(KVRListValKVRISpecObject_var& oElements)
{
    // The helper's result is dropped and the size decides, so a list read without error but empty
    // is still E_FAIL.
    GetList(this, kOffset, oElements);
    return oElements.Size() > 0 ? S_OK : E_FAIL;
}
HRESULT Ext::GetSupport(KVRISpecObject_var& oSupport)
{
    return GetFeature(this, kSupport, oSupport, EFailUnlessRead());
}
HRESULT Ext::GetLength(KVRIKpvParm_var& oLength)
{
    return GetFeatureInFrame(this, kLength, oLength, EFailUnlessRead());
}

HRESULT Ext::StoredLength(KVRIParmAsStored_var& oStored)
{
    oStored = nullptr;
    KVRIKpvParm_var length;
    if (const HRESULT hr = GetLength(length); FAILED(hr)) return hr;
    oStored = Query<KVRIParmAsStored>(length.get());
    return oStored ? S_OK : E_FAIL;
}

HRESULT Ext::GetLengthValue(double& oLength)
{
    // Set first, so that a caller who ignores the result finds 0 and not an old value.
    oLength = 0.0;
    KVRIParmAsStored_var stored;
    if (const HRESULT hr = StoredLength(stored); FAILED(hr)) return hr;
    oLength = stored->GetStoredValue();
    return S_OK;
}

HRESULT Ext::SetLengthValue(double iLength)
{
    // Needs a parameter that is already attached: on a feature without one SetLength has to come
    // first.
    KVRIParmAsStored_var stored;
    if (const HRESULT hr = StoredLength(stored); FAILED(hr)) return hr;
    return stored->SetStoredValue(iLength);
}

// An element listed is taken out at its stored position, any other one appended.
HRESULT Ext::ToggleOffset(const KVRISpecObject_var& iElement)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kOffset.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!set) return E_FAIL;
    // Positions count from 1, so 0 or less means not listed. Toggling B in A, B, C finds 2 and
    // leaves A, C; toggling it again gives A, C, B, so the old order does not come back.
    const int position = set->LocateValue(key, iElement);
    return position > 0 ? set->RemoveValueAt(key, position) : set->SetSpecObject(key, iElement, 0);
}

HRESULT Ext::AddOffset(const KVRISpecObject_var& iElement) { return Append(this, kOffset, iElement); }
HRESULT Ext::RemoveOffset(int iPosition) { return RemoveAt(this, kOffset, iPosition); }
HRESULT Ext::SetOffsets(const KVRListValKVRISpecObject_var& iElements)
{
    return SetList(this, kOffset, iElements);
}
HRESULT Ext::SetSupport(KVRISpecObject_var iSupport) { return SetFeature(this, kSupport, iSupport); }
HRESULT Ext::SetLength(KVRIKpvParm_var iLength) { return SetParameter(this, kLength, iLength); }
