#pragma once
// An integrated law ("WFXIntegratedLaw"): points with one parameter each, kept as two parallel
// lists (entry i of the parameters belongs to entry i of the points), an advanced law, two lengths,
// a pitch-law type, an interpolation mode, an inversion flag and a spine.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXIntegratedLaw_METHODS(M)                                                                      \
    M(HRESULT, GetPitchLawType, (int& oType), (oType))                                                       \
    M(HRESULT, SetPitchLawType, (int iType), (iType))                                                        \
    M(HRESULT, GetAdvancedLaw, (KVRIKpvLaw_var& oLaw), (oLaw))                                               \
    M(HRESULT, SetAdvancedLaw, (const KVRIKpvLaw_var& iLaw), (iLaw))                                         \
    M(HRESULT, GetInvertLaw, (unsigned char& oInvert), (oInvert))                                            \
    M(HRESULT, SetInvertLaw, (unsigned char iInvert), (iInvert))                                             \
    M(HRESULT, GetLength1, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, SetLength1, (const KVRIKpvParm_var& iLength), (iLength))                                      \
    M(HRESULT, GetLength2, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, SetLength2, (const KVRIKpvParm_var& iLength), (iLength))                                      \
    M(HRESULT, GetPointsAndParams,                                                                           \
      (KVRListValKVRISpecObject_var& oPoints, KVRListValKVRISpecObject_var& oParams), (oPoints, oParams))    \
    M(HRESULT, AddPointAndParam, (const KVRISpecObject_var& iPoint, const KVRIKpvParm_var& iParam),          \
      (iPoint, iParam))                                                                                      \
    M(HRESULT, RemovePointAndParam, (const KVRISpecObject_var& iPoint), (iPoint))                            \
    M(HRESULT, RemoveAllPointsAndParams, (), ())                                                             \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine))                                             \
    M(HRESULT, SetSpine, (const KVRISpecObject_var& iSpine), (iSpine))                                       \
    M(HRESULT, GetInterpoMode, (int& oMode), (oMode))                                                        \
    M(HRESULT, SetInterpoMode, (const int& iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXIntegratedLaw, KVRBaseUnknown, KVRIWFXIntegratedLaw_METHODS)
