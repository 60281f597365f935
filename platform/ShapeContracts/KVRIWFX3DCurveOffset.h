#pragma once
// A 3D curve offset ("WFX3DCurveOffset"): a curve moved along a direction by a distance, its
// corners rounded with a radius and a tension. Its orientation is a plain flag.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFX3DCurveOffset_METHODS(M)                                                                      \
    M(HRESULT, GetCurve, (KVRISpecObject_var& oCurve), (oCurve))                                             \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, GetOffset, (KVRIKpvParm_var& oOffset), (oOffset))                                             \
    M(HRESULT, GetCornerRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                       \
    M(HRESULT, GetCornerTension, (KVRIKpvParm_var& oTension), (oTension))                                    \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, SetCurve, (KVRISpecObject_var iCurve), (iCurve))                                              \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, SetOffset, (KVRIKpvParm_var iOffset), (iOffset))                                              \
    M(HRESULT, SetCornerRadius, (KVRIKpvParm_var iRadius), (iRadius))                                        \
    M(HRESULT, SetCornerTension, (KVRIKpvParm_var iTension), (iTension))                                     \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFX3DCurveOffset, KVRBaseUnknown, KVRIWFX3DCurveOffset_METHODS)
