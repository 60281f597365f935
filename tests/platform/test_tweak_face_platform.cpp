// What the tweak face relies on in the platform: the direction the public factory makes and the
// container's dimension provider.

#include "KVRIDimProvider.h"
#include "KVRIWFXDirection.h"
#include "KVRIWFXFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Journal;
using KVRPlatformTest::JournalCount;

// Reaches each service the way a caller would, the factory through a tweak face feature and the
// dimension provider by querying the container, then compares the returned objects with what the
// journal recorded. Arguments are read from the last journal entry, so each such check has to
// follow its call before another journaled call is made. Both tests end by switching their service
// off and asking once more.
class TweakFacePlatformTest : public KVRPlatformFixture {};

TEST_F(TweakFacePlatformTest, FactoryDirectionIsByComponentsOrByElementAndCanMakeNone)
{
    const auto owner = KVRPlatformTest::CreateFeature(container_, "WFXTweakFace");
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXFactory(KVRBaseUnknown_var(owner));
    ASSERT_TRUE(factory);

    const KVRIWFXDirection_var direction = factory->CreateDirection(nullptr);
    ASSERT_TRUE(direction);
    EXPECT_EQ(KVRISpecObject_var(direction)->GetLateTypeName().str(), "WFXDirection");
    EXPECT_TRUE(direction->IsByComponents());
    EXPECT_TRUE(direction->IsDefined());
    // The starting values all differ from the expected 1, 0, 0, so a call that returned S_OK
    // without writing one of them would be noticed.
    double x = 0, y = 7, z = 7;
    EXPECT_EQ(direction->GetComponents(x, y, z), S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1.0, 0.0, 0.0}));
    ASSERT_EQ(JournalCount("KVRIWFXFactory::CreateDirection"), 1);
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"null"});

    const auto line = KVRPlatformTest::CreateFeature(container_, "WFXPoint", "Line");
    const KVRIWFXDirection_var byElement = factory->CreateDirection(line);
    ASSERT_TRUE(byElement);
    EXPECT_FALSE(byElement->IsByComponents());
    KVRISpecObject_var element;
    EXPECT_EQ(byElement->GetElement(element), S_OK);
    EXPECT_EQ(element, line);
    // An element is journaled under the name it was created with, and a missing one as the text
    // null.
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"Line"});

    ASSERT_EQ(KVRISpecAttrSet_var(owner)->SetSpecObject(kvr::CatalogKey("WFXTweakFace", "TranslateDir"),
                                                        KVRISpecObject_var(direction), 0),
              S_OK);
    EXPECT_EQ(KVRPlatformTest::Owner(KVRISpecObject_var(direction)), owner)
        << "owned by the attribute it is first written to";

    kvr::SetCreatorMakesNone(container_.get(), "CreateDirection", true);
    EXPECT_FALSE(factory->CreateDirection(nullptr));
    // The three calls are the one with null, the one with the line and the one just refused.
    EXPECT_EQ(JournalCount("KVRIWFXFactory::CreateDirection"), 3) << "journaled also when it makes none";
}

TEST_F(TweakFacePlatformTest, DimensionProviderJournalsTheReplacedParameterUnlessSwitchedOff)
{
    const auto feature = KVRPlatformTest::CreateFeature(container_, "WFXTweakFace", "Tweak");
    const auto literal = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature))
                             ->CreateLengthLiteral(2.0, "Offset");
    KVRIDimProvider_var provider(static_cast<KVRBaseUnknown*>(container_.get()));
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->ParameterReplaced(feature, literal), S_OK);
    ASSERT_EQ(JournalCount("KVRIDimProvider::ParameterReplaced"), 1);
    EXPECT_EQ(Journal().back().subject, feature.get());
    EXPECT_EQ(Journal().back().args, (std::vector<std::string>{"Tweak", "Offset"}));
    // A null replacement is accepted as well and still leaves an entry, with null in place of the
    // literal's name.
    EXPECT_EQ(provider->ParameterReplaced(feature, nullptr), S_OK);
    EXPECT_EQ(Journal().back().args, (std::vector<std::string>{"Tweak", "null"}));

    // The pointer already held is dropped first, so the last check rests on a fresh query made
    // after the switch.
    provider = nullptr;
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIDimProvider, true);
    EXPECT_FALSE(KVRIDimProvider_var(static_cast<KVRBaseUnknown*>(container_.get())));
}

} // namespace
