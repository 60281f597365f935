#pragma once
// A B-rep selection: a feature standing for a face, an edge or a vertex of a part's result. Two
// selections of the same element are distinct features; IsSameBRep tells them apart from others.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIYwBRep)
class KVR_PLATFORM_API KVRIYwBRep : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIYwBRep)
public:
    // Non-zero when `other` is a B-rep selection of the same element.
    virtual int IsSameBRep(KVRBaseUnknown* other) = 0;
};
KVR_DECLARE_HANDLE(KVRIYwBRep)
