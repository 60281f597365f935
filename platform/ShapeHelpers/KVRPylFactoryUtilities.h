#pragma once
// Reaching the feature factories of the container that holds a feature, and the catalog order of
// a feature's attributes.

#include "KVRIWFXFactory.h"

class KVR_PLATFORM_API KVRPylFactoryUtilities {
public:
    // The factory of the container holding `feature` (a feature, one of its extensions, or the
    // container itself); null when there is none.
    static KVRIWFXPrivateFactory_var GetCurrentWFXPrivateFactory(const KVRBaseUnknown_var& feature);
    // S_OK with the factory in `out`, else E_FAIL with `out` null.
    static HRESULT GetCurrentWFXPrivateFactory(const KVRBaseUnknown_var& feature,
                                               KVRIWFXPrivateFactory_var& out);
    static KVRIWFXFactory_var GetCurrentWFXFactory(const KVRBaseUnknown_var& feature);
    static HRESULT GetCurrentWFXFactory(const KVRBaseUnknown_var& feature, KVRIWFXFactory_var& out);
    // The name of the j-th attribute the catalog declares for the feature's late type (1-based, in
    // catalog order, an ancestor's attributes first); empty when there is no such attribute.
    static KVRUnicodeString GetIemeAttributeName(const KVRBaseUnknown_var& feature, int j);
    // A new start-up instance of the late type `lateType` in `container`, ownerless until an
    // aggregating attribute takes it; null for an undeclared late type, a null or foreign
    // container, or while its creator "InstanciateWFXStartUp" is switched to make none. Journaled.
    static KVRISpecObject_var InstanciateWFXStartUp(const char* lateType,
                                                    const KVRBaseUnknown_var& container);
};

KVR_PLATFORM_API KVRIWFXFactory_var KVRWFXGetCurrentFactory(const KVRBaseUnknown_var& feature);
