#pragma once
// The symbolic group result ("WFXSymbolicGroupResult"): elements held as references found from
// their symbolic path names, a build mode, a result dimension, a filter, a mode, internal status
// and visibility, and two optional features: a default geometry and a global fallback.
//
// Methods 4, 5, 6, 15, 16 and 27 are kept for their positions: the first three refuse, the others
// are second entries of 12, 13 and 2.

#include "KVRError.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// How the result is built. Only the values the module acts on are named.
enum KVRWFXSymbolicGroupResultBuildMode : int {
    KVRWFXSymbolicGroupResult_BuildMode_Default = 0,  // set when an element is added after a reset
    KVRWFXSymbolicGroupResult_BuildMode_Fallback = 2, // what an adapted default geometry falls back to
    KVRWFXSymbolicGroupResult_BuildMode_Unchecked = 4 // a default geometry needs no validity test
};

enum KVRWFXSymbolicGroupResultResultDimension : int {
    KVRWFXSymbolicGroupResult_ResultDimension_Undefined = -1,
    KVRWFXSymbolicGroupResult_ResultDimension_Point = 0,
    KVRWFXSymbolicGroupResult_ResultDimension_Curve = 1,
    KVRWFXSymbolicGroupResult_ResultDimension_Surface = 2,
    KVRWFXSymbolicGroupResult_ResultDimension_Volume = 3
};

// Default-geometry mode flag: set when all its bits are in the caller's flags.
inline constexpr unsigned KVRWFXSymbolicGroupResult_DefaultGeometryMode_ForceValidDefaultGeometry = 0x6;

// clang-format off
#define KVRIWFXSymbolicGroupResult_METHODS(M)                                                                \
    M(HRESULT, AddElement, (KVRBaseUnknown* iElement), (iElement))                                           \
    M(HRESULT, AddElementByPath, (const KVRListValKVRUnicodeString& iPath), (iPath))                         \
    M(HRESULT, ResetModeAndAddElement, (KVRBaseUnknown* iElement), (iElement))                               \
    M(HRESULT, RemoveElement, (KVRBaseUnknown* iElement), (iElement))                                        \
    M(HRESULT, AddElements, (KVRListValKVRBaseUnknown_var* iElements), (iElements))                          \
    M(HRESULT, RemoveElements, (KVRListValKVRBaseUnknown_var* iElements), (iElements))                       \
    M(HRESULT, GetReferences, (KVRListValKVRISpecObject_var& oReferences), (oReferences))                    \
    M(HRESULT, GetTargets, (KVRListValKVRBaseUnknown_var& oTargets), (oTargets))                             \
    M(HRESULT, GetPathNamesText, (KVRUnicodeString& oText), (oText))                                         \
    M(HRESULT, SetDefaultSpec, (KVRBaseUnknown* iCandidate, unsigned iFlags, KVRBaseUnknown* iReserved,      \
                                KVRError** oError), (iCandidate, iFlags, iReserved, oError))                 \
    M(HRESULT, GetDefaultSpec, (KVRISpecObject** oDefault), (oDefault))                                      \
    M(HRESULT, IsDefaultGeometryAuthorized, (KVRBoolean& oAuthorized), (oAuthorized))                        \
    M(HRESULT, IsValidDefaultGeometry, (KVRBaseUnknown* iCandidate, KVRBoolean& oValid), (iCandidate, oValid)) \
    M(HRESULT, GetGlobalFallback, (KVRISpecObject** oFallback), (oFallback))                                 \
    M(HRESULT, IsDefaultGeometryAllowed, (KVRBoolean& oAuthorized), (oAuthorized))                           \
    M(HRESULT, CheckDefaultGeometry, (KVRBaseUnknown* iCandidate, KVRBoolean& oValid), (iCandidate, oValid)) \
    M(HRESULT, ClearGlobalFallback, (), ())                                                                  \
    M(HRESULT, SetBuildMode, (KVRWFXSymbolicGroupResultBuildMode iMode), (iMode))                            \
    M(HRESULT, GetBuildMode, (KVRWFXSymbolicGroupResultBuildMode& oMode), (oMode))                           \
    M(HRESULT, SetResultDimension, (KVRWFXSymbolicGroupResultResultDimension iDimension), (iDimension))      \
    M(HRESULT, GetResultDimension, (KVRWFXSymbolicGroupResultResultDimension& oDimension), (oDimension))     \
    M(HRESULT, SetFilter, (const KVRUnicodeString& iFilter), (iFilter))                                      \
    M(HRESULT, GetFilter, (KVRUnicodeString& oFilter), (oFilter))                                            \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, GetInternalStatus, (int& oStatus), (oStatus))                                                 \
    M(HRESULT, AddElementByPathName, (const KVRListValKVRUnicodeString& iPath), (iPath))                     \
    M(HRESULT, SetInternalVisibility, (const int& iVisibility), (iVisibility))                               \
    M(HRESULT, GetInternalVisibility, (int& oVisibility), (oVisibility))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSymbolicGroupResult, KVRBaseUnknown,
                                 KVRIWFXSymbolicGroupResult_METHODS)
