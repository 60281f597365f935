#pragma once
// An operation's side of a multi-selection, in mechanical-feature terms: the same five methods, in
// the same order, as KVRIWFXMultiSelAccess. Operations that do not offer that interface may offer
// this one; the multi-selection container falls back on it.

#include "KVRITqaMechanicalFeature.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXUseMultiSelAccess_METHODS(M)                                                                  \
    M(HRESULT, SetMultiSelInput, (const KVRITqaMechanicalFeature_var& iElement, int iIndex),                 \
      (iElement, iIndex))                                                                                    \
    M(HRESULT, GetMultiSelInput, (KVRITqaMechanicalFeature_var& oElement, int iIndex), (oElement, iIndex))   \
    M(HRESULT, GetInputs, (KVRListValKVRITqaMechanicalFeature_var& oInputs), (oInputs))                      \
    M(HRESULT, GetMultiSelParts,                                                                             \
      (KVRITqaMechanicalFeature_var& iContainer, KVRListValKVRITqaMechanicalFeature_var& oPart1,             \
       KVRListValKVRITqaMechanicalFeature_var& oPart2),                                                      \
      (iContainer, oPart1, oPart2))                                                                          \
    M(HRESULT, CheckMultiSelConsistency,                                                                     \
      (KVRITqaMechanicalFeature_var& iContainer, unsigned char& oConsistent), (iContainer, oConsistent))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXUseMultiSelAccess, KVRBaseUnknown, KVRIWFXUseMultiSelAccess_METHODS)
