#pragma once
// Features made on the geometry of other features.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRPylUtilitiesSpec {
public:
    // A new "WFXPoint" on a vertex of `curve`, in the curve's container; `indicator` receives what
    // the curve's geometry script says of that vertex. Null for a null curve, a curve outside a
    // container, or a script that makes none. Journaled with the curve for subject and the mode.
    static KVRISpecObject_var FeaturizeVertexOnCurve(const KVRISpecObject_var& curve, int& indicator,
                                                     int mode, const KVRISpecObject_var& second);
};
