#include "KVRWFXInternalTypeObjectOwnerExt.h"

#include "KVRWFXNames.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXInternalTypeObjectOwnerExt, KVRIWFXInternalTypeObjectOwner,
                        TypeOfClass_CodeExtension, KVRIWFXInternalTypeObjectOwner::MetaObject(), "WFXPoint",
                        "WFXLine", "WFXPlane", "WFXCircle", "WFXSweep", "WFXFillet", "WFXSphere")
KVRPYL_BOA_CREATOR(KVRIWFXInternalTypeObjectOwner, KVRWFXInternalTypeObjectOwnerExt)

// The caller's handle is left as it is unless the attribute holds a value; no exception frame is
// run, so a platform error raised by the query reaches the caller.
HRESULT KVRWFXInternalTypeObjectOwnerExt::GetInternalTypeObject(KVRISpecObject_var& ioTypeObject)
{
    const KVRISpecAttrAccess_var access(this);
    if (!access) return E_FAIL;
    const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(strWFXTypeObject));
    if (!key || !access->IsValuated(key.get())) return E_FAIL;
    ioTypeObject = KVRISpecObject_var::Adopt(access->GetSpecObject(key.get(), 0));
    return ioTypeObject ? S_OK : E_FAIL;
}
