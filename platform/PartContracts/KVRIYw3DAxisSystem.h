/*
 * Declares two separate interfaces from method tables, where each row gives the return type, name,
 * typed parameters and the same parameters as bare arguments. A changed parameter therefore has to
 * be changed in both of its columns. Row order sets the slot order: counting from 1 within the
 * table, SetOrigin is 1, GetOriginBRep is 23, Reverse is 30 and Validate is 37. Inserting or
 * removing a row shifts all the rows after it. The current-axis pair does not sit together, with
 * IsCurrentAxisSystem at 26 and SetCurrentAxisSystem at 29, and SetLineType at 19 has no getter.
 */
#pragma once
// The part's axis-system interface, 37 slots in declaration order; callers rely on positions, so
// the order is fixed. Setters precede their getters; 30 to 37 act on the whole axis system.
// KVRIYw3DAxisSystemBase is the computed axis behind an axis-system feature.

#include "KVRCell.h"
#include "KVRIBRepAccess.h"
#include "KVRMathAxis.h"
#include "KVRMathTransformation.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRUnicodeString.h"

// clang-format off
#define KVRIYw3DAxisSystem_METHODS(M)                                                                        \
    M(HRESULT, SetOrigin, (const KVRMathPoint& iOrigin), (iOrigin))                                          \
    M(HRESULT, GetOrigin, (KVRMathPoint& oOrigin), (oOrigin))                                                \
    M(HRESULT, SetVectors, (const KVRMathVector& iFirst, const KVRMathVector& iSecond), (iFirst, iSecond))   \
    M(HRESULT, GetVectors, (KVRMathVector& oFirst, KVRMathVector& oSecond), (oFirst, oSecond))               \
    M(HRESULT, SetMathAxis, (const KVRMathAxis& iAxis), (iAxis))                                             \
    M(HRESULT, GetMathAxis, (KVRMathAxis& oAxis), (oAxis))                                                   \
    M(HRESULT, SetOriginPoint, (const KVRISpecObject_var& iPoint), (iPoint))                                 \
    M(HRESULT, GetOriginPoint, (KVRISpecObject_var& oPoint), (oPoint))                                       \
    M(HRESULT, SetOriginType, (int iType), (iType))                                                          \
    M(HRESULT, GetOriginType, (int& oType), (oType))                                                         \
    M(HRESULT, SetAxisDirection, (int iAxis, const KVRISpecObject_var& iDirection), (iAxis, iDirection))     \
    M(HRESULT, GetAxisDirection, (int iAxis, KVRISpecObject_var& oDirection), (iAxis, oDirection))           \
    M(HRESULT, SetPlaneElement, (int iPlane, const KVRISpecObject_var& iElement), (iPlane, iElement))        \
    M(HRESULT, GetPlaneElement, (int iPlane, KVRISpecObject_var& oElement), (iPlane, oElement))              \
    M(HRESULT, SetAxisType, (int iAxis, int iType), (iAxis, iType))                                          \
    M(HRESULT, GetAxisType, (int iAxis, int& oType), (iAxis, oType))                                         \
    M(HRESULT, SetReferenceAxis, (const KVRISpecObject_var& iAxis), (iAxis))                                 \
    M(HRESULT, GetReferenceAxis, (KVRISpecObject_var& oAxis), (oAxis))                                       \
    M(HRESULT, SetLineType, (int iLineType), (iLineType))                                                    \
    M(HRESULT, RefreshLineType, (), ())                                                                      \
    M(HRESULT, SetAxisInverted, (int iAxis, KVRBoolean iInverted), (iAxis, iInverted))                       \
    M(HRESULT, GetAxisInverted, (int iAxis, KVRBoolean& oInverted), (iAxis, oInverted))                      \
    M(HRESULT, GetOriginBRep, (KVRIBRepAccess_var& oBRep), (oBRep))                                          \
    M(HRESULT, GetAxisBRep, (int iAxis, KVRIBRepAccess_var& oBRep), (iAxis, oBRep))                          \
    M(HRESULT, GetPlaneBRep, (int iPlane, KVRIBRepAccess_var& oBRep), (iPlane, oBRep))                       \
    M(HRESULT, IsCurrentAxisSystem, (KVRBoolean& oCurrent), (oCurrent))                                      \
    M(HRESULT, IsDirectAxis, (int& oCode), (oCode))                                                          \
    M(HRESULT, GetAxisSystemElementName, (const KVRCell_var& iElement, KVRUnicodeString& oName),             \
      (iElement, oName))                                                                                     \
    M(HRESULT, SetCurrentAxisSystem, (KVRBoolean iCurrent), (iCurrent))                                      \
    M(HRESULT, Reverse, (int iAxis), (iAxis))                                                                \
    M(HRESULT, Swap, (int iFirstAxis, int iSecondAxis), (iFirstAxis, iSecondAxis))                           \
    M(HRESULT, Normalize, (), ())                                                                            \
    M(HRESULT, Orthogonalize, (), ())                                                                        \
    M(HRESULT, Transform, (const KVRMathTransformation& iTransformation), (iTransformation))                 \
    M(HRESULT, Isolate, (), ())                                                                              \
    M(HRESULT, Update, (), ())                                                                               \
    M(HRESULT, Validate, (), ())

// Three read-only queries with the same names and signatures as rows of the larger table, but at
// other positions: GetOrigin is row 1 here and 2 there, GetVectors 2 and 4, GetMathAxis 3 and 6.
// Despite its name, this interface is not a C++ base of KVRIYw3DAxisSystem, since both derive
// directly from KVRBaseUnknown. A pointer to one must not be cast to the other; an object that
// offers both has to be asked for each by its own IID. A signature changed in one table is not
// carried over to the other.
#define KVRIYw3DAxisSystemBase_METHODS(M)                                                                    \
    M(HRESULT, GetOrigin, (KVRMathPoint& oOrigin), (oOrigin))                                                \
    M(HRESULT, GetVectors, (KVRMathVector& oFirst, KVRMathVector& oSecond), (oFirst, oSecond))               \
    M(HRESULT, GetMathAxis, (KVRMathAxis& oAxis), (oAxis))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIYw3DAxisSystem, KVRBaseUnknown, KVRIYw3DAxisSystem_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIYw3DAxisSystemBase, KVRBaseUnknown, KVRIYw3DAxisSystemBase_METHODS)
