#pragma once
// An intersection ("WFXIntersect") of two elements: its inputs, the solution point and the
// solid, extrapolation, intersect and extension options.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXIntersect_METHODS(M)                                                                          \
    M(HRESULT, GetToIntersect1, (KVRISpecObject_var& oElement), (oElement))                                  \
    M(HRESULT, GetToIntersect2, (KVRISpecObject_var& oElement), (oElement))                                  \
    M(HRESULT, SetToIntersect1, (KVRISpecObject_var iElement), (iElement))                                   \
    M(HRESULT, SetToIntersect2, (KVRISpecObject_var iElement), (iElement))                                   \
    M(HRESULT, SetSolutionPoint, (int iPoint), (iPoint))                                                     \
    M(HRESULT, GetSolutionPoint, (int& oPoint), (oPoint))                                                    \
    M(HRESULT, GetIntersectSolid, (unsigned char& oSolid), (oSolid))                                         \
    M(HRESULT, SetIntersectSolid, (unsigned char iSolid), (iSolid))                                          \
    M(HRESULT, GetIntExtrapolateMode, (unsigned char& oMode), (oMode))                                       \
    M(HRESULT, SetIntExtrapolateMode, (unsigned char iMode), (iMode))                                        \
    M(HRESULT, GetIntExtrapolateIntersectionOnMode, (int& oMode), (oMode))                                   \
    M(HRESULT, SetIntExtrapolateIntersectionOnMode, (int iMode), (iMode))                                    \
    M(HRESULT, GetIntIntersectMode, (unsigned char& oMode), (oMode))                                         \
    M(HRESULT, SetIntIntersectMode, (unsigned char iMode), (iMode))                                          \
    M(HRESULT, GetIsWarning, (unsigned char& oWarning), (oWarning))                                          \
    M(HRESULT, GetIntExtendMode, (int& oMode), (oMode))                                                      \
    M(HRESULT, SetIntExtendMode, (int iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXIntersect, KVRBaseUnknown, KVRIWFXIntersect_METHODS)
