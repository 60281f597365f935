/*
 * Declares the public and the private interface of one feature from two method tables. Each row
 * gives a return type, a method name, the parameter list and the bare argument names; both lists
 * are in parentheses so that their commas do not split the row into extra macro arguments. The
 * tables are handed by name to the declaring macro at the end, so a method is added or changed in
 * its row and nowhere else here. In a row the argument names must match the parameters in number
 * and order, and each line but a table's last must end in a backslash.
 */
#pragma once
// The extrapolation ("WFXExtrapol"): an element prolonged beyond one or more of its boundaries,
// each boundary with its own limit (a length or an element to go up to) and continuity, plus the
// options, the mirrored-extent formula between the first two lengths, and the boundary propagation
// service. Positions are 1-based; the single forms work on position 1.

#include "KVRBody.h"
#include "KVRGeoFactory.h"
#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRTopData.h"

// clang-format off
#define KVRIWFXExtrapol_METHODS(M)                                                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetBoundaryCount, (int& oCount), (oCount))                                                    \
    M(HRESULT, RemoveBoundaryAt, (const int& iPosition), (iPosition))                                        \
    M(HRESULT, RemoveBoundaries, (const KVRListValKVRISpecObject_var& iBoundaries), (iBoundaries))           \
    M(HRESULT, RemoveBoundariesAfterFirst, (), ())                                                           \
    M(HRESULT, GetBoundaryAt, (int iPosition, KVRISpecObject_var& oBoundary), (iPosition, oBoundary))        \
    M(HRESULT, GetBoundary, (KVRISpecObject_var& oBoundary), (oBoundary))                                    \
    M(HRESULT, GetBoundaries, (KVRListValKVRISpecObject_var& oBoundaries), (oBoundaries))                    \
    M(HRESULT, SetBoundaryAt, (int iPosition, const KVRISpecObject_var& iBoundary), (iPosition, iBoundary))  \
    M(HRESULT, SetBoundary, (KVRISpecObject_var iBoundary), (iBoundary))                                     \
    M(HRESULT, GetLimitTypeAt, (int iPosition, int& oType), (iPosition, oType))                              \
    M(HRESULT, GetLimitType, (int& oType), (oType))                                                          \
    M(HRESULT, SetLimitTypeAt, (int iPosition, int iType), (iPosition, iType))                               \
    M(HRESULT, SetLimitType, (int iType), (iType))                                                           \
    M(HRESULT, GetUntilAt, (int iPosition, KVRISpecObject_var& oUntil), (iPosition, oUntil))                 \
    M(HRESULT, GetUntil, (KVRISpecObject_var& oUntil), (oUntil))                                             \
    M(HRESULT, SetUntilAt, (int iPosition, const KVRISpecObject_var& iUntil), (iPosition, iUntil))           \
    M(HRESULT, SetUntil, (KVRISpecObject_var iUntil), (iUntil))                                              \
    M(HRESULT, GetLengthAt, (int iPosition, KVRIKpvParm_var& oLength), (iPosition, oLength))                 \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength), (oLength))                                             \
    M(HRESULT, GetLengthValueAt, (int iPosition, double& oValue), (iPosition, oValue))                       \
    M(HRESULT, GetLengthValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, SetLengthAt, (int iPosition, const KVRIKpvParm_var& iLength), (iPosition, iLength))           \
    M(HRESULT, SetLength, (KVRIKpvParm_var iLength), (iLength))                                              \
    M(HRESULT, SetLengthValueAt, (int iPosition, double iValue), (iPosition, iValue))                        \
    M(HRESULT, SetLengthValue, (double iValue), (iValue))                                                    \
    M(HRESULT, GetContinuityTypeAt, (int iPosition, int& oType), (iPosition, oType))                         \
    M(HRESULT, GetContinuityType, (int& oType), (oType))                                                     \
    M(HRESULT, SetContinuityTypeAt, (int iPosition, int iType), (iPosition, iType))                          \
    M(HRESULT, SetContinuityType, (int iType), (iType))                                                      \
    M(HRESULT, GetTransitionType, (int& oType), (oType))                                                     \
    M(HRESULT, SetTransitionType, (int iType), (iType))                                                      \
    M(HRESULT, GetAssemble, (KVRBoolean& oAssemble), (oAssemble))                                            \
    M(HRESULT, SetAssemble, (KVRBoolean iAssemble), (iAssemble))                                             \
    M(HRESULT, GetSupportGeodesic, (KVRISpecObject_var& oSupport), (oSupport))                               \
    M(HRESULT, SetSupportGeodesic, (KVRISpecObject_var iSupport), (iSupport))                                \
    M(HRESULT, GetPropagationMode, (int& oMode), (oMode))                                                    \
    M(HRESULT, SetPropagationMode, (int iMode), (iMode))                                                     \
    M(HRESULT, PropagateBoundaryOnSupport,                                                                   \
      (KVRBody_var& ioWire, KVRBody_var& iSupport, KVRGeoFactory_var iFactory, KVRTopData* iData, int iMode),   \
      (ioWire, iSupport, iFactory, iData, iMode))                                                            \
    M(HRESULT, GetInternalEdges, (KVRListValKVRISpecObject_var& ioEdges), (ioEdges))                         \
    M(HRESULT, ToggleInternalEdge, (const KVRISpecObject_var& iEdge), (iEdge))                               \
    M(HRESULT, RemoveInternalEdge, (KVRISpecObject_var iEdge), (iEdge))                                      \
    M(HRESULT, RemoveInternalEdges, (), ())                                                                  \
    M(HRESULT, GetExtendEdges, (KVRBoolean& oExtend), (oExtend))                                             \
    M(HRESULT, SetExtendEdges, (KVRBoolean iExtend), (iExtend))                                              \
    M(HRESULT, GetConstantLengthMode, (KVRBoolean& oMode), (oMode))                                          \
    M(HRESULT, SetConstantLengthMode, (KVRBoolean iMode), (iMode))                                           \
    M(HRESULT, GetFormula, (KVRBoolean& oMirrored), (oMirrored))                                             \
    M(HRESULT, SetFormula, (KVRBoolean iMirrored), (iMirrored))                                              \
    M(HRESULT, GetExactBoundariesMode, (int& oMode), (oMode))                                                \
    M(HRESULT, SetExactBoundariesMode, (int iMode), (iMode))

// The deviation parameter and its activity stand in a table of their own, so they become a second
// interface beside the public one. Both interfaces derive from KVRBaseUnknown and neither from the
// other, so a caller holding a KVRIWFXExtrapol has to ask the object for KVRIWFXExtrapolPrivate
// before it can reach these four methods. The parameter and the activity have separate setters, so
// a caller that wants to change both makes two calls and checks two results. The setters here take
// const references where most of the public ones take values, and an implementation has to repeat
// those exact signatures to override them.
#define KVRIWFXExtrapolPrivate_METHODS(M)                                                                    \
    M(HRESULT, GetDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                                    \
    M(HRESULT, SetDeviation, (const KVRIKpvParm_var& iDeviation), (iDeviation))                              \
    M(HRESULT, GetDeviationActivity, (KVRBoolean& oActivity), (oActivity))                                   \
    M(HRESULT, SetDeviationActivity, (const KVRBoolean& iActivity), (iActivity))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtrapol, KVRBaseUnknown, KVRIWFXExtrapol_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtrapolPrivate, KVRBaseUnknown, KVRIWFXExtrapolPrivate_METHODS)
