#pragma once
// The multi-selection container ("WFXMultiSel"): the selected elements of one or two lists, one
// entry per operation or pending input with its status (0 kept, 1 to build, 2 to delete,
// 3 forbidden, 4 completion), the operation count and the common-context features. A list number
// other than 1 means the second list. KVRRawCollint pointers handed out are the caller's to delete;
// GetInfoInit fills a list the caller supplies.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXMultiSel_METHODS(M)                                                                           \
    M(HRESULT, AddPairedMultiSelElement, (const KVRISpecObject_var& iElement, int iListNumber),              \
      (iElement, iListNumber))                                                                               \
    M(HRESULT, AddMultiSelElement, (const KVRISpecObject_var& iElement), (iElement))                         \
    M(HRESULT, ReplaceMultiSelElement,                                                                       \
      (const KVRISpecObject_var& iOldElement, const KVRISpecObject_var& iNewElement, int iListNumber),       \
      (iOldElement, iNewElement, iListNumber))                                                               \
    M(HRESULT, RemoveMultiSelElement, (const KVRISpecObject_var& iElement, int iListNumber),                 \
      (iElement, iListNumber))                                                                               \
    M(HRESULT, RemoveAllMultiSelElements, (int iListNumber), (iListNumber))                                  \
    M(HRESULT, SetAllEntriesToBuild, (), ())                                                                 \
    M(HRESULT, GetMultiSelElementCount, (int& oCount, int iListNumber), (oCount, iListNumber))               \
    M(HRESULT, GetMultiSelElements, (KVRListValKVRISpecObject_var& oElements, int iListNumber),              \
      (oElements, iListNumber))                                                                              \
    M(HRESULT, PurgePendingEntries,                                                                          \
      (KVRListValKVRISpecObject_var& oPart1Inputs, KVRListValKVRISpecObject_var& oPart2Inputs),              \
      (oPart1Inputs, oPart2Inputs))                                                                          \
    M(HRESULT, ExtractEntriesToDelete, (KVRListValKVRISpecObject_var& oOperations), (oOperations))           \
    M(HRESULT, ExtractCompletionEntries, (KVRListValKVRISpecObject_var& oOperations), (oOperations))         \
    M(HRESULT, CompleteMultiSelPairs, (), ())                                                                \
    M(HRESULT, GetPairEntriesToBuild,                                                                        \
      (KVRListValKVRISpecObject_var& oOperations, KVRListValKVRISpecObject_var& oPart1Inputs,                \
       KVRListValKVRISpecObject_var& oPart2Inputs),                                                          \
      (oOperations, oPart1Inputs, oPart2Inputs))                                                             \
    M(HRESULT, GetEntriesToBuild,                                                                            \
      (KVRListValKVRISpecObject_var& oOperations, KVRListValKVRISpecObject_var& oPart1Inputs),               \
      (oOperations, oPart1Inputs))                                                                           \
    M(HRESULT, StoreEntryStatus, (KVRRawCollint* iBodyIndexes, KVRRawCollint* iStatuses),                    \
      (iBodyIndexes, iStatuses))                                                                             \
    M(HRESULT, ClearMultiSelLists, (), ())                                                                   \
    M(HRESULT, RebuildMultiSelLists, (), ())                                                                 \
    M(HRESULT, GetStatusList, (KVRRawCollint*& oStatuses), (oStatuses))                                      \
    M(HRESULT, GetBodyIndexList, (KVRRawCollint*& oBodyIndexes), (oBodyIndexes))                             \
    M(HRESULT, HasLiveEntries, (unsigned char& oAnswer), (oAnswer))                                          \
    M(HRESULT, GetPendingInputs, (KVRListValKVRISpecObject_var& oPart1Inputs), (oPart1Inputs))               \
    M(HRESULT, GetPendingPairInputs,                                                                         \
      (KVRListValKVRISpecObject_var& oPart1Inputs, KVRListValKVRISpecObject_var& oPart2Inputs),              \
      (oPart1Inputs, oPart2Inputs))                                                                          \
    M(HRESULT, ClassifyOperations,                                                                           \
      (KVRListValKVRISpecObject_var& oKept, KVRListValKVRISpecObject_var& oToDelete),                        \
      (oKept, oToDelete))                                                                                    \
    M(HRESULT, GetLiveOperations, (KVRListValKVRISpecObject_var& oOperations), (oOperations))                \
    M(HRESULT, GetOperationsToDelete, (KVRListValKVRISpecObject_var& oOperations), (oOperations))            \
    M(HRESULT, GetFirstLiveEntry, (KVRISpecObject_var& oOperation, int& oPosition), (oOperation, oPosition)) \
    M(HRESULT, GetInfoInit, (KVRRawCollint*& ioPositions), (ioPositions))                                    \
    M(HRESULT, MarkToDelete, (const KVRISpecObject_var& iFeature), (iFeature))                               \
    M(HRESULT, PurgeFeaturesToDelete, (), ())                                                                \
    M(HRESULT, GetOperationCount, (int& oCount), (oCount))                                                   \
    M(HRESULT, AddCommonContextFeature, (const KVRISpecObject_var& iFeature), (iFeature))                    \
    M(HRESULT, RemoveCommonContextFeature, (const KVRISpecObject_var& iFeature), (iFeature))                 \
    M(HRESULT, GetCommonContextFeatures, (KVRListValKVRISpecObject_var& oFeatures), (oFeatures))             \
    M(HRESULT, SetMultiSelVersion, (const int& iVersion), (iVersion))                                        \
    M(HRESULT, GetMultiSelVersion, (int& oVersion), (oVersion))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXMultiSel, KVRBaseUnknown, KVRIWFXMultiSel_METHODS)
