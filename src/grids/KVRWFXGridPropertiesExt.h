#pragma once
#include "KVRIWFXGrid.h"
#include "KVRPylExtension.h"

// The grid's properties flag, held by the extension object alone: 1 on every new object, never
// stored in the feature. Reached only through the tie of KVRIWFXGridProperties.
class KVRWFXGridPropertiesExt : public KVRBaseUnknown {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridPropertiesExt)
public:
    KVR_DECLARE_METHODS(KVRIWFXGridProperties_METHODS)

private:
    unsigned char propertiesFlag_ = 1;
};

KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXGridProperties, KVRWFXGridPropertiesExt)
