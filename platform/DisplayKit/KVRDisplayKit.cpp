/*
 * Defines two display interfaces and writes the payload of each model event as text, one string
 * per field in a fixed order, without the object itself.
 */
#include "KVRIModelEvents.h"
#include "KVRIVisProperties.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIVisProperties, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIModelEvents, KVRBaseUnknown)

KVRModelEvent::~KVRModelEvent() = default;

std::vector<std::string> KVRModify::Describe() const
{
    // Only the base interface gets a name: any other id with flag 2 reads {"other", "2"}.
    return {iid_ == IID_KVRBaseUnknown ? "KVRBaseUnknown" : "other", std::to_string(flag_)};
}

std::vector<std::string> KVRModifyShowAttribut::Describe() const
{
    return {std::to_string(show_), std::to_string(flag1_), std::to_string(flag2_)};
}

std::vector<std::string> KVRModifyVisProperties::Describe() const
{
    return {path_.GetObject() ? "path" : "no path", std::to_string(propertyType_),
            std::to_string(geometryType_), std::to_string(values_.GetLineType())};
}
