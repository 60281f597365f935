// What the trim relies on in the platform: its trim elements from the private factory.

#include "KVRIWFXFactory.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

namespace {

// Takes one new element from the private factory reached through a trim feature, then switches
// that creator off and asks again.
class TrimPlatformTest : public KVRPlatformFixture {};

TEST_F(TrimPlatformTest, TrimElementsAreNewOwnerlessAndJournaled)
{
    const KVRISpecObject_var trim = Make("WFXTrim");
    const KVRIWFXPrivateFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(trim);
    ASSERT_TRUE(factory);
    const KVRISpecObject_var made = factory->CreateTrimElement();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetLateTypeName().str(), "WFXTrimElement");
    EXPECT_FALSE(KVRPlatformTest::Owner(made));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateTrimElement"), 1);
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateTrimElement", true));
    // The factory fetched before the switch is used again, so the setting must act at each call,
    // not only when a factory is looked up.
    EXPECT_FALSE(factory->CreateTrimElement());
}

} // namespace
