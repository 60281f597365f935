#pragma once
// The symbolic group result: elements grouped by symbolic reference, and a default geometry that
// is accepted only from the group's own container, never the group or another group, and only
// when valid for the group's dimension and build mode (which the check may adapt on request).
// Every attribute is read and written by name.

#include "KVRIWFXSymbolicGroupResult.h"
#include "KVRPylExtension.h"

class KVREWFXSymbolicGroupResult : public KVRIWFXSymbolicGroupResult {
    KVRPYL_DECLARE_EXTENSION(KVREWFXSymbolicGroupResult)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSymbolicGroupResult_METHODS)

    // Whether `iCandidate` may serve as the default geometry; on acceptance `*oMaster` receives
    // the feature to store (a B-rep selection's master feature, else the candidate), AddRef'd.
    // A refusal gives E_FAIL and, when `oError` is given, a new internal error the caller owns.
    HRESULT CheckDefaultSpecCandidate(KVRBaseUnknown* iCandidate, unsigned iFlags, KVRISpecObject** oMaster,
                                      KVRError** oError);

private:
    KVRBaseUnknown_var Group() const { return KVRBaseUnknown_var(GetImpl(0)); }
    HRESULT AdaptToCandidate(const KVRISpecObject_var& master, KVRError** oError);
    HRESULT RevalidateDefaultSpec();
    HRESULT ClearByName(const KVRUnicodeString& name);
    HRESULT WriteDimensionAndMode(int dimension, int buildMode);
    HRESULT WriteAndRevalidate(const KVRUnicodeString& name, int value);

    const KVRUnicodeString refs_{"Refs"};
    const KVRUnicodeString buildMode_{"BuildMode"};
    const KVRUnicodeString resultDimension_{"ResultDimension"};
    const KVRUnicodeString filter_{"Filter"};
    const KVRUnicodeString mode_{"Mode"};
    const KVRUnicodeString defaultSpec_{"DefaultSpec"};
    const KVRUnicodeString globalFallback_{"GlobalFallback"};
    const KVRUnicodeString internalStatus_{"InternalStatus"};
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSymbolicGroupResult, KVREWFXSymbolicGroupResult)
