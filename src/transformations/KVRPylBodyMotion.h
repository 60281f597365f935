#pragma once
// What the three body-motion extensions share. A body motion never reads its own attributes: it
// asks the tool path that aggregates it, found anew at each call. A motion is built with the
// geometric factory of the body motion and the tool path's software configuration, which is
// released once the motion is built, on every path.

#include "KVRGeoFactory.h"
#include "KVRIWFXToolPath.h"
#include "KVRSoftwareConfiguration.h"

namespace KVRPylBodyMotion {

// The aggregating feature of the extended body motion, as a tool path; null without one.
KVRIWFXToolPath_var ToolPath(const KVRBaseUnknown* ext);
// The tool path's motion type; 0 for a null tool path.
int MotionType(const KVRIWFXToolPath_var& toolPath);
// The tool path's applicative level; 0 when it does not answer one.
int ApplicativeLevel(const KVRIWFXToolPath_var& toolPath);
// The current geometric factory of the extended body motion; null without one.
KVRGeoFactory_var GeoFactory(const KVRBaseUnknown* ext);

// The tool path's software configuration for the lifetime of the guard; a missing one is null and
// is handed on as such.
class Configuration {
public:
    explicit Configuration(const KVRIWFXToolPath_var& toolPath);
    ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;
    KVRSoftwareConfiguration* get() const { return configuration_; }

private:
    KVRSoftwareConfiguration* configuration_ = nullptr;
};

} // namespace KVRPylBodyMotion
