// The root late type's graphic properties: the feature's scripted show state.

#include "KVRIGraphicProperties.h"

#include "KVRPlatformRow.h"
#include "KVRStoreFeature.h"

KVR_DEFINE_INTERFACE(KVRIGraphicProperties, KVRBaseUnknown)

namespace {

class GraphicPropertiesRow final : public kvr::PlatformRow<KVRIGraphicProperties, GraphicPropertiesRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformGraphicPropertiesRow";
    static constexpr const char* kLateType = KVRImplicitRootLateType;
    static constexpr const char* kFramework = "DisplayKit";

    int IsShown() override
    {
        // An object that is no store feature gives null here and answers 0, the same as a hidden
        // feature, so 0 alone does not tell the two apart.
        const kvr::SpecFeature* feature = kvr::AsSpecFeature(GetImpl(0));
        return feature && feature->shown ? 1 : 0;
    }
};

// Static initialization constructs this entry, which ties the row to its interface and to Create;
// nothing here uses it by name, yet it must stay.
const KVRFillDictionary graphicPropertiesRow(GraphicPropertiesRow::Meta(),
                                             KVRIGraphicProperties::MetaObject(),
                                             &GraphicPropertiesRow::Create, nullptr);

} // namespace
