/*
 * Converts a list by building a feature handle from each entry; `out` is appended to, not cleared
 * first.
 */
#include "KVRWFXListConvertUtilities.h"

HRESULT KVRWFXListConvertUtilities::ConvertList_From_KVRITqaMechanicalFeature_To_KVRISpecObject(
    const KVRListValKVRITqaMechanicalFeature_var& in, KVRListValKVRISpecObject_var& out)
{
    for (const KVRITqaMechanicalFeature_var& entry : in)
        out.Append(KVRISpecObject_var(entry));
    return S_OK;
}
