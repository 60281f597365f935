#pragma once
// Conversions between lists of mechanical features and lists of features.

#include "KVRITqaMechanicalFeature.h"
#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRWFXListConvertUtilities {
public:
    // Appends each entry to `out` as a feature, in order; a null entry, or one that is no feature,
    // stays a null entry, so positions keep their meaning.
    static HRESULT ConvertList_From_KVRITqaMechanicalFeature_To_KVRISpecObject(
        const KVRListValKVRITqaMechanicalFeature_var& in, KVRListValKVRISpecObject_var& out);
};
