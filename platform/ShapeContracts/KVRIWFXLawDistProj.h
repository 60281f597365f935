#pragma once
// A law by distance to a projection ("WFXLawDistProj"): a reference and a definition element, a
// scaling, two free unit names, a Parameter flag, an orientation stored as given, and a normal
// plane read and written as one array of three doubles (X, Y, Z).

#include "KVRIKpvParm.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXLawDistProj_METHODS(M)                                                                        \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference))                                  \
    M(HRESULT, GetDefinition, (KVRISpecObject_var& oDefinition), (oDefinition))                              \
    M(HRESULT, SetDefinition, (KVRISpecObject_var iDefinition), (iDefinition))                               \
    M(HRESULT, GetParameter, (unsigned char& oParameter), (oParameter))                                      \
    M(HRESULT, SetParameter, (unsigned char iParameter), (iParameter))                                       \
    M(HRESULT, SetLawScalingValue, (double iValue), (iValue))                                                \
    M(HRESULT, SetLawScaling, (const KVRIKpvParm_var& iScaling), (iScaling))                                 \
    M(HRESULT, GetLawScalingValue, (double& oValue), (oValue))                                               \
    M(HRESULT, GetLawScaling, (KVRIKpvParm_var& oScaling), (oScaling))                                       \
    M(HRESULT, HasMeasureUnit, (unsigned char& oHas), (oHas))                                                \
    M(HRESULT, SetAppliedUnit, (const KVRUnicodeString& iUnit), (iUnit))                                     \
    M(HRESULT, SetMeasureUnit, (const KVRUnicodeString& iUnit), (iUnit))                                     \
    M(HRESULT, GetAppliedUnit, (KVRUnicodeString& oUnit), (oUnit))                                           \
    M(HRESULT, GetMeasureUnit, (KVRUnicodeString& oUnit), (oUnit))                                           \
    M(HRESULT, GetNormalPlane, (double oPlane[3]), (oPlane))                                                 \
    M(HRESULT, SetNormalPlane, (const double iPlane[3]), (iPlane))                                           \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLawDistProj, KVRBaseUnknown, KVRIWFXLawDistProj_METHODS)
