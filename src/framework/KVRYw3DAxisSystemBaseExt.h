#pragma once
// The axis-system view of axis-system features: the axis comes from the feature's computed axis
// (KVRIYw3DAxisSystemBase); the view adds the current-axis-system flag and handedness. Every
// other slot is not implemented.

#include "KVRPylAxisSystem.h"
#include "KVRPylExtension.h"

class KVRYw3DAxisSystemBaseExt : public KVRPylAxisSystemSlots<KVRPylAxisSystem::NotImplemented> {
    KVRPYL_DECLARE_EXTENSION(KVRYw3DAxisSystemBaseExt)
public:
    HRESULT GetOrigin(KVRMathPoint& oOrigin) override;
    HRESULT GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond) override;
    HRESULT GetMathAxis(KVRMathAxis& oAxis) override;
    HRESULT IsCurrentAxisSystem(KVRBoolean& oCurrent) override;
    HRESULT IsDirectAxis(int& oCode) override;
    HRESULT SetCurrentAxisSystem(KVRBoolean iCurrent) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIYw3DAxisSystem, KVRYw3DAxisSystemBaseExt)
