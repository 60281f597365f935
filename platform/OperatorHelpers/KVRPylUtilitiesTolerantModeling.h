#pragma once
// Tolerant modelling services: the tolerance with which geometry is currently laid down, and its
// record on a feature.

#include "KVRGeoFactory.h"
#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRPylUtilitiesTolerantModeling {
public:
    // The factory's current lay-down tolerance; 0.001 for a null factory.
    static double GetCurrentLayDownTolerance(const KVRGeoFactory_var& factory);
    // The lay-down tolerance `feature` stores (its valued "NewTMLayDownTolerance") into
    // `ioTolerance`, S_OK; E_FAIL, `ioTolerance` untouched, for a null feature, one without
    // attribute access or without a stored tolerance.
    static HRESULT GetStoredLayDownTolerance(const KVRBaseUnknown_var& feature, double& ioTolerance);
    // Records on `feature` the lay-down tolerance in force: journaled as
    // "KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance" with the feature's name
    // ("null" for none, which is tolerated), the subject being the feature. Answers the result the
    // host set (S_OK unless set).
    static HRESULT StoreTolerantLayDownTolerance(const KVRBaseUnknown_var& feature);
};

namespace kvr {
// What StoreTolerantLayDownTolerance answers from now on (S_OK after ResetFaults).
KVR_PLATFORM_API void SetTolerantLayDownStoreResult(HRESULT result);
} // namespace kvr
