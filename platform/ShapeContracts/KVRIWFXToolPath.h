#pragma once
// The tool path feature ("WFXToolPath"): a tool profile moved along a motion. The motion lives in a
// body-motion sub-feature whose late type follows the motion type (1-3 parameter points, 4 axis
// systems, 5 a curve); every caller edits it through this interface. Positions are 1-based point
// or list numbers.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXToolPath_METHODS(M)                                                                           \
    M(HRESULT, GetToolProfile, (KVRISpecObject_var& oProfile), (oProfile))                                   \
    M(HRESULT, SetToolProfile, (const KVRISpecObject_var& iProfile), (iProfile))                             \
    M(HRESULT, GetToolAxisOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                  \
    M(HRESULT, SetToolAxisOrigin, (const KVRISpecObject_var& iOrigin), (iOrigin))                            \
    M(HRESULT, GetToolAxisDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                       \
    M(HRESULT, SetToolAxisDirection, (const KVRIWFXDirection_var& iDirection), (iDirection))                 \
    M(HRESULT, GetAxisSystems, (KVRListValKVRISpecObject_var& oAxes), (oAxes))                               \
    M(HRESULT, SetAxisSystem, (const KVRISpecObject_var& iAxis, const int& iPosition), (iAxis, iPosition))   \
    M(HRESULT, RemoveAxisSystem, (const int& iPosition), (iPosition))                                        \
    M(HRESULT, GetMotionCurve, (KVRISpecObject_var& oCurve), (oCurve))                                       \
    M(HRESULT, SetMotionCurve, (const KVRISpecObject_var& iCurve), (iCurve))                                 \
    M(HRESULT, GetMotionParameters,                                                                          \
      (KVRISpecObject_var& oAxis, int& oCount, KVRListValKVRBaseUnknown_var& oValues),                       \
      (oAxis, oCount, oValues))                                                                              \
    M(HRESULT, SetMotionAxis, (const KVRISpecObject_var& iAxis), (iAxis))                                    \
    M(HRESULT, InsertMotionParameters,                                                                       \
      (const int& iPosition, const KVRIKpvParm_var& iA, const KVRIKpvParm_var& iB,                           \
       const KVRIKpvParm_var& iX, const KVRIKpvParm_var& iY, const KVRIKpvParm_var& iZ),                     \
      (iPosition, iA, iB, iX, iY, iZ))                                                                       \
    M(HRESULT, RemoveMotionParameters, (const int& iPosition), (iPosition))                                  \
    M(HRESULT, GetResultType, (unsigned char& oResultType), (oResultType))                                   \
    M(HRESULT, SetResultType, (const unsigned char& iResultType), (iResultType))                             \
    M(HRESULT, GetMotionType, (int& oType), (oType))                                                         \
    M(HRESULT, SetMotionType, (const int& iType), (iType))                                                   \
    M(HRESULT, GetBodyMotion, (KVRISpecObject_var& oBodyMotion), (oBodyMotion))                              \
    M(HRESULT, GetAutoProfilePosition, (unsigned char& oAuto), (oAuto))                                      \
    M(HRESULT, SetAutoProfilePosition, (const unsigned char& iAuto), (iAuto))                                \
    M(HRESULT, GetCorners,                                                                                   \
      (int& oCount, KVRListValKVRBaseUnknown_var& oValues, KVRRawCollint& oFlags),                           \
      (oCount, oValues, oFlags))                                                                             \
    M(HRESULT, SetCorner,                                                                                    \
      (const int& iPosition, const KVRIKpvParm_var& iDP1, const KVRIKpvParm_var& iDP2,                       \
       const KVRIKpvParm_var& iA1, const KVRIKpvParm_var& iA2, const KVRIKpvParm_var& iB1,                   \
       const KVRIKpvParm_var& iB2, const KVRIKpvParm_var& iX1, const KVRIKpvParm_var& iX2,                   \
       const KVRIKpvParm_var& iY1, const KVRIKpvParm_var& iY2, const KVRIKpvParm_var& iZ1,                   \
       const KVRIKpvParm_var& iZ2),                                                                          \
      (iPosition, iDP1, iDP2, iA1, iA2, iB1, iB2, iX1, iX2, iY1, iY2, iZ1, iZ2))                             \
    M(HRESULT, RemoveCorner, (const int& iPosition), (iPosition))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXToolPath, KVRBaseUnknown, KVRIWFXToolPath_METHODS)
