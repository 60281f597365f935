#include "KVRPylUtilitiesTolerantModeling.h"

namespace {
constexpr double kDefaultLayDownTolerance = 0.001;
}

double KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(const KVRGeoFactory_var& factory)
{
    return factory ? factory->LayDownTolerance() : kDefaultLayDownTolerance;
}
