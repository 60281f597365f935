#pragma once
// The bead's feature interface. The bead has no catalog keys: every attribute is reached by name
// through the key tool kit, and each method gives the tool kit's result.
//
// Which dimensions apply follows the type ("W" for type 2, "R1" for type 1, any other type switches
// neither) and the fillet activity (the fillet radius). A parameter that does not apply keeps its
// value; only its access level and its inapplicable flag change, and a parameter stored later is
// switched at once by the current type or activity.

#include "KVRIWFXBead.h"
#include "KVRPylExtension.h"

class KVRWFXBeadExt : public KVRIWFXBead {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBeadExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBead_METHODS)

private:
    // Gives "W" and "R1", each when not null, the applicability of `type`.
    static void SwitchByType(int type, const KVRIKpvParm_var& w, const KVRIKpvParm_var& r1);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBead, KVRWFXBeadExt)
