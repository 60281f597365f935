/*
 * Stateless helpers that keep a transformation's settings as attributes of the object behind
 * `ext`; the element is written straight to its attribute but read through the feature's
 * interface, so the implementation answering there decides what is returned.
 */
#include "KVRPylTransfoBodies.h"

#include "KVRIWFXTransfo.h"
#include "KVRPylAttr.h"

namespace KVRPylTransfo {

HRESULT GetCreationMode(const KVRBaseUnknown* ext, unsigned char& oMode)
{
    return KVRPylAttr::GetBoolean(ext, WFX_KEY(Transfo, CreationMode), oMode, KVRPylAttr::DefaultsTo(TRUE));
}

HRESULT GetCreationModeKind(const KVRBaseUnknown* ext, int& oKind)
{
    oKind = 0;
    const auto key = WFX_KEY(Transfo, CreationMode);
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(ext);
    // A missing attribute access gives the same answer as an unset value, S_OK with 0, so the
    // status alone does not tell them apart.
    if (!access || !access->IsValuated(key.Resolve(access.get()))) return S_OK;
    // Valued: read it again as a boolean.
    unsigned char mode = FALSE;
    KVRPylAttr::GetBoolean(ext, key, mode);
    oKind = mode ? 1 : 2;
    return S_OK;
}

HRESULT SetCreationMode(const KVRBaseUnknown* ext, unsigned char iMode)
{
    return KVRPylAttr::SetBoolean(ext, WFX_KEY(Transfo, CreationMode), iMode);
}

HRESULT ForwardGetElemToTransfo(const KVRBaseUnknown* ext, KVRISpecObject_var& oElement)
{
    oElement = nullptr;
    const KVRIWFXTransfo_var transfo(const_cast<KVRBaseUnknown*>(ext));
    if (!transfo) return E_FAIL;
    return transfo->GetElemToTransfo(oElement);
}

HRESULT SetElemToTransfo(const KVRBaseUnknown* ext, const KVRISpecObject_var& iElement)
{
    return KVRPylAttr::SetFeature(ext, WFX_KEY(Transfo, ToTransfor), iElement);
}

} // namespace KVRPylTransfo
