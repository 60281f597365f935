#pragma once
// The restricted side of the multi-extract ("WFXMultiExtract"): the domain-merging ban and the
// result type, the latter read from its older boolean form while that is stored.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtractMultiPrivate_METHODS(M)                                                                \
    M(HRESULT, GetBanDomainMerging, (KVRBoolean& oBan), (oBan))                                              \
    M(HRESULT, SetBanDomainMerging, (const KVRBoolean& iBan), (iBan))                                        \
    M(HRESULT, GetResultType, (int& oType), (oType))                                                         \
    M(HRESULT, SetResultType, (const int& iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtractMultiPrivate, KVRBaseUnknown,
                                 KVRIWFXExtractMultiPrivate_METHODS)
