#pragma once
// A feature with several geometric answers computes all of them at once: one body a solution,
// appended to the caller's list, and an array of descriptors, k ints a solution back to back, whose
// layout depends on the feature's kind. The array is allocated with new int[]; the caller owns it
// from the moment the pointer is filled and frees it with delete[]. The bodies stay the feature's
// geometry: the list does not own them.

#include "KVRLists.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIWFXPreviewMultiple)
class KVR_PLATFORM_API KVRIWFXPreviewMultiple : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXPreviewMultiple)
public:
    // The number of solutions. Raises a platform error when the computation breaks down, possibly
    // after listing bodies and filling the array.
    virtual int ComputeAllSolutions(KVRListPtrKVRBody& oBodies, int*& oDescriptors) = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXPreviewMultiple)
