#pragma once
// Working supports ("WFXWSupport"): a support element, an optional reference point, an optional
// grid and a few geometric data, on which other features are marked as lying; and the set of a
// container's working supports ("WFXWSupportSet"), one of them the active one.

#include "KVRIWFXGrid.h"
#include "KVRLists.h"
#include "KVRMathPoint.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXWorkingSupport_METHODS(M)                                                                     \
    M(KVRBoolean, IsActive, (), ())                                                                          \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (const KVRISpecObject_var& iSupport), (iSupport))                                 \
    M(HRESULT, GetRefPoint, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, GetOriginPoint, (KVRMathPoint& oOrigin), (oOrigin))                                           \
    M(HRESULT, SetRefPoint, (const KVRISpecObject_var& iPoint), (iPoint))                                    \
    M(HRESULT, GetGridType, (int& oType), (oType))                                                           \
    M(HRESULT, SetGridType, (int iType), (iType))                                                            \
    M(HRESULT, GetGridIn, (KVRIWFXGrid_var& oGrid), (oGrid))                                                 \
    M(HRESULT, GetGeometricData, (KVRISpecObject_var& oData, int iPosition), (oData, iPosition))             \
    M(HRESULT, SetOnSupport, (const KVRISpecObject_var& iElement), (iElement))                               \
    M(HRESULT, ListElementsOnSupport, (KVRListValKVRISpecObject_var& ioElements), (ioElements))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXWorkingSupport, KVRBaseUnknown, KVRIWFXWorkingSupport_METHODS)

// clang-format off
#define KVRIWFXWorkingSupportSet_METHODS(M)                                                                  \
    M(KVRListValKVRBaseUnknown_var*, ListWorkingSupports, (), ())                                            \
    M(HRESULT, AddWorkingSupport, (KVRBaseUnknown_var& iSupport, int iMakeActive), (iSupport, iMakeActive))  \
    M(HRESULT, GetActiveGrid, (KVRIWFXWorkingSupport_var& oSupport), (oSupport))                             \
    M(HRESULT, SetActiveGrid, (KVRBaseUnknown_var& iSupport), (iSupport))                                    \
    M(KVRBoolean, IsActiveGrid, (KVRBaseUnknown_var& iSupport), (iSupport))                                  \
    M(HRESULT, RemoveWorkingSupport, (KVRBaseUnknown_var& iSupport), (iSupport))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXWorkingSupportSet, KVRBaseUnknown, KVRIWFXWorkingSupportSet_METHODS)
