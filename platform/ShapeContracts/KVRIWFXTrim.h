#pragma once
// A trim ("WFXTrim"): elements trimmed against each other, each with the side of it that is kept.
// Three forms by "Mode": two elements with an orientation each, a list of elements with orientation
// lists at their meetings, and a list of trim elements naming their pieces by position. Options,
// sub-elements to keep or remove, kept pieces and the intersection feature of the first two
// elements complete it. Positions are 1-based; orientations are +1 and -1.

#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXTrim_METHODS(M)                                                                               \
    M(HRESULT, GetElem1, (KVRISpecObject_var& oElement), (oElement))                                         \
    M(HRESULT, SetElem1, (const KVRISpecObject_var& iElement), (iElement))                                   \
    M(HRESULT, GetElem2, (KVRISpecObject_var& oElement), (oElement))                                         \
    M(HRESULT, SetElem2, (const KVRISpecObject_var& iElement), (iElement))                                   \
    M(HRESULT, GetOrientation1, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation1, (), ())                                                                   \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, GetSimplify, (unsigned char& oSimplify), (oSimplify))                                         \
    M(HRESULT, SetSimplify, (unsigned char iSimplify), (iSimplify))                                          \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (const KVRISpecObject_var& iSupport), (iSupport))                                 \
    M(HRESULT, SetIntersectionsComputation, (unsigned char iOn), (iOn))                                      \
    M(HRESULT, GetIntersectionsComputation, (unsigned char& oOn), (oOn))                                     \
    M(HRESULT, GetIntersection, (KVRISpecObject_var& oIntersection), (oIntersection))                        \
    M(HRESULT, AddSubElementToRemove, (const KVRISpecObject_var& iElement), (iElement))                      \
    M(HRESULT, RemoveSubElementToRemove, (int iPosition), (iPosition))                                       \
    M(HRESULT, AddSubElementToKeep, (const KVRISpecObject_var& iElement), (iElement))                        \
    M(HRESULT, RemoveSubElementToKeep, (int iPosition), (iPosition))                                         \
    M(HRESULT, GetNbSubElementsToRemove, (int& oCount), (oCount))                                            \
    M(HRESULT, GetNbSubElementsToKeep, (int& oCount), (oCount))                                              \
    M(HRESULT, GetSubElementToRemove, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))  \
    M(HRESULT, GetSubElementToKeep, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))    \
    M(HRESULT, SetExtrapolateMode, (unsigned char iMode), (iMode))                                           \
    M(HRESULT, GetExtrapolateMode, (unsigned char& oMode), (oMode))                                          \
    M(HRESULT, GetNbTrimmed, (int& oCount), (oCount))                                                        \
    M(HRESULT, GetTrimmed, (KVRISpecObject_var& oElement, int iPosition), (oElement, iPosition))             \
    M(HRESULT, GetAllTrimmed, (KVRListValKVRISpecObject_var& ioElements), (ioElements))                      \
    M(HRESULT, SetTrimmed, (const KVRISpecObject_var& iElement, int iPosition), (iElement, iPosition))       \
    M(HRESULT, AppendTrimmed, (const KVRISpecObject_var& iElement), (iElement))                              \
    M(HRESULT, RemoveTrimmed, (int iPosition), (iPosition))                                                  \
    M(HRESULT, InsertTrimmed, (const KVRISpecObject_var& iElement, int iPosition), (iElement, iPosition))    \
    M(HRESULT, GetOrientationPrevious, (int& oOrientation, int iPosition), (oOrientation, iPosition))        \
    M(HRESULT, GetOrientationNext, (int& oOrientation, int iPosition), (oOrientation, iPosition))            \
    M(HRESULT, SetOrientationPrevious, (int iOrientation, int iPosition), (iOrientation, iPosition))         \
    M(HRESULT, SetOrientationNext, (int iOrientation, int iPosition), (iOrientation, iPosition))             \
    M(HRESULT, InvertOrientationPrevious, (int iPosition), (iPosition))                                      \
    M(HRESULT, InvertOrientationNext, (int iPosition), (iPosition))                                          \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, SetPortions, (int iValue, int iPosition), (iValue, iPosition))                                \
    M(HRESULT, GetPortions, (int& oValue, int iPosition), (oValue, iPosition))                               \
    M(HRESULT, SetElemIntersections, (const KVRISpecObject_var& iElement, int iValue), (iElement, iValue))   \
    M(HRESULT, GetElemIntersections, (const KVRISpecObject_var& iElement, int& oValue), (iElement, oValue))  \
    M(HRESULT, SetCutters, (int iPosition, const KVRRawCollint& iCutters, const KVRRawCollint& iOrientations), \
      (iPosition, iCutters, iOrientations))                                                                  \
    M(HRESULT, GetCutters, (int iPosition, KVRRawCollint& oCutters, KVRRawCollint& oOrientations),           \
      (iPosition, oCutters, oOrientations))                                                                  \
    M(HRESULT, GetIndex, (int iPosition, int& oIndex), (iPosition, oIndex))                                  \
    M(HRESULT, SetIndex, (int iPosition, int iIndex), (iPosition, iIndex))                                   \
    M(HRESULT, SetKeepAllPieces, (unsigned char iKeep), (iKeep))                                             \
    M(HRESULT, GetKeepAllPieces, (unsigned char& oKeep), (oKeep))                                            \
    M(HRESULT, SetConnex, (unsigned char iConnex), (iConnex))                                                \
    M(HRESULT, GetConnex, (unsigned char& oConnex), (oConnex))                                               \
    M(HRESULT, SetManifold, (unsigned char iManifold), (iManifold))                                          \
    M(HRESULT, GetManifold, (unsigned char& oManifold), (oManifold))                                         \
    M(HRESULT, ConvertToTrimmedList, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTrim, KVRBaseUnknown, KVRIWFXTrim_METHODS)
