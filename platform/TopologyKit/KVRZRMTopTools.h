#pragma once
// Topological tools: bodies made to hold a given piece of topology.

#include "KVRBody.h"

class KVR_PLATFORM_API KVRZRMTopTools {
public:
    // A new, empty body of `factory` of the kind a body holding `model` would be; the caller adds
    // the domains. Null without a factory or model. The mode changes nothing.
    static KVRBody_var CreateBodyWithTheSameTypeOf(const KVRTopology_var& model,
                                                   const KVRGeoFactory_var& factory, int mode);
};
