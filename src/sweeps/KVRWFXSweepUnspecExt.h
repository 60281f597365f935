#pragma once
// The explicit sweep, reached only through its two ties (KVRIWFXSweepUnspec and
// KVRIWFXDefaultPositioner), on every sweep whatever its kind. Its inputs live in three objects: the
// type object ("WFXSweepUnspec": options and the two links below), the positioning inputs
// ("WFXSweepUnspecPosInputs", the type object's PositioningInputs) and the positioned profile (a
// "WFXPositionTransfo", the type object's PositionedProfile), whose settings the sweep shows by
// forwarding to its KVRIWFXPositionTransfo.
//
// A sweep of the older layout has no positioning inputs: the first call that needs them migrates the
// legacy by-name attributes of the type object and of the positioned profile into them.

#include "KVRIWFXDefaultPositioner.h"
#include "KVRIWFXSweepUnspec.h"
#include "KVRPylExtension.h"

class KVRWFXSweepUnspecExt : public KVRBaseUnknown {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSweepUnspecExt)
public:
    KVR_DECLARE_METHODS(KVRIWFXSweepUnspec_METHODS)
    KVR_DECLARE_METHODS(KVRIWFXDefaultPositioner_METHODS)

    // The positioning inputs, migrated from the older layout while the type object has none; S_OK
    // with a non-null handle, else E_FAIL with a null one.
    HRESULT GetPositioningInputs(KVRISpecObject_var& oInputs);
    // Stores the positioning inputs on the type object and links the positioned profile to them; a
    // link the store refuses takes them off the type object again.
    HRESULT SetPositioningInputs(const KVRISpecObject_var& iInputs);
    // Creates the positioning inputs and moves the legacy attributes into them; once. A value whose
    // move is refused stays under its legacy name, and the first refusal is returned.
    HRESULT MigratePositioningInputs();

    // What the type object's PositioningInputs holds, never migrating; null when nothing.
    KVRISpecObject_var StoredPositioningInputs() const;

    // The positioning inputs for a method of their own: null when they cannot be had.
    KVRISpecObject_var Inputs();
};

KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXSweepUnspec, KVRWFXSweepUnspecExt)
KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXDefaultPositioner, KVRWFXSweepUnspecExt)
