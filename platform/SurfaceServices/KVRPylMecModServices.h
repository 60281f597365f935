#pragma once
// Part-modelling services on features: the contextual children an operation made for its inputs.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRPylMecModServices {
public:
    // Appends the feature's contextual children to `children`, in the order they were made. A
    // feature without any (or null) adds nothing. `mode` is recorded by callers and not used.
    static HRESULT GetContextualChildren(const KVRISpecObject_var& feature,
                                         KVRListValKVRISpecObject_var& children, int mode = 0);
    // 1 for a hybrid set, or an ordered geometrical set; 0 otherwise and for null. The store keeps
    // both as flags of the feature.
    static int IsAnHybridTool(const KVRISpecObject_var& feature);
    static int IsAnOGS(const KVRISpecObject_var& feature);
};

namespace kvr {
// Where the host kit keeps a feature's contextual children: a facet under this identifier.
inline constexpr IID IID_KVRPlatformContextualChildren = KVRMakeGUID("KVRPlatformContextualChildren");
class KVR_PLATFORM_API ContextualChildren : public KVRBaseUnknown {
public:
    ContextualChildren();
    KVRListValKVRISpecObject_var children;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;
};
} // namespace kvr
