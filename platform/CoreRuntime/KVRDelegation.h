#pragma once
// The delegation service: some features answer geometric interfaces through another object, their
// delegate, which the platform names when the interface is asked for.

#include "KVRBaseUnknown.h"

// Asked of a delegating extension, it hands out the delegate itself instead of the extension.
inline constexpr IID IID_KVRInterfaceOnDelegate = KVRMakeGUID("KVRInterfaceOnDelegate");

class KVR_PLATFORM_API KVRDelegation {
public:
    // When `object` has a delegate answering `iid`, leaves that interface in `*pending` with one
    // reference for the caller and returns 0; else returns 1 with `*pending` untouched. A query:
    // journaled while queries are traced, as "KVRDelegation::canDelegate" with the object for
    // subject, the late-type name and the answer.
    static int canDelegate(const char* lateTypeName, KVRBaseUnknown* object, void** pending, const IID& iid);
};

namespace kvr {
// The private identifier under which a feature carries its delegate (an attached facet).
inline constexpr IID IID_DelegateOf = KVRMakeGUID("kvr::DelegateOf");
} // namespace kvr
