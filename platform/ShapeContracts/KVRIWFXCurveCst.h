#pragma once
// A curve constraint point ("WFXCurvePt"): where a curve passes, optionally with a tangent (its
// direction, an inversion flag and a norm) and a curvature (a direction and a radius value).

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCurveCst_METHODS(M)                                                                           \
    M(HRESULT, GetPt, (KVRISpecObject_var& oPoint), (oPoint))                                                \
    M(HRESULT, SetPt, (KVRISpecObject_var iPoint), (iPoint))                                                 \
    M(HRESULT, GetTgtDir, (KVRIWFXDirection_var& oDirection), (oDirection))                                  \
    M(HRESULT, SetTgtDir, (KVRIWFXDirection_var iDirection), (iDirection))                                   \
    M(HRESULT, GetTangentComponents, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                     \
    M(HRESULT, GetTgtNorme, (KVRIKpvParm_var& oNorm), (oNorm))                                               \
    M(HRESULT, SetTgtNorme, (KVRIKpvParm_var iNorm), (iNorm))                                                \
    M(HRESULT, GetInvertDirection, (int& oInvert), (oInvert))                                                \
    M(HRESULT, SetInvertDirection, (int iInvert), (iInvert))                                                 \
    M(HRESULT, InvertDirection, (), ())                                                                      \
    M(HRESULT, GetRadiusDir, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetRadiusDir, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetRadiusVal, (KVRIKpvParm_var& oRadius), (oRadius))                                          \
    M(HRESULT, SetRadiusVal, (KVRIKpvParm_var iRadius), (iRadius))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCurveCst, KVRBaseUnknown, KVRIWFXCurveCst_METHODS)
