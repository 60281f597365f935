// What curve features rely on in the platform: laws told from parameters, the generic vector, the
// parallel curve the public factory makes with its creation hook, the notifier facet and the
// journaled change-of-input and lay-down services with their settable results.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRIMMNotifier.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXSecondaryOutput.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"
#include "KVRVqtBaseVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Journal;
using KVRPlatformTest::JournalCount;

// Each test sets up platform objects in the fixture's container, calls one service and reads back
// both its result and the journal. Scripted results and hooks are set before the call they are
// meant to affect.
class CurvePlatformTest : public KVRPlatformFixture {};

TEST_F(CurvePlatformTest, LawIsNoParameterAndReadsAsZero)
{
    const auto law = KVRPlatformTest::MakeLaw(container_, "Pitch");
    EXPECT_TRUE(KVRIKpvLaw_var(law));
    EXPECT_EQ(KVRIKpvLaw_var(law)->GetName().str(), "Pitch");
    EXPECT_FALSE(KVRIKpvParm_var(law));
    EXPECT_FALSE(KVRIParmAsStored_var(law));
    EXPECT_EQ(law->GetLateTypeName().str(), "KvpLaw");

    const auto curve = KVRPlatformTest::CreateFeature(container_, "WFXCurvePar");
    // The attribute now holds a law where a length parameter could stand. Reading it as a real
    // number gives 0.0 and raises nothing, so a caller that needs to tell a law from a zero length
    // has to look at the object.
    KVRPlatformTest::PlantObject(curve, "Length1", KVRBaseUnknown_var(law));
    const KVRISpecAttrSet_var set(curve);
    EXPECT_EQ(set->GetRealValue(
                  KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXCurveParLength1,
                                                       "KVRMixedForm", "WFXCurvePar", "Length1", nullptr),
                  0),
              0.0);
    // Reading the number has not disturbed the attribute: the object in it is still the same law.
    EXPECT_EQ(KVRIKpvLaw_var(KVRPlatformTest::Object(curve, "Length1")), KVRIKpvLaw_var(law));
}

TEST_F(CurvePlatformTest, VectorCountsItsEntriesAndIndexesFromOne)
{
    const auto wire = KVRPlatformTest::CreateFeature(container_, "WFXPoint");
    // Others may hold the point as well, so the checks are on the change from this count.
    const long before = wire->RefCount();
    {
        KVRVqtBaseVector vector;
        vector.Append(KVRBaseUnknown_var(wire));
        // A null is an entry like any other: it counts in Size and reads back as an empty handle
        // at position 2.
        vector.Append(nullptr);
        EXPECT_EQ(vector.Size(), 2);
        EXPECT_EQ(wire->RefCount(), before + 1);
        EXPECT_EQ(vector[1], KVRBaseUnknown_var(wire));
        EXPECT_FALSE(vector[2]);
        // Valid positions run from 1 to Size. With two entries, 0 and 3 are the nearest ones
        // outside, and both raise instead of returning an empty handle.
        EXPECT_THROW((void)vector[0], KVRError::ThrowSmartPtr);
        EXPECT_THROW((void)vector[3], KVRError::ThrowSmartPtr);
        vector.RemoveAll();
        EXPECT_EQ(vector.Size(), 0);
        EXPECT_EQ(wire->RefCount(), before);
        // RemoveAll has just emptied the vector, so one entry goes back in; otherwise its
        // destructor would have nothing to release and the check after the block would prove
        // nothing.
        vector.Append(KVRBaseUnknown_var(wire));
    }
    EXPECT_EQ(wire->RefCount(), before) << "the vector gives its references back when it goes";
}

