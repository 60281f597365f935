#pragma once
// Couplings of a multi-section surface: each coupling holds one point per section, in section
// order; a placeholder stands for a section without a chosen point. Positions are 1-based. Answered
// through a tie on the features that own couplings.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCoupling_METHODS(M)                                                                           \
    M(HRESULT, CreateCoupling, (int iPosition), (iPosition))                                                 \
    M(HRESULT, RemoveCoupling, (int iPosition), (iPosition))                                                 \
    M(HRESULT, GetCouplingCount, (int& oCount), (oCount))                                                    \
    M(HRESULT, GetSectionCount, (int iCoupling, int& oCount), (iCoupling, oCount))                           \
    M(HRESULT, SetCouplingPoint, (int iCoupling, int iPosition, KVRISpecObject_var iPoint),                  \
      (iCoupling, iPosition, iPoint))                                                                        \
    M(HRESULT, ReplaceCouplingPoint, (int iCoupling, int iPosition, KVRISpecObject_var iPoint),              \
      (iCoupling, iPosition, iPoint))                                                                        \
    M(HRESULT, RemoveCouplingPoint, (int iCoupling, int iPosition), (iCoupling, iPosition))                  \
    M(HRESULT, GetSectionCouplingPoints, (KVRISpecObject_var iSection, KVRListValKVRISpecObject_var& ioPoints), \
      (iSection, ioPoints))                                                                                  \
    M(HRESULT, GetCouplingPoints, (int iCoupling, KVRListValKVRISpecObject_var& ioPoints), (iCoupling, ioPoints)) \
    M(HRESULT, GetCouplingMode, (int& oMode), (oMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCoupling, KVRBaseUnknown, KVRIWFXCoupling_METHODS)
KVR_DECLARE_TIE(KVRIWFXCoupling, KVRIWFXCoupling_METHODS)
