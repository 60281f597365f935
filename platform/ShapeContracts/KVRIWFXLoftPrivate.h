#pragma once
// The loft's restricted interface: trim codes at its first and last section, and the removal of
// section components that have lost their curve.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXLoftPrivate_METHODS(M)                                                                        \
    M(HRESULT, RemoveEmptySections, (), ())                                                                  \
    M(HRESULT, SetStartSectionTrim, (int iValue), (iValue))                                                  \
    M(HRESULT, SetEndSectionTrim, (int iValue), (iValue))                                                    \
    M(HRESULT, GetStartSectionTrim, (int& oValue), (oValue))                                                 \
    M(HRESULT, GetEndSectionTrim, (int& oValue), (oValue))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLoftPrivate, KVRBaseUnknown, KVRIWFXLoftPrivate_METHODS)
