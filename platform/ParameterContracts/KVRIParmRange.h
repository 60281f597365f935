#pragma once
// Ranges of knowledge parameters: bounds and a step that a parameter's editors keep to, made by a
// parameter factory and applied to a parameter (KVRIKpvParm::ApplyRange).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIParmRange)
KVR_INTERFACE_IID(KVRIKpvParmFactory)

class KVR_PLATFORM_API KVRIParmRange : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIParmRange)
public:
    // The bounds in the parameter's stored units; each kind says how its bound holds (recorded).
    virtual HRESULT SetBounds(double iLow, int iLowKind, double iHigh, int iHighKind) = 0;
    virtual HRESULT SetIncrement(double iStep) = 0;
};
KVR_DECLARE_HANDLE(KVRIParmRange)

class KVR_PLATFORM_API KVRIKpvParmFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIKpvParmFactory)
public:
    // A new range without bounds or step; null when the factory makes none.
    virtual KVRIParmRange_var CreateRange() = 0;
};
KVR_DECLARE_HANDLE(KVRIKpvParmFactory)

namespace kvr {

// What a range records, for tests.
struct RangeRecord {
    bool bounded = false;
    double low = 0.0, high = 0.0;
    int lowKind = 0, highKind = 0;
    bool stepped = false;
    double step = 0.0;
};

// A new range object (what a parameter factory hands out).
KVR_PLATFORM_API KVRIParmRange_var MakeParmRange();
// The record of a range made by MakeParmRange, else null.
KVR_PLATFORM_API const RangeRecord* RangeRecordOf(const KVRBaseUnknown* range);

} // namespace kvr
