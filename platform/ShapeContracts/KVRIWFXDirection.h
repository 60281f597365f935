#pragma once
// A direction input: given either by three components or by an element (a line, a plane...).
// Directions are stored in attributes as features and cast to this interface when read. The
// stand-in platform answers it on features of late type "WFXDirection" from their attributes.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXDirection_METHODS(M)                                                                          \
    M(KVRBoolean, IsDefined, (), ())                                                                         \
    M(HRESULT, GetComponents, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                            \
    M(HRESULT, SetComponents, (double iX, double iY, double iZ), (iX, iY, iZ))                               \
    M(KVRBoolean, IsByComponents, (), ())                                                                    \
    M(int, GetDirectionType, (), ())                                                                         \
    M(HRESULT, GetReferenceElement, (KVRISpecObject_var& oElement), (oElement))                              \
    M(HRESULT, GetElement, (KVRISpecObject_var& oElement), (oElement))                                       \
    M(HRESULT, SetElement, (KVRISpecObject_var iElement), (iElement))                                        \
    M(HRESULT, GetComponentParameters, (KVRIKpvParm_var& oX, KVRIKpvParm_var& oY, KVRIKpvParm_var& oZ),      \
      (oX, oY, oZ))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXDirection, KVRBaseUnknown, KVRIWFXDirection_METHODS)
