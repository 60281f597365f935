#include "KVRWFXExtractSolideUpToElementExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXExtractSolideUpToElementExt, KVRIWFXExtractSolideUpToElement,
                        TypeOfClass_CodeExtension, KVRIWFXExtractSolideUpToElement::MetaObject(),
                        "WFXExtract")
KVRPYL_BOA_CREATOR(KVRIWFXExtractSolideUpToElement, KVRWFXExtractSolideUpToElementExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtractSolideUpToElementExt;

namespace {
const Key kUpToElements = WFX_KEY(Extract, UpToElements);
const Key kUpToMode = WFX_KEY(Extract, UpToMode);
} // namespace

// Appended one by one after what the caller's list holds, null entries skipped; S_OK in every case.
HRESULT Ext::GetUpToElements(KVRListValKVRISpecObject_var& o)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    KVRISpecAttrKey* k = kUpToElements.Resolve(access.get());
    if (!access->IsValuated(k)) return S_OK;
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i)
        if (const KVRISpecObject_var element = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i)))
            o.Append(element);
    return S_OK;
}

HRESULT Ext::AddUpToElement(KVRISpecObject_var i) { return Append(this, kUpToElements, i); }

// Position 0 empties the list; any other goes to the store as it comes, whose refusal is the answer.
HRESULT Ext::RemoveUpToElement(int i)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access || !kUpToElements.Resolve(access.get())) return E_FAIL;
    return i == 0 ? RemoveAll(this, kUpToElements) : RemoveAt(this, kUpToElements, i);
}

HRESULT Ext::GetUpToMode(KVRBoolean& o) { return GetBoolean(this, kUpToMode, o); }
HRESULT Ext::SetUpToMode(KVRBoolean i) { return SetBoolean(this, kUpToMode, i); }
