/*
 * Leads from an extension object to the tool path that owns its body motion, and reads type, level
 * and configuration from that handle, falling back to 0 or null when the tool path is null.
 */
#include "KVRPylBodyMotion.h"

#include "KVRIWFXApplicativeConfiguration.h"
#include "KVRWFXGeoServices.h"
#include "KVRYwAlgoConfigServices.h"

namespace KVRPylBodyMotion {

KVRIWFXToolPath_var ToolPath(const KVRBaseUnknown* ext)
{
    const KVRISpecObject_var bodyMotion(ext ? ext->GetImpl(0) : nullptr);
    if (!bodyMotion) return {};
    const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(bodyMotion->GetAggregatingFeature());
    return KVRIWFXToolPath_var(owner);
}

int MotionType(const KVRIWFXToolPath_var& toolPath)
{
    int type = 0;
    if (toolPath) toolPath->GetMotionType(type);
    return type;
}

int ApplicativeLevel(const KVRIWFXToolPath_var& toolPath)
{
    return toolPath ? KVRWFXApplicativeLevel(KVRBaseUnknown_var(toolPath)) : 0;
}

KVRGeoFactory_var GeoFactory(const KVRBaseUnknown* ext)
{
    return KVRWFXGetCurrentGeoFactory(KVRISpecObject_var(ext ? ext->GetImpl(0) : nullptr));
}

Configuration::Configuration(const KVRIWFXToolPath_var& toolPath)
    : configuration_(toolPath ? KVRYwAlgoConfigServices::GetConfiguration(KVRISpecObject_var(toolPath))
                              : nullptr)
{
}

Configuration::~Configuration()
{
    // Gives back the one reference held here. The class forbids copying, so two guards cannot
    // release the same pointer.
    if (configuration_) configuration_->Release();
}

} // namespace KVRPylBodyMotion
