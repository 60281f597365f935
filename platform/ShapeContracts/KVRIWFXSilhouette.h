#pragma once
// A silhouette ("WFXSilhouette"): the outline of one or more supports seen from an origin or along
// a direction, or cast on a shadow plane. Reflect-line type 0 goes with no origin, 1 with no shadow
// plane.

#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRVqtBaseVector.h"

// clang-format off
#define KVRIWFXSilhouette_METHODS(M)\
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, GetSupports, (KVRVqtBaseVector& oSupports), (oSupports))                                      \
    M(HRESULT, SetSupports, (const KVRVqtBaseVector& iSupports), (iSupports))                                \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                          \
    M(HRESULT, SetOrigin, (KVRISpecObject_var iOrigin), (iOrigin))                                           \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetOrientationDirection, (int& oOrientation), (oOrientation))                                 \
    M(HRESULT, SetOrientationDirection, (int iOrientation), (iOrientation))                                  \
    M(HRESULT, GetShadowPlane, (KVRISpecObject_var& oPlane), (oPlane))                                       \
    M(HRESULT, SetShadowPlane, (KVRISpecObject_var iPlane), (iPlane))                                        \
    M(HRESULT, GetShadowPlaneOutputDim, (int& oDim), (oDim))                                                 \
    M(HRESULT, SetShadowPlaneOutputDim, (int iDim), (iDim))                                                  \
    M(HRESULT, GetSelectionMode, (int& oMode), (oMode))                                                      \
    M(HRESULT, SetSelectionMode, (int iMode), (iMode))                                                       \
    M(HRESULT, GetReflectLineType, (int& oType), (oType))                                                    \
    M(HRESULT, SetReflectLineType, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSilhouette, KVRBaseUnknown, KVRIWFXSilhouette_METHODS)
