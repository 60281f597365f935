#pragma once
// The mid-surface ("WFXMidSurface") of an input solid: made from pairs of opposite faces, from faces
// to offset, or from the solid alone, as its creation mode says; an offset, an offset ratio and a
// threshold parameter, a limiting mid-surface and a few options. Positions are 1-based.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXMidSurface_METHODS(M)                                                                         \
    M(HRESULT, GetInputSolid, (KVRISpecObject_var& oSolid), (oSolid))                                        \
    M(HRESULT, SetInputSolid, (const KVRISpecObject_var& iSolid), (iSolid))                                  \
    M(HRESULT, GetCreationMode, (int& oMode), (oMode))                                                       \
    M(HRESULT, SetCreationMode, (const int& iMode), (iMode))                                                 \
    M(HRESULT, GetFacePairCount, (int& oCount), (oCount))                                                    \
    M(HRESULT, GetFacePairs, (KVRListValKVRISpecObject_var& oFirstFaces,                                     \
                              KVRListValKVRISpecObject_var& oSecondFaces), (oFirstFaces, oSecondFaces))      \
    M(HRESULT, AddFacePair, (const KVRISpecObject_var& iFace1, const KVRISpecObject_var& iFace2),            \
      (iFace1, iFace2))                                                                                      \
    M(HRESULT, RemoveFacePair, (int iPosition), (iPosition))                                                 \
    M(HRESULT, InvertFacePair, (int iPosition), (iPosition))                                                 \
    M(HRESULT, SetFacePair, (int iPosition, const KVRISpecObject_var& iFace1,                                \
                             const KVRISpecObject_var& iFace2), (iPosition, iFace1, iFace2))                 \
    M(HRESULT, GetFacePair, (int iPosition, KVRISpecObject_var& oFace1, KVRISpecObject_var& oFace2),         \
      (iPosition, oFace1, oFace2))                                                                           \
    M(HRESULT, GetFacesToOffsetCount, (int& oCount), (oCount))                                               \
    M(HRESULT, GetFacesToOffset, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                           \
    M(HRESULT, AddFaceToOffset, (const KVRISpecObject_var& iFace), (iFace))                                  \
    M(HRESULT, RemoveFaceToOffset, (int iPosition), (iPosition))                                             \
    M(HRESULT, ReplaceFaceToOffset, (int iPosition, const KVRISpecObject_var& iFace), (iPosition, iFace))    \
    M(HRESULT, GetFaceToOffset, (int iPosition, KVRISpecObject_var& oFace), (iPosition, oFace))              \
    M(HRESULT, GetOffset, (KVRIKpvParm_var& oOffset), (oOffset))                                             \
    M(HRESULT, GetOffsetRatio, (KVRIKpvParm_var& oRatio), (oRatio))                                          \
    M(HRESULT, SetOffsetRatio, (const KVRIKpvParm_var& iRatio), (iRatio))                                    \
    M(HRESULT, GetLimitingMidSurface, (KVRISpecObject_var& oSurface), (oSurface))                            \
    M(HRESULT, SetLimitingMidSurface, (const KVRISpecObject_var& iSurface), (iSurface))                      \
    M(HRESULT, GetThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                                    \
    M(HRESULT, SetThreshold, (const KVRIKpvParm_var& iThreshold), (iThreshold))                              \
    M(HRESULT, GetComputationMode, (int& oMode), (oMode))                                                    \
    M(HRESULT, SetComputationMode, (const int& iMode), (iMode))                                              \
    M(HRESULT, GetComputationMethod, (int& oMethod), (oMethod))                                              \
    M(HRESULT, SetComputationMethod, (const int& iMethod), (iMethod))                                        \
    M(HRESULT, GetAutoThicknessThreshold, (int& oValue), (oValue))                                           \
    M(HRESULT, SetAutoThicknessThreshold, (const int& iValue), (iValue))                                     \
    M(HRESULT, GetAllowPartial, (KVRBoolean& oAllow), (oAllow))                                              \
    M(HRESULT, SetAllowPartial, (const KVRBoolean& iAllow), (iAllow))                                        \
    M(HRESULT, GetOffsetSelectedFaceMode, (int& oMode), (oMode))                                             \
    M(HRESULT, SetOffsetSelectedFaceMode, (const int& iMode), (iMode))                                       \
    M(HRESULT, GetOffsetMode, (int& oMode), (oMode))                                                         \
    M(HRESULT, SetOffsetMode, (const int& iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXMidSurface, KVRBaseUnknown, KVRIWFXMidSurface_METHODS)
