#pragma once
// A feature's reference direction. A tie interface: the offset surface implements it with its own
// extension.

#include "KVRIWFXDirection.h"
#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIVXNConceptDirection_METHODS(M)                                                                   \
    M(HRESULT, SetRefDir, (const KVRIWFXDirection_var& iDirection), (iDirection))                            \
    M(HRESULT, GetRefDir, (KVRIWFXDirection_var& oDirection), (oDirection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIVXNConceptDirection, KVRBaseUnknown, KVRIVXNConceptDirection_METHODS)
KVR_DECLARE_TIE(KVRIVXNConceptDirection, KVRIVXNConceptDirection_METHODS)
