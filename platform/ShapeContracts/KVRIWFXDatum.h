#pragma once
// Facets of features an operation makes for its own use: a datum copy that takes the feature's
// place (KVRIWFXDatum), and the insertion into the part's procedural view (KVRIWFXProceduralView).
// Features answer them only when the host attached them.

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRIWFXDatum)
KVR_INTERFACE_IID(KVRIWFXProceduralView)

class KVR_PLATFORM_API KVRIWFXDatum : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXDatum)
public:
    // Appends the datum copy of the feature to `ioList` (or nothing when none can be made).
    virtual HRESULT MakeDatum(KVRListValKVRISpecObject_var& ioList, int iMode) = 0;
    // Puts the copies of `iList` where the feature stood.
    virtual HRESULT PlaceDatum(const KVRListValKVRISpecObject_var& iList) = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXDatum)

class KVR_PLATFORM_API KVRIWFXProceduralView : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXProceduralView)
public:
    // Inserts the feature under `iParent` (null: where the part's current position is), before
    // `iBefore` (null: last); `iMode` is recorded.
    virtual HRESULT AddToProceduralView(const KVRISpecObject_var& iParent, int iMode,
                                        const KVRISpecObject_var& iBefore) = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXProceduralView)
