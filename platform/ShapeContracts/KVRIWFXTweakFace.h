#pragma once
// The tweak face ("WFXTweakFace"): faces of a body changed in one of four modes (1; 2, a
// transformation by translation, rotation or axis to axis; 3, an offset; 4, a deformation), with
// a substitute element kept by modes 1 and 4, the inputs of each mode and an industry type.
// Switching the mode or the transformation kind clears the inputs the new one does not use and
// makes default ones for those it does. Positions are 1-based.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRVqtBaseVector.h"

// clang-format off
#define KVRIWFXTweakFace_METHODS(M)                                                                          \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, AddElement, (const KVRISpecObject_var& iFace), (iFace))                                       \
    M(HRESULT, RemoveElement, (int iPosition), (iPosition))                                                  \
    M(HRESULT, GetNbElements, (int& oCount), (oCount))                                                       \
    M(HRESULT, GetElements, (KVRVqtBaseVector& oFaces), (oFaces))                                            \
    M(HRESULT, ReplaceElement, (int iPosition, const KVRISpecObject_var& iFace), (iPosition, iFace))         \
    M(HRESULT, GetElement, (int iPosition, KVRISpecObject_var& oFace), (iPosition, oFace))                   \
    M(HRESULT, SetSubstitute, (const KVRISpecObject_var& iSubstitute), (iSubstitute))                        \
    M(HRESULT, GetSubstitute, (KVRISpecObject_var& oSubstitute), (oSubstitute))                              \
    M(HRESULT, SetTransfoMode, (int iTransfoMode), (iTransfoMode))                                           \
    M(HRESULT, GetTransfoMode, (int& oTransfoMode), (oTransfoMode))                                          \
    M(HRESULT, SetReferenceAxis, (const KVRISpecObject_var& iAxis), (iAxis))                                 \
    M(HRESULT, GetReferenceAxis, (KVRISpecObject_var& oAxis), (oAxis))                                       \
    M(HRESULT, SetTargetAxis, (const KVRISpecObject_var& iAxis), (iAxis))                                    \
    M(HRESULT, GetTargetAxis, (KVRISpecObject_var& oAxis), (oAxis))                                          \
    M(HRESULT, GetTranslateDir, (KVRIWFXDirection_var& oDirection), (oDirection))                            \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength), (oLength))                                             \
    M(HRESULT, SetRotateAxis, (const KVRISpecObject_var& iAxis), (iAxis))                                    \
    M(HRESULT, GetRotateAxis, (KVRISpecObject_var& oAxis), (oAxis))                                          \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                                \
    M(HRESULT, GetOffset, (KVRIKpvParm_var& oOffset), (oOffset))                                             \
    M(HRESULT, SetIndustryType, (int iType), (iType))                                                        \
    M(HRESULT, GetTweakFaceIndustryType, (int& oType), (oType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTweakFace, KVRBaseUnknown, KVRIWFXTweakFace_METHODS)
