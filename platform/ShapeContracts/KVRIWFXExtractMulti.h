/*
 * Describes the multi-extract interface as one macro table, from which the closing declaration
 * generates the interface. Each row gives M a return type, a name, a parenthesised parameter list
 * and the matching argument names; the parentheses keep inner commas from splitting the macro
 * arguments. The threshold accessors come from a helper table that pastes a name into six rows, so
 * CurvatureThreshold yields GetCurvatureThresholdValue, IsCurvatureThresholdActive and
 * ActivateCurvatureThreshold among others. Expanding it for three names gives 18 rows with
 * identical shapes. Callers address a constraint by its position, and GetConstraintCount gives the
 * number of constraints.
 */
#pragma once
// The multi-extract ("WFXMultiExtract"): one constraint per extracted element, each holding the
// element with its own kind of extraction, complementary mode, federation flag, support and three
// optional thresholds (curvature, distance, angular). Positions are 1-based positions in the list
// of constraints.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// The six accessors of one threshold of the constraint at a position.
// clang-format off
#define KVRIWFXExtractMulti_THRESHOLD(M, Name)                                                               \
    M(HRESULT, Get##Name##Value, (double& oValue, int iPosition), (oValue, iPosition))                       \
    M(HRESULT, Get##Name, (KVRIKpvParm_var& oThreshold, int iPosition), (oThreshold, iPosition))             \
    M(HRESULT, Set##Name##Value, (double iValue, int iPosition), (iValue, iPosition))                        \
    M(HRESULT, Set##Name, (KVRIKpvParm_var iThreshold, int iPosition), (iThreshold, iPosition))              \
    M(HRESULT, Is##Name##Active, (KVRBoolean& oActive, int iPosition), (oActive, iPosition))                 \
    M(HRESULT, Activate##Name, (KVRBoolean iOn, int iPosition), (iOn, iPosition))

// The position is the last argument except in GetSupport, where it comes first. GetElement,
// GetExtractType and GetComplementary return their result directly, so unlike the other getters
// they have no HRESULT to report a failure. The two AddMultiExtractConstraint overloads differ in
// argument count: with six arguments the fifth is the curvature threshold, with eight the fifth is
// distance, the sixth angular and the seventh curvature. Both take the federation as int, whereas
// SetFederation takes a KVRBoolean. A new row needs its argument names in the same order as its
// parameters, and a trailing backslash unless it is last.
#define KVRIWFXExtractMulti_METHODS(M)                                                                       \
    M(KVRISpecObject_var, GetElement, (int iPosition), (iPosition))                                          \
    M(HRESULT, SetElement, (KVRISpecObject_var iElement, int iPosition), (iElement, iPosition))              \
    M(int, GetExtractType, (int iPosition), (iPosition))                                                     \
    M(HRESULT, SetExtractType, (int iType, int iPosition), (iType, iPosition))                               \
    M(HRESULT, SetComplementary, (KVRBoolean iComplementary, int iPosition), (iComplementary, iPosition))    \
    M(KVRBoolean, GetComplementary, (int iPosition), (iPosition))                                            \
    M(HRESULT, GetFederation, (KVRBoolean& oFederation, int iPosition), (oFederation, iPosition))            \
    M(HRESULT, SetFederation, (KVRBoolean iFederation, int iPosition), (iFederation, iPosition))             \
    KVRIWFXExtractMulti_THRESHOLD(M, CurvatureThreshold)                                                     \
    M(HRESULT, GetElements, (KVRListValKVRISpecObject_var& oElements), (oElements))                          \
    M(HRESULT, GetConstraintCount, (int& oCount), (oCount))                                                  \
    M(HRESULT, AddMultiExtractConstraint,                                                                    \
      (KVRISpecObject_var iElement, int iType, KVRBoolean iComplementary, int iFederation,                   \
       KVRIKpvParm_var iCurvature, int iPosition),                                                           \
      (iElement, iType, iComplementary, iFederation, iCurvature, iPosition))                                 \
    M(HRESULT, AddMultiExtractConstraint,                                                                    \
      (KVRISpecObject_var iElement, int iType, KVRBoolean iComplementary, int iFederation,                   \
       KVRIKpvParm_var iDistance, KVRIKpvParm_var iAngular, KVRIKpvParm_var iCurvature, int iPosition),      \
      (iElement, iType, iComplementary, iFederation, iDistance, iAngular, iCurvature, iPosition))            \
    M(HRESULT, RemoveMultiExtractConstraint, (int iPosition), (iPosition))                                   \
    M(HRESULT, ReplaceElement, (KVRISpecObject_var iOldElement, KVRISpecObject_var iNewElement, int iPosition), \
      (iOldElement, iNewElement, iPosition))                                                                 \
    KVRIWFXExtractMulti_THRESHOLD(M, DistanceThreshold)                                                      \
    KVRIWFXExtractMulti_THRESHOLD(M, AngularThreshold)                                                       \
    M(HRESULT, GetSupport, (int iPosition, KVRISpecObject_var& oSupport), (iPosition, oSupport))             \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport, int iPosition), (iSupport, iPosition))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtractMulti, KVRBaseUnknown, KVRIWFXExtractMulti_METHODS)
