#pragma once
// The multi-selection container ("WFXMultiSel"): keeps its selection lists and the parallel entry
// lists (Id_Part1, Id_Part2, Status, BodyIndex, InfoInit) in step through every edit, and answers
// what is to build, to delete or pending. The extension holds nothing; the container's attributes
// are the whole state.

#include "KVRIWFXMultiSel.h"
#include "KVRPylExtension.h"

class KVRWFXMultiSelExt : public KVRIWFXMultiSel {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMultiSelExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXMultiSel_METHODS)

private:
    // Behind ExtractEntriesToDelete (2) and ExtractCompletionEntries (4).
    HRESULT ExtractEntriesWithStatus(int status, KVRListValKVRISpecObject_var& oOperations);
    // The walk shared by ClassifyOperations and GetLiveOperations: every child that is not a
    // common-context feature, numbered against "Status"; `place` says where a status sends the
    // child (0 nowhere, 1 first list, 2 second list, -1 forbidden).
    template <class Place>
    HRESULT ClassifyChildren(KVRListValKVRISpecObject_var& first, KVRListValKVRISpecObject_var* second,
                             Place place);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSel, KVRWFXMultiSelExt)
