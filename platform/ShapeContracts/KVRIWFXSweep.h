#pragma once
// The sweep feature ("WFXSweep") as a whole, whatever its profile: the kind (Type, with the kind's
// inputs in a type object) and the options all kinds share: cut and fill point pairs, setback,
// C0-vertices mode and the twisted-areas fill. The kind's getter and setter give no result code.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweep_METHODS(M)                                                                              \
    M(HRESULT, GetCutPoints, (KVRListValKVRISpecObject_var& oPoints), (oPoints))                             \
    M(HRESULT, AddCutPoints, (const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond),          \
      (iFirst, iSecond))                                                                                     \
    M(HRESULT, RemoveAllCutPoints, (), ())                                                                   \
    M(void, GetSweepType, (int& oType), (oType))                                                             \
    M(void, SetSweepType, (int iType), (iType))                                                              \
    M(HRESULT, GetFillPoints, (KVRListValKVRISpecObject_var& oPoints), (oPoints))                            \
    M(HRESULT, AddFillPoints, (const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond),         \
      (iFirst, iSecond))                                                                                     \
    M(HRESULT, RemoveAllFillPoints, (), ())                                                                  \
    M(HRESULT, RemoveFillPoints, (const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond),      \
      (iFirst, iSecond))                                                                                     \
    M(HRESULT, SetSetback, (double iSetback), (iSetback))                                                    \
    M(HRESULT, GetSetback, (double& oSetback), (oSetback))                                                   \
    M(HRESULT, SetFillTwistedAreas, (int iFill), (iFill))                                                    \
    M(HRESULT, GetFillTwistedAreas, (int& oFill), (oFill))                                                   \
    M(HRESULT, SetC0VerticesMode, (unsigned char iMode), (iMode))                                            \
    M(HRESULT, GetC0VerticesMode, (unsigned char& oMode), (oMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweep, KVRBaseUnknown, KVRIWFXSweep_METHODS)
