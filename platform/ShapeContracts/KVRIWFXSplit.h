#pragma once
// The split ("WFXSplit"): an element cut by an ordered list of cutting elements, each with an
// orientation (+1 or -1) saying which side remains; a support, sub-elements to keep and remove,
// the extrapolation kind and options; an other-side split and one intersection feature per cutting
// element kept in step. Positions are 1-based; where a method stores at a position, 0 appends.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSplit_METHODS(M)                                                                              \
    M(HRESULT, GetElemToCut, (KVRISpecObject_var& oElement), (oElement))                                     \
    M(HRESULT, SetElemToCut, (const KVRISpecObject_var& iElement), (iElement))                               \
    M(HRESULT, GetCuttingElem, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))         \
    M(HRESULT, GetCuttingElem, (KVRISpecObject_var& oElement), (oElement))                                   \
    M(HRESULT, SetCuttingElem, (const KVRISpecObject_var& iElement, int iPosition), (iElement, iPosition))   \
    M(HRESULT, SetCuttingElem, (const KVRISpecObject_var& iElement), (iElement))                             \
    M(HRESULT, GetNbCuttingElem, (int& oCount), (oCount))                                                    \
    M(HRESULT, AddCuttingElem, (const KVRISpecObject_var& iElement, int iOrientation),                       \
      (iElement, iOrientation))                                                                              \
    M(HRESULT, RemoveCuttingElem, (int iPosition), (iPosition))                                              \
    M(HRESULT, RemoveCuttingElem, (const KVRISpecObject_var& iElement), (iElement))                          \
    M(HRESULT, GetOrientation, (int& oOrientation, int iPosition), (oOrientation, iPosition))                \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetOrientation, (int iOrientation, int iPosition), (iOrientation, iPosition))                 \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, InvertOrientation, (int iPosition), (iPosition))                                              \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (const KVRISpecObject_var& iSupport), (iSupport))                                 \
    M(HRESULT, SetIntersectionsComputation, (KVRBoolean iOn), (iOn))                                         \
    M(HRESULT, GetIntersectionsComputation, (KVRBoolean& oOn), (oOn))                                        \
    M(HRESULT, GetIntersection, (KVRISpecObject_var& oIntersection, int iPosition),                          \
      (oIntersection, iPosition))                                                                            \
    M(HRESULT, SetBothSides, (KVRBoolean iOn), (iOn))                                                        \
    M(HRESULT, GetBothSides, (KVRBoolean& oOn), (oOn))                                                       \
    M(HRESULT, GetOtherSide, (KVRISpecObject_var& oOtherSide), (oOtherSide))                                 \
    M(HRESULT, AddSubElementToRemove, (const KVRISpecObject_var& iElement), (iElement))                      \
    M(HRESULT, RemoveSubElementToRemove, (int iPosition), (iPosition))                                       \
    M(HRESULT, AddSubElementToKeep, (const KVRISpecObject_var& iElement), (iElement))                        \
    M(HRESULT, RemoveSubElementToKeep, (int iPosition), (iPosition))                                         \
    M(HRESULT, GetNbSubElementsToRemove, (int& oCount), (oCount))                                            \
    M(HRESULT, GetNbSubElementsToKeep, (int& oCount), (oCount))                                              \
    M(HRESULT, GetSubElementToRemove, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))  \
    M(HRESULT, GetSubElementToKeep, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))    \
    M(HRESULT, SetExtrapolateMode, (KVRBoolean iMode), (iMode))                                              \
    M(HRESULT, GetExtrapolateMode, (KVRBoolean& oMode), (oMode))                                             \
    M(HRESULT, SetExtrapolateType, (const int& iType), (iType))                                              \
    M(HRESULT, GetExtrapolateType, (int& oType), (oType))                                                    \
    M(HRESULT, SetResultType, (KVRBoolean iSolid), (iSolid))                                                 \
    M(HRESULT, GetResultType, (KVRBoolean& oSolid), (oSolid))                                                \
    M(HRESULT, SetIgnoreNoIntersecting, (KVRBoolean iIgnore), (iIgnore))                                     \
    M(HRESULT, GetIgnoreNoIntersecting, (KVRBoolean& oIgnore), (oIgnore))                                    \
    M(HRESULT, SetKeepHalfSpace, (KVRBoolean iKeep), (iKeep))                                                \
    M(HRESULT, GetKeepHalfSpace, (KVRBoolean& oKeep), (oKeep))                                               \
    M(HRESULT, SetIntersection, (const KVRISpecObject_var& iIntersection, int iPosition),                    \
      (iIntersection, iPosition))                                                                            \
    M(HRESULT, SetOtherSide, (const KVRISpecObject_var& iOtherSide), (iOtherSide))                           \
    M(HRESULT, SetSubElementToRemove, (const KVRISpecObject_var& iElement, int iPosition),                   \
      (iElement, iPosition))                                                                                 \
    M(HRESULT, SetSubElementToKeep, (const KVRISpecObject_var& iElement, int iPosition),                     \
      (iElement, iPosition))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSplit, KVRBaseUnknown, KVRIWFXSplit_METHODS)