TEST_F(CurvePlatformTest, FactoryParallelCurveStoresItsInputsAndRunsTheHook)
{
    const auto owner = KVRPlatformTest::CreateFeature(container_, "WFXCurvePar");
    const auto reference = KVRPlatformTest::CreateFeature(container_, "WFXPoint", "Ref");
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXFactory(KVRBaseUnknown_var(owner));
    ASSERT_TRUE(factory);
    int hooked = 0;
    // The factory calls this for the curve it has just made, before handing it to the caller, so
    // the facet set here is already there when CreateCurvePar returns. The counter is captured by
    // reference to show one call per curve.
    KVRPlatformTest::SetFactoryCreationHook(container_, [&hooked](const KVRISpecObject_var& made) {
        ++hooked;
        KVRPlatformTest::MarkSecondaryOutput(made);
    });

    const auto twin = factory->CreateCurvePar(reference, nullptr, nullptr, TRUE, 3, FALSE, 0);
    ASSERT_TRUE(twin);
    EXPECT_EQ(hooked, 1);
    EXPECT_TRUE(KVRIWFXSecondaryOutput_var(twin));
    EXPECT_EQ(KVRPlatformTest::Object(twin, "Offset"), reference);
    // A null support or length argument leaves its attribute Unvalued; it does not store a null
    // value.
    EXPECT_EQ(KVRPlatformTest::StateOf(twin, "Support"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::StateOf(twin, "Length1"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "Orientation"), 1);
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "Type"), 3);
    ASSERT_EQ(JournalCount("KVRIWFXFactory::CreateCurvePar"), 1);
    // Arguments are journaled in call order as text: objects by name, missing ones as null, TRUE
    // and FALSE as 1 and 0. So (reference, nullptr, nullptr, TRUE, 3, FALSE, 0) gives Ref, null,
    // null, 1, 3, 0, 0.
    EXPECT_EQ(Journal().back().args, (std::vector<std::string>{"Ref", "null", "null", "1", "3", "0", "0"}));

    KVRISpecAttrKey* otherSide =
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXCurveParOtherSide, "KVRMixedForm",
                                             "WFXCurvePar", "OtherSide", nullptr);
    // Storing the curve in OtherSide is also what makes the feature its owner.
    ASSERT_EQ(KVRISpecAttrSet_var(owner)->SetSpecObject(otherSide, twin, 0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Owner(twin), owner) << "a factory companion is aggregated where it is stored";

    // With the creator set to make nothing, the factory returns an empty handle and the hook does
    // not run, so its count stays at 1.
    kvr::SetCreatorMakesNone(container_.get(), "CreateCurvePar", true);
    EXPECT_FALSE(factory->CreateCurvePar(reference, nullptr, nullptr, TRUE, 3, FALSE, 0));
    EXPECT_EQ(hooked, 1);
}

TEST_F(CurvePlatformTest, NotifierAndServicesAreJournaledWithTheirResults)
{
    const auto feature = KVRPlatformTest::CreateFeature(container_, "WFXCurvePar", "Owner");
    const auto other = KVRPlatformTest::CreateFeature(container_, "WFXPoint", "P");
    EXPECT_FALSE(KVRIMMNotifier_var(feature));
    // The facet is absent until it is attached. The code given here is what its notifications
    // return, and a failing one is journaled all the same.
    KVRPlatformTest::AttachNotifier(feature, E_FAIL);
    const KVRIMMNotifier_var notifier(feature);
    ASSERT_TRUE(notifier);
    EXPECT_EQ(notifier->NotifyCreate(KVRBaseUnknown_var(other)), E_FAIL);
    EXPECT_EQ(Journal().back().service, "KVRIMMNotifier::NotifyCreate");
    EXPECT_EQ(Journal().back().subject, feature.get());
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"P"});

    const KVRBaseUnknown_var f(feature), o(other);
    EXPECT_EQ(KVRPylUtilitiesServices::SendIChangeMainInput(f, o, nullptr), S_OK);
    EXPECT_EQ(Journal().back().args, (std::vector<std::string>{"P", "null"}));
    // Replaces the default S_OK for the calls that follow.
    KVRPlatformTest::SetChangeMainInputResult(E_INVALIDARG);
    EXPECT_EQ(KVRPylUtilitiesServices::SendIChangeMainInput(f, o, o), E_INVALIDARG);
    // A null feature is turned away with E_FAIL before the set result applies, and is not
    // journaled: three calls leave two entries.
    EXPECT_EQ(KVRPylUtilitiesServices::SendIChangeMainInput(nullptr, o, o), E_FAIL);
    EXPECT_EQ(JournalCount("KVRPylUtilitiesServices::SendIChangeMainInput"), 2);

    // Unlike the change of input, this service accepts a null feature, answers S_OK and journals
    // the call, so two calls give two entries.
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(nullptr), S_OK);
    KVRPlatformTest::SetTolerantLayDownStoreResult(E_FAIL);
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(f), E_FAIL);
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"Owner"});
    EXPECT_EQ(JournalCount("KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance"), 2);
}

} // namespace
