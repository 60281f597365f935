/*
 * Reads a feature's applicative level by converting its handle to the configuration interface,
 * with 0 when that gives null.
 */
#include "KVRIWFXApplicativeConfiguration.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXApplicativeConfiguration, KVRBaseUnknown)

int KVRWFXApplicativeLevel(const KVRBaseUnknown_var& feature)
{
    const KVRIWFXApplicativeConfiguration_var configuration(feature);
    return configuration ? configuration->GetApplicativeLevel() : 0;
}
