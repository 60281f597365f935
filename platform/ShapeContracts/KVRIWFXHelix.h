#pragma once
// A helix ("WFXHelix"): about a direction through a reference point, with pitches, a number of
// turns or revolutions, start and end angles and a radius law. Its feature getters hand the feature
// back by value.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXHelix_METHODS(M)\
    M(KVRISpecObject_var, GetDirection, (), ())                                                              \
    M(HRESULT, GetInvertDirection, (unsigned char& oInvert), (oInvert))                                      \
    M(KVRISpecObject_var, GetRefPoint, (), ())                                                               \
    M(KVRISpecObject_var, GetRadiusLaw, (), ())                                                              \
    M(HRESULT, GetPitch, (KVRIKpvParm_var& oPitch), (oPitch))                                                \
    M(HRESULT, GetPitchValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetPitch2, (KVRIKpvParm_var& oPitch), (oPitch))                                               \
    M(HRESULT, GetPitch2Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetPitchLawType, (int& oType), (oType))                                                       \
    M(HRESULT, GetNumber, (KVRIKpvParm_var& oNumber), (oNumber))                                             \
    M(HRESULT, GetNumberValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetRevolutions, (KVRIKpvParm_var& oRevolutions), (oRevolutions))                              \
    M(HRESULT, GetRevolutionsValue, (double& oValue), (oValue))                                              \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, GetAngle2, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle2Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetAngle1, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle1Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetTransitionType, (unsigned char& oType), (oType))                                           \
    M(HRESULT, SetDirection, (KVRISpecObject_var iDirection), (iDirection))                                  \
    M(HRESULT, SetRefPoint, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, SetRadiusLaw, (KVRISpecObject_var iLaw), (iLaw))                                              \
    M(HRESULT, SetPitch, (KVRIKpvParm_var iPitch), (iPitch))                                                 \
    M(HRESULT, SetPitchValue, (double iValue), (iValue))                                                     \
    M(HRESULT, SetPitch2, (KVRIKpvParm_var iPitch), (iPitch))                                                \
    M(HRESULT, SetPitch2Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetPitchLawType, (int iType), (iType))                                                        \
    M(HRESULT, SetNumber, (KVRIKpvParm_var iNumber), (iNumber))                                              \
    M(HRESULT, SetNumberValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetRevolutions, (KVRIKpvParm_var iRevolutions), (iRevolutions))                               \
    M(HRESULT, SetRevolutionsValue, (double iValue), (iValue))                                               \
    M(HRESULT, SetAngle2, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle2Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetAngle1, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle1Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetInvertDirection, (unsigned char iInvert), (iInvert))                                       \
    M(HRESULT, ToggleInvertDirection, (), ())                                                                \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, SetTransitionType, (unsigned char iType), (iType))                                            \
    M(HRESULT, SetHelixType, (int iType), (iType))                                                           \
    M(HRESULT, GetHelixType, (int& oType), (oType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXHelix, KVRBaseUnknown, KVRIWFXHelix_METHODS)
