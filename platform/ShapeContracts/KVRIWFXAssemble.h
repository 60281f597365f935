#pragma once
// A join ("WFXAssemble"): an ordered list of elements assembled into one result, with sub-elements
// to leave out, elements to federate, a merging distance and an angular tolerance (parameters made
// with their range on first read) and boolean options stored as given. A change of the first
// element is told to the feature's notifier. Positions are 1-based.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXAssemble_METHODS(M)                                                                           \
    M(HRESULT, GetNbElements, (int& oCount), (oCount))                                                       \
    M(HRESULT, GetElements, (KVRListValKVRISpecObject_var& oElements), (oElements))                          \
    M(HRESULT, GetElementPosition,                                                                           \
      (const KVRISpecObject_var& iElement, int& oPosition), (iElement, oPosition))                           \
    M(HRESULT, GetElement, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))             \
    M(HRESULT, AddElement, (const KVRISpecObject_var& iElement), (iElement))                                 \
    M(HRESULT, RemoveElement, (int iPosition), (iPosition))                                                  \
    M(HRESULT, RemoveAllElements, (), ())                                                                    \
    M(HRESULT, SetElement, (int iPosition, const KVRISpecObject_var& iElement), (iPosition, iElement))       \
    M(HRESULT, GetDevUserValue, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetDevUser, (KVRIKpvParm_var& oDevUser), (oDevUser))                                          \
    M(HRESULT, SetDevUser, (const KVRIKpvParm_var& iDevUser), (iDevUser))                                    \
    M(HRESULT, GetAngularToleranceMode, (KVRBoolean& oMode), (oMode))                                        \
    M(HRESULT, SetAngularToleranceMode, (KVRBoolean iMode), (iMode))                                         \
    M(HRESULT, GetAngularToleranceValue, (double& oValue), (oValue))                                         \
    M(HRESULT, GetAngularTolerance, (KVRIKpvParm_var& oTolerance), (oTolerance))                             \
    M(HRESULT, SetAngularTolerance, (const KVRIKpvParm_var& iTolerance), (iTolerance))                       \
    M(HRESULT, GetConnex, (KVRBoolean& oConnex), (oConnex))                                                  \
    M(HRESULT, SetConnex, (KVRBoolean iConnex), (iConnex))                                                   \
    M(HRESULT, GetManifold, (KVRBoolean& oManifold), (oManifold))                                            \
    M(HRESULT, SetManifold, (KVRBoolean iManifold), (iManifold))                                             \
    M(HRESULT, GetTangencyContinuity, (KVRBoolean& oTangencyContinuity), (oTangencyContinuity))              \
    M(HRESULT, SetTangencyContinuity, (KVRBoolean iTangencyContinuity), (iTangencyContinuity))               \
    M(HRESULT, GetSimplify, (KVRBoolean& oSimplify), (oSimplify))                                            \
    M(HRESULT, SetSimplify, (KVRBoolean iSimplify), (iSimplify))                                             \
    M(HRESULT, GetSuppressMode, (KVRBoolean& oSuppressMode), (oSuppressMode))                                \
    M(HRESULT, SetSuppressMode, (KVRBoolean iSuppressMode), (iSuppressMode))                                 \
    M(HRESULT, GetInvertDirection, (KVRBoolean& oInvertDirection), (oInvertDirection))                       \
    M(HRESULT, SetInvertDirection, (KVRBoolean iInvertDirection), (iInvertDirection))                        \
    M(HRESULT, InvertDirection, (), ())                                                                      \
    M(HRESULT, GetSubElementsToRemove, (KVRListValKVRISpecObject_var& oElements), (oElements))               \
    M(HRESULT, GetNbSubElementsToRemove, (int& oCount), (oCount))                                            \
    M(HRESULT, AddSubElementToRemove, (const KVRISpecObject_var& iElement), (iElement))                      \
    M(HRESULT, RemoveSubElementToRemove, (int iPosition), (iPosition))                                       \
    M(HRESULT, GetFederationPropagation, (int& oMode), (oMode))                                              \
    M(HRESULT, SetFederationPropagation, (int iMode), (iMode))                                               \
    M(HRESULT, GetElementsToFederate, (KVRListValKVRISpecObject_var& oElements), (oElements))                \
    M(HRESULT, GetNbElementsToFederate, (int& oCount), (oCount))                                             \
    M(HRESULT, AddElementToFederate, (const KVRISpecObject_var& iElement), (iElement))                       \
    M(HRESULT, RemoveElementToFederate, (int iPosition), (iPosition))                                        \
    M(HRESULT, ReplaceElement,                                                                               \
      (const KVRISpecObject_var& iElement, int iPosition), (iElement, iPosition))                            \
    M(HRESULT, GetElementCount, (int& oCount), (oCount))                                                     \
    M(HRESULT, GetElementList, (KVRListValKVRISpecObject_var& oElements), (oElements))                       \
    M(HRESULT, GetHealingMode, (KVRBoolean& oHealingMode), (oHealingMode))                                   \
    M(HRESULT, SetHealingMode, (KVRBoolean iHealingMode), (iHealingMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXAssemble, KVRBaseUnknown, KVRIWFXAssemble_METHODS)
