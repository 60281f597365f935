#pragma once
// Clean-up services the operators call on the parameters they made.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"

// Removes `literal` when no live attribute or relation refers to it (S_OK), else keeps it (S_FALSE).
// E_INVALIDARG for null or for a parameter that is not a store object.
KVR_PLATFORM_API HRESULT DeleteLiteralIfUnused(const KVRIKpvParm_var& literal);

class KVR_PLATFORM_API KVRPylUtilitiesOperators {
public:
    // Whether `element` can be laid down whole on `support` within `tolerance`: the result and the
    // diagnostic are what the host kit scripted for the element (ScriptFullLayDown; S_OK with the
    // diagnostic untouched when nothing was). Journaled as
    // "KVRPylUtilitiesOperators::CanBeFullyLaidDown" with the element for subject, the support's
    // name, the diagnostic passed in and the tolerance.
    static HRESULT CanBeFullyLaidDown(const KVRISpecObject_var& element, const KVRISpecObject_var& support,
                                      int& ioDiagnostic, double tolerance);
};
