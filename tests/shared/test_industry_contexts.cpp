// The industry context of the extract, shape-morphing and tweak-face features.

#include "KVRISurfacicIndustryContext.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestSharedExt.h"

#include <gtest/gtest.h>

namespace {

using namespace KVRPlatformTest;

// Every test here loops over these types, which must all keep the same contract for the
// IndustryType attribute.
const char* const kLateTypes[] = {"WFXExtract", "RZNShapeMorphing", "WFXTweakFace"};

class IndustryContextTest : public KVRModuleFixture {
protected:
    static HRESULT Get(const KVRISurfacicIndustryContext_var& context, int& type)
    {
        // Seeded with 7, a value no test expects back, so a getter that leaves its argument alone
        // is noticed even when it fails.
        auto value = static_cast<KVRSurfacicIndustryType>(7);
        const HRESULT hr = context->GetIndustryContext(value);
        type = value;
        return hr;
    }
};

TEST_F(IndustryContextTest, NeverWrittenReadsZeroAndFails)
{
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        const KVRISurfacicIndustryContext_var context(Make(lateType));
        ASSERT_TRUE(context);
        int type = -1;
        // A zero alone does not tell whether the attribute was written; the result code does.
        EXPECT_EQ(Get(context, type), E_FAIL);
        EXPECT_EQ(type, 0);
    }
}

TEST_F(IndustryContextTest, AWrittenContextReadsBackAndTheSameValueWritesNothing)
{
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        const auto feature = Make(lateType);
        const KVRISurfacicIndustryContext_var context(feature);
        ASSERT_EQ(context->SetIndustryContext(static_cast<KVRSurfacicIndustryType>(3)), S_OK);
        EXPECT_EQ(Integer(feature, "IndustryType"), 3);
        int type = -1;
        EXPECT_EQ(Get(context, type), S_OK);
        EXPECT_EQ(type, 3);
        // Tracing starts only after the first write, so the journal can show nothing but the
        // second, redundant call.
        TraceStore(true);
        ClearJournal();
        EXPECT_EQ(context->SetIndustryContext(static_cast<KVRSurfacicIndustryType>(3)), S_OK);
        EXPECT_EQ(JournalCount("store.write"), 0);
        // Switched off again so that the next type's first write is not traced.
        TraceStore(false);
    }
}

TEST_F(IndustryContextTest, WithoutAccessTheSetterFailsAndTheGetterReadsZero)
{
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        const auto feature = Make(lateType);
        PlantInteger(feature, "IndustryType", 2);
        const KVRISurfacicIndustryContext_var context(feature);
        // Access is withdrawn only after the value 2 is planted, so the getter's 0 below hides a
        // value that is really there.
        SetNoAttrAccess(feature, true);
        EXPECT_EQ(context->SetIndustryContext(static_cast<KVRSurfacicIndustryType>(4)), E_FAIL);
        int type = -1;
        EXPECT_EQ(Get(context, type), E_FAIL);
        EXPECT_EQ(type, 0);
        // Access is needed again to read the attribute; finding 2 and not 4 shows that the refused
        // setter wrote nothing.
        SetNoAttrAccess(feature, false);
        EXPECT_EQ(Integer(feature, "IndustryType"), 2);
    }
}

TEST_F(IndustryContextTest, TheAutoDetectedContextIsThePlatformsAndNoAttribute)
{
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        const auto feature = Make(lateType);
        const KVRISurfacicIndustryContext_var context(feature);
        auto type = static_cast<KVRSurfacicIndustryType>(7);
        EXPECT_EQ(context->GetAutoDetectIndustryContext(type), S_OK);
        EXPECT_EQ(type, 0);
        // The detected value 5 and the stored value 2 differ on purpose: a getter that read the
        // attribute would answer 2.
        PlantAutoDetectIndustryType(feature, 5);
        PlantInteger(feature, "IndustryType", 2);
        EXPECT_EQ(context->GetAutoDetectIndustryContext(type), S_OK);
        EXPECT_EQ(type, 5);
    }
}

} // namespace
