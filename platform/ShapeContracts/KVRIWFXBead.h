#pragma once
// The bead ("WFXBead"): a profile laid on a support with a projection and a draft direction, a type
// (1 or 2), an orientation (+1 or -1), six dimension parameters, an optional fillet with its radius
// and a trim-support option. Which of "W", "R1" and the fillet radius apply follows the type and the
// fillet activity.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXBead_METHODS(M)                                                                               \
    M(HRESULT, SetProfile, (const KVRISpecObject_var& iProfile), (iProfile))                                 \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile))                                       \
    M(HRESULT, SetSupport, (const KVRISpecObject_var& iSupport), (iSupport))                                 \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetProjectionDir, (const KVRIWFXDirection_var& iDirection), (iDirection))                     \
    M(HRESULT, GetProjectionDir, (KVRIWFXDirection_var& oDirection), (oDirection))                           \
    M(HRESULT, SetDraftDir, (const KVRIWFXDirection_var& iDirection), (iDirection))                          \
    M(HRESULT, GetDraftDir, (KVRIWFXDirection_var& oDirection), (oDirection))                                \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetTrimSupport, (KVRBoolean iTrim), (iTrim))                                                  \
    M(HRESULT, GetTrimSupport, (KVRBoolean& oTrim), (oTrim))                                                 \
    M(HRESULT, SetParameters, (const KVRIKpvParm_var& iH, const KVRIKpvParm_var& iW,                         \
                               const KVRIKpvParm_var& iR1, const KVRIKpvParm_var& iR2,                       \
                               const KVRIKpvParm_var& iA1, const KVRIKpvParm_var& iA2),                      \
      (iH, iW, iR1, iR2, iA1, iA2))                                                                          \
    M(HRESULT, GetParameters, (KVRIKpvParm_var& oH, KVRIKpvParm_var& oW, KVRIKpvParm_var& oR1,               \
                               KVRIKpvParm_var& oR2, KVRIKpvParm_var& oA1, KVRIKpvParm_var& oA2),            \
      (oH, oW, oR1, oR2, oA1, oA2))                                                                          \
    M(HRESULT, SetFilletActivity, (KVRBoolean iActivity), (iActivity))                                       \
    M(HRESULT, GetFilletActivity, (KVRBoolean& oActivity), (oActivity))                                      \
    M(HRESULT, SetFilletRadius, (const KVRIKpvParm_var& iRadius), (iRadius))                                 \
    M(HRESULT, GetFilletRadius, (KVRIKpvParm_var& oRadius), (oRadius))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXBead, KVRBaseUnknown, KVRIWFXBead_METHODS)
