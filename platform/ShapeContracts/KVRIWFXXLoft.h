#pragma once
// The extended loft ("WFXXLoft"): boolean operands, two offsets and a thickness mode, all reached
// by attribute name.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXXLoft_METHODS(M)                                                                              \
    M(HRESULT, SetBooleanOperand, (const KVRISpecObject_var& iOperand, const int& iPosition),                \
      (iOperand, iPosition))                                                                                 \
    M(HRESULT, GetBooleanOperands, (KVRListValKVRISpecObject_var& oOperands), (oOperands))                   \
    M(HRESULT, RemoveBooleanOperand, (const int& iPosition), (iPosition))                                    \
    M(HRESULT, SetThickMode, (const int& iMode), (iMode))                                                    \
    M(HRESULT, GetThickMode, (int& oMode), (oMode))                                                          \
    M(HRESULT, SetOffset1, (const KVRIKpvParm_var& iOffset), (iOffset))                                      \
    M(HRESULT, GetOffset1, (KVRIKpvParm_var& oOffset), (oOffset))                                            \
    M(HRESULT, SetOffset2, (const KVRIKpvParm_var& iOffset), (iOffset))                                      \
    M(HRESULT, GetOffset2, (KVRIKpvParm_var& oOffset), (oOffset))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXXLoft, KVRBaseUnknown, KVRIWFXXLoft_METHODS)
