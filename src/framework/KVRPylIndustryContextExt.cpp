/*
 * Defines the three industry-context extensions and the two functions their shared template calls.
 * A call on an extension passes its own key class's Key() to GetIndustryType or SetIndustryType,
 * which convert between the enumeration and the stored integer.
 */
#include "KVRPylIndustryContextExt.h"

#define KVRPYL_DEFINE_INDUSTRY_CONTEXT(Class, lateType, key)                                                 \
    KVRPylAttr::Key Class##Key::Key() { return key; }                                                        \
    KVRPYL_DEFINE_EXTENSION(Class, KVRISurfacicIndustryContext, TypeOfClass_CodeExtension,                   \
                            KVRISurfacicIndustryContext::MetaObject(), lateType)                             \
    KVRPYL_BOA_CREATOR(KVRISurfacicIndustryContext, Class)

// The late type and the key must name the same feature type, as the extension reads its key on the
// feature it is attached to.
KVRPYL_DEFINE_INDUSTRY_CONTEXT(KVRPylExtractSolideIndustryContextExt, "WFXExtract",
                               WFX_KEY(Extract, IndustryType))
KVRPYL_DEFINE_INDUSTRY_CONTEXT(KVRPylShapeMorphingIndustryContextExt, "RZNShapeMorphing",
                               WFX_KEY_OF(RZNShapeMorphing, IndustryType))
KVRPYL_DEFINE_INDUSTRY_CONTEXT(KVRPylTweakFaceIndustryContextExt, "WFXTweakFace",
                               WFX_KEY(TweakFace, IndustryType))

namespace KVRPylIndustryContext {

HRESULT GetIndustryType(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, KVRSurfacicIndustryType& oType)
{
    int type = 0;
    const HRESULT hr = KVRPylAttr::GetInteger(ext, key, type, KVRPylAttr::EFailUnlessRead());
    // Assigned whatever hr says, so a failed read still overwrites the caller's value.
    oType = static_cast<KVRSurfacicIndustryType>(type);
    return hr;
}

HRESULT SetIndustryType(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key,
                        const KVRSurfacicIndustryType& iType)
{
    return KVRPylAttr::SetInteger(ext, key, static_cast<int>(iType));
}

} // namespace KVRPylIndustryContext
