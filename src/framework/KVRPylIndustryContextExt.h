#pragma once
// The industry context of the extract, shape-morphing and tweak-face features: the integer
// "IndustryType" of the feature's own late type. The three classes differ only in that key; the
// platform's adapter answers the auto-detected context.

#include "KVRISurfacicIndustryContext.h"
#include "KVRPylAttr.h"
#include "KVRPylExtension.h"

namespace KVRPylIndustryContext {
// 0 on entry; E_FAIL unless a value was read (also without attribute access). The tweak face's own
// interface reads its industry type through this too.
HRESULT GetIndustryType(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key,
                        KVRSurfacicIndustryType& oType);
// Writes only on change; E_FAIL without attribute access.
HRESULT SetIndustryType(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key,
                        const KVRSurfacicIndustryType& iType);
} // namespace KVRPylIndustryContext

// `KeyOf::Key()` names the "IndustryType" key of the class's late type.
template <class KeyOf> class KVRPylIndustryContextOf : public KVRESurfacicIndustryContextAdapter {
public:
    HRESULT SetIndustryContext(const KVRSurfacicIndustryType& iType) override
    {
        return KVRPylIndustryContext::SetIndustryType(this, KeyOf::Key(), iType);
    }
    HRESULT GetIndustryContext(KVRSurfacicIndustryType& oType) override
    {
        return KVRPylIndustryContext::GetIndustryType(this, KeyOf::Key(), oType);
    }
};

#define KVRPYL_DECLARE_INDUSTRY_CONTEXT(Class)                                                               \
    struct Class##Key {                                                                                      \
        static KVRPylAttr::Key Key();                                                                        \
    };                                                                                                       \
    class Class final : public KVRPylIndustryContextOf<Class##Key> {                                         \
        KVRPYL_DECLARE_EXTENSION(Class)                                                                      \
    };                                                                                                       \
    KVRPYL_DECLARE_BOA_CREATOR(KVRISurfacicIndustryContext, Class)

KVRPYL_DECLARE_INDUSTRY_CONTEXT(KVRPylExtractSolideIndustryContextExt)
KVRPYL_DECLARE_INDUSTRY_CONTEXT(KVRPylShapeMorphingIndustryContextExt)
KVRPYL_DECLARE_INDUSTRY_CONTEXT(KVRPylTweakFaceIndustryContextExt)
