#pragma once
// Tolerant modelling: the tolerance with which geometry is currently laid down.

#include "KVRGeoFactory.h"

class KVR_PLATFORM_API KVRPylUtilitiesTolerantModeling {
public:
    // The factory's current lay-down tolerance; 0.001 for a null factory.
    static double GetCurrentLayDownTolerance(const KVRGeoFactory_var& factory);
};
