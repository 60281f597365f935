#pragma once
// The offset surface ("WFXOffset"): an element offset by a length with a precision, on a side, with
// faces whose activity follows a suppress mode, an offset type, a local regularization option shown
// as 0 (none), 1 (on) or 2 (off), and a reference direction served by KVRIVXNConceptDirection.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXOffset_METHODS(M)                                                                             \
    M(HRESULT, GetOffset, (KVRISpecObject_var& oOffset), (oOffset))                                          \
    M(HRESULT, GetLengthValue, (double& oLength), (oLength))                                                 \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength), (oLength))                                             \
    M(HRESULT, GetOrientation, (KVRBoolean& oOrientation), (oOrientation))                                   \
    M(HRESULT, SetOffset, (KVRISpecObject_var iOffset), (iOffset))                                           \
    M(HRESULT, SetLength, (KVRIKpvParm_var iLength), (iLength))                                              \
    M(HRESULT, SetLengthValue, (double iLength), (iLength))                                                  \
    M(HRESULT, SetOrientation, (KVRBoolean iOrientation), (iOrientation))                                    \
    M(HRESULT, GetTrickyFaces, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                             \
    M(HRESULT, AddTrickyFace, (KVRISpecObject_var iFace), (iFace))                                           \
    M(HRESULT, RemoveTrickyFace, (int iPosition), (iPosition))                                               \
    M(HRESULT, GetSuppressModeFlag, (KVRBoolean& oFlag), (oFlag))                                            \
    M(HRESULT, SetSuppressModeFlag, (KVRBoolean iFlag), (iFlag))                                             \
    M(HRESULT, SetOffsetType, (int iType), (iType))                                                          \
    M(HRESULT, GetOffsetType, (int& oType), (oType))                                                         \
    M(HRESULT, GetPrecisionValue, (double& oPrecision), (oPrecision))                                        \
    M(HRESULT, GetPrecision, (KVRIKpvParm_var& oPrecision), (oPrecision))                                    \
    M(HRESULT, SetPrecision, (KVRIKpvParm_var iPrecision), (iPrecision))                                     \
    M(HRESULT, SetPrecisionValue, (double iPrecision), (iPrecision))                                         \
    M(HRESULT, SetLocalRegularization, (const int& iMode), (iMode))                                          \
    M(HRESULT, GetLocalRegularization, (int& oMode), (oMode))                                                \
    M(HRESULT, GetSuppressMode, (int& oMode), (oMode))                                                       \
    M(HRESULT, SetSuppressMode, (const int& iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXOffset, KVRBaseUnknown, KVRIWFXOffset_METHODS)
