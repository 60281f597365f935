#pragma once
// A spine ("WFXSpine"): a curve through an ordered list of sections and a list of guides, with a
// start point, an orientation and tangents at its first and last section. Entries are added,
// replaced and removed by reference to an entry already listed; an add mode of 1 appends, 2 inserts
// after the reference, 3 before it.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSpine_METHODS(M)                                                                              \
    M(HRESULT, AddSection, (KVRISpecObject_var iSection, int iMode, KVRISpecObject_var iReference),          \
      (iSection, iMode, iReference))                                                                         \
    M(HRESULT, RemoveSection, (KVRISpecObject_var iSection), (iSection))                                     \
    M(HRESULT, ReplaceSection, (KVRISpecObject_var iOld, KVRISpecObject_var iNew), (iOld, iNew))             \
    M(HRESULT, GetSections,                                                                                  \
      (KVRListValKVRISpecObject_var& oSections, KVRISpecObject_var& oStartTangent,                           \
       KVRISpecObject_var& oEndTangent),                                                                     \
      (oSections, oStartTangent, oEndTangent))                                                               \
    M(HRESULT, AddGuide, (KVRISpecObject_var iGuide, int iMode, KVRISpecObject_var iReference),              \
      (iGuide, iMode, iReference))                                                                           \
    M(HRESULT, ReplaceGuide, (KVRISpecObject_var iOld, KVRISpecObject_var iNew), (iOld, iNew))               \
    M(HRESULT, RemoveGuide, (KVRISpecObject_var iGuide), (iGuide))                                           \
    M(HRESULT, GetGuides, (KVRListValKVRISpecObject_var& oGuides), (oGuides))                                \
    M(HRESULT, SetStartPoint, (KVRISpecObject_var iPoint), (iPoint))                                         \
    M(HRESULT, GetStartPoint, (KVRISpecObject_var& oPoint), (oPoint))                                        \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSpine, KVRBaseUnknown, KVRIWFXSpine_METHODS)
