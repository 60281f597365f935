#pragma once
// What gives a positioned profile its two reference axis systems. The explicit sweep implements it
// (through a tie, with the sweep's extension); the stand-in answers it on the sweep's
// positioning-inputs sub-feature ("WFXSweepUnspecPosInputs") from axes the host planted.

#include "KVRMathAxis.h"
#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXDefaultPositioner_METHODS(M)                                                                  \
    M(HRESULT, GetFirstDefaultAxis, (KVRMathAxis& oAxis), (oAxis))                                           \
    M(HRESULT, GetSecondDefaultAxis, (KVRMathAxis& oAxis), (oAxis))
// clang-format on

KVR_INTERFACE_IID(KVRIWFXDefaultPositioner)
class KVR_PLATFORM_API KVRIWFXDefaultPositioner : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXDefaultPositioner)
public:
    KVRIWFXDefaultPositioner_METHODS(KVR_TABLE_PURE_)

        // The names the positioning's callers use for the two slots.
        HRESULT GetFirstAxis(KVRMathAxis& oAxis)
    {
        return GetFirstDefaultAxis(oAxis);
    }
    HRESULT GetSecondAxis(KVRMathAxis& oAxis) { return GetSecondDefaultAxis(oAxis); }
};
KVR_DECLARE_HANDLE(KVRIWFXDefaultPositioner)
KVR_DECLARE_TIE(KVRIWFXDefaultPositioner, KVRIWFXDefaultPositioner_METHODS)

namespace kvr {
// The reference axes the stand-in's positioner answers on `feature`; until planted, both calls fail.
KVR_PLATFORM_API void PlantDefaultAxes(const KVRBaseUnknown* feature, const KVRMathAxis& first,
                                       const KVRMathAxis& second);
// Makes the call for axis `which` (1 or 2) fail with E_FAIL, the axis left alone.
KVR_PLATFORM_API void SetDefaultAxisFails(const KVRBaseUnknown* feature, int which, bool on);
} // namespace kvr
