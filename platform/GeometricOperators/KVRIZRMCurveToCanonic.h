#pragma once
// The curve-to-canonic operator: recognises a curve that is a line in disguise. A line comes out
// as itself; a curve known to be straight comes out as a new line of the factory, through its
// points at the two parameters given; any other curve gives no output.

#include "KVRCurve.h"
#include "KVRGeoFactory.h"
#include "KVRSoftwareConfiguration.h"

KVR_INTERFACE_IID(KVRIZRMCurveToCanonic)
class KVR_PLATFORM_API KVRIZRMCurveToCanonic : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIZRMCurveToCanonic)
public:
    // Always S_OK: finding no canonic form is an answer, read as a null output.
    virtual HRESULT Compute() = 0;
    // Null before Compute and when the curve has no canonic form.
    virtual KVRCurve_var GetOutputCurve() const = 0;
};
KVR_DECLARE_HANDLE(KVRIZRMCurveToCanonic)

// Null for a null curve and under the "canonic operator makes nothing" switch. A new line belongs
// to `factory`, else to the curve's factory; it runs from its point at `start` (parameter 0) along
// the unit direction to its point at `end` (parameter = the distance). A straight curve whose two
// points coincide has no line. The configuration and the two ints change nothing.
KVR_PLATFORM_API KVRIZRMCurveToCanonic_var KVRZRMCreateCurveToCanonic(KVRGeoFactory* factory,
                                                                      KVRSoftwareConfiguration* config,
                                                                      const KVRCurve_var& curve, double start,
                                                                      double end, int, int);

namespace kvr {
// Fault switch: KVRZRMCreateCurveToCanonic makes nothing.
KVR_PLATFORM_API void SetCanonicMakesNothing(bool on);
} // namespace kvr
