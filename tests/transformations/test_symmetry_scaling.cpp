// The symmetry and the scaling, reached through the dictionary: one reference element each, and the
// scaling's ratio, whose value the attribute set stores.

#include "KVRIKpvParm.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSymmetry.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Holds one symmetry and one scaling for each test, both as features, for planting and inspecting
// attributes, and as the interfaces under test.
class SymmetryScalingTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because Make relies on what the base fixture prepares.
        KVRModuleFixture::SetUp();
        symmetryFeature_ = Make("WFXSymmetry");
        scalingFeature_ = Make("WFXScaling");
        symmetry_ = KVRIWFXSymmetry_var(symmetryFeature_);
        scaling_ = KVRIWFXScaling_var(scalingFeature_);
        // A fatal failure in SetUp keeps gtest from running the test body, which would otherwise
        // call through a null handle.
        ASSERT_TRUE(symmetry_);
        ASSERT_TRUE(scaling_);
    }
    void TearDown() override
    {
        // The handles are let go before the base tear-down. Left to the destructor they would
        // still be held while the base takes down its environment, since gtest destroys the
        // fixture only after TearDown.
        symmetry_ = nullptr;
        scaling_ = nullptr;
        symmetryFeature_ = nullptr;
        scalingFeature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    KVRISpecObject_var symmetryFeature_, scalingFeature_;
    KVRIWFXSymmetry_var symmetry_;
    KVRIWFXScaling_var scaling_;
};

// Element to transform, creation mode (TRUE until written) and reference, alike on both kinds.
template <class Interface>
void CheckCommonAccessors(Interface& kind, const KVRISpecObject_var& feature,
                          const KVRISpecObject_var& element, const KVRISpecObject_var& reference)
{
    // Starts at FALSE, the opposite of the expected default, so an untouched argument fails the
    // check.
    unsigned char mode = FALSE;
    EXPECT_EQ(kind->GetCreationMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE) << "unvalued reads as TRUE";
    // FALSE is the telling value to write: TRUE would read back the same even if nothing had been
    // stored.
    EXPECT_EQ(kind->SetCreationMode(FALSE), S_OK);
    kind->GetCreationMode(mode);
    EXPECT_EQ(mode, FALSE);

    EXPECT_EQ(kind->SetElemToTransfo(element), S_OK);
    KVRISpecObject_var read;
    EXPECT_EQ(kind->GetElemToTransfo(read), S_OK);
    EXPECT_TRUE(read == element);

    EXPECT_EQ(kind->SetReference(reference), S_OK);
    // The attribute is inspected directly as well as through the getter, which alone would not
    // show where the setter put the reference.
    EXPECT_TRUE(KVRPlatformTest::Object(feature, "Reference") == reference);
    // `read` still holds the element from above, so the getter has to replace it for the next
    // check to pass.
    EXPECT_EQ(kind->GetReference(read), S_OK);
    EXPECT_TRUE(read == reference);
}

TEST_F(SymmetryScalingTest, EachKindIsServedOnItsOwnLateType)
{
    EXPECT_STREQ(symmetry_->IsA(), "KVRWFXSymmetryExt");
    EXPECT_STREQ(scaling_->IsA(), "KVRWFXScalingExt");
    // Each interface is asked for on the other kind's feature and must come back null.
    EXPECT_FALSE(KVRIWFXSymmetry_var(scalingFeature_));
    EXPECT_FALSE(KVRIWFXScaling_var(symmetryFeature_));
}

TEST_F(SymmetryScalingTest, CommonAccessors)
{
    {
        SCOPED_TRACE("symmetry");
        // Element and reference are separate features, so mixing up the two attributes would show.
        CheckCommonAccessors(symmetry_, symmetryFeature_, Make("WFXLine"), Make("WFXPoint"));
    }
    {
        SCOPED_TRACE("scaling");
        CheckCommonAccessors(scaling_, scalingFeature_, Make("WFXLine"), Make("WFXPoint"));
    }
}

// A null reference is handed to the store as it comes: the attribute then holds a null value rather
// than being cleared, and the store's verdict is the result.
TEST_F(SymmetryScalingTest, NullOrRefusedReferenceIsTheStoresToJudge)
{
    // A reference is stored first, so the null has something to replace and ValuedNull can't be
    // mistaken for the initial state.
    symmetry_->SetReference(Make("WFXPoint"));
    EXPECT_EQ(symmetry_->SetReference(KVRISpecObject_var()), S_OK);
    EXPECT_EQ(StateOf(symmetryFeature_, "Reference"), State::ValuedNull);
    KVRISpecObject_var read = Make("WFXPoint");
    EXPECT_EQ(symmetry_->GetReference(read), S_OK);
    EXPECT_FALSE(read);

    // The scaling feature has no reference yet, so after the refusal the attribute must still be
    // unvalued.
    KVRPlatformTest::SetRefuseWrites(scalingFeature_, "Reference", true);
    EXPECT_EQ(scaling_->SetReference(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(StateOf(scalingFeature_, "Reference"), State::Unvalued);
}

TEST_F(SymmetryScalingTest, RatioValueCreatesThenValuatesTheRatioParameter)
{
    EXPECT_EQ(scaling_->SetRatioValue(2.5), S_OK);
    EXPECT_EQ(StateOf(scalingFeature_, "Ratio"), State::Valued);
    double value = 0;
    EXPECT_EQ(scaling_->GetRatioValue(value), S_OK);
    EXPECT_EQ(value, 2.5);
    KVRIKpvParm_var ratio;
    ASSERT_EQ(scaling_->GetRatio(ratio), S_OK);
    ASSERT_TRUE(ratio);
    EXPECT_EQ(ratio->GetName(), KVRUnicodeString("Ratio"));
    const kvr::Magnitude* magnitude = kvr::LiteralMagnitude(ratio.get());
    ASSERT_NE(magnitude, nullptr);
    EXPECT_EQ(*magnitude, kvr::Magnitude::Real) << "a ratio has no unit";
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateRealLiteral"), 0)
        << "the attribute set makes the parameter, not the private factory";

    // The second value goes into the existing parameter. `ratio` was fetched before this call, so
    // reading 0.5 through it shows that the parameter changed in place and was not replaced.
    EXPECT_EQ(scaling_->SetRatioValue(0.5), S_OK);
    KVRIKpvParm_var same;
    scaling_->GetRatio(same);
    EXPECT_TRUE(same == ratio);
    EXPECT_EQ(ratio->GetValueObject()->ToReal(), 0.5);
}

TEST_F(SymmetryScalingTest, RatioParameterGivenByTheCallerIsValuatedInPlace)
{
    // The name "Mine" and the value 1.0 differ from what SetRatioValue would create, so the checks
    // below can tell the caller's parameter from a new one called "Ratio".
    const kvr::SpecFeature_var literal =
        kvr::MakeLiteral(container_.get(), kvr::Magnitude::Real, 1.0, "Mine");
    const KVRIKpvParm_var given(literal.get());
    ASSERT_TRUE(given);
    EXPECT_EQ(scaling_->SetRatio(given), S_OK);
    KVRIKpvParm_var ratio;
    scaling_->GetRatio(ratio);
    EXPECT_TRUE(ratio == given);
    EXPECT_EQ(scaling_->SetRatioValue(3.0), S_OK);
    // Read through the caller's own handle: SetRatio stored this very parameter, and the new value
    // reaches everyone who holds it.
    EXPECT_EQ(given->GetValueObject()->ToReal(), 3.0);
    EXPECT_EQ(given->GetName(), KVRUnicodeString("Mine"));
}

// Every way the store can be out of reach or refuse leaves the ratio as it was and says so.
TEST_F(SymmetryScalingTest, RatioValueThatCannotBeStoredFails)
{
    enum class Fault { NoAccess, QueryThrows, NoAttrSet, RefusedWrite, UnresolvedKey };
    for (const Fault fault :
         {Fault::NoAccess, Fault::QueryThrows, Fault::NoAttrSet, Fault::RefusedWrite, Fault::UnresolvedKey}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A new feature for each fault, so an earlier pass can't leave a ratio behind and Unvalued
        // is the right state at the end.
        KVRISpecObject_var f = Make("WFXScaling");
        const KVRIWFXScaling_var scaling(f);
        switch (fault) {
        case Fault::NoAccess:
            KVRPlatformTest::SetNoAttrAccess(f, true);
            break;
        case Fault::QueryThrows:
            KVRPlatformTest::SetAttrAccessThrows(f, true);
            break;
        case Fault::NoAttrSet:
            KVRPlatformTest::SetNoAttrSet(f, true);
            break;
        case Fault::RefusedWrite:
            KVRPlatformTest::SetRefuseWrites(f, "Ratio", true);
            break;
        case Fault::UnresolvedKey:
            // Set for the type, so it would also affect the WFXScaling features of later passes if
            // it were not reset.
            KVRPlatformTest::SetKeyUnresolvable("WFXScaling", "Ratio", true);
            break;
        }
        // The count is taken after the feature is made and the fault armed, so a difference can
        // only come from the call.
        const long features = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
        EXPECT_EQ(scaling->SetRatioValue(2.0), E_FAIL);
        EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), features) << "no stray parameter";
        // The faults are lifted before the state is read, as the check itself needs the store and
        // the Ratio key within reach.
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::SetNoAttrAccess(f, false);
        KVRPlatformTest::SetAttrAccessThrows(f, false);
        KVRPlatformTest::SetNoAttrSet(f, false);
        EXPECT_EQ(StateOf(f, "Ratio"), State::Unvalued);
    }
}

TEST_F(SymmetryScalingTest, WithoutAttributeAccess)
{
    KVRPlatformTest::PlantObject(scalingFeature_, "Reference", Make("WFXPoint"));
    // A ratio of 4.0 is in place before access is cut, so the 7.0 read below shows that the stored
    // value was not reached.
    scaling_->SetRatioValue(4.0);
    KVRPlatformTest::SetNoAttrAccess(scalingFeature_, true);
    KVRPlatformTest::SetNoAttrAccess(symmetryFeature_, true);

    // The handle getters clear what the caller passed, unlike GetRatioValue, which leaves its
    // argument as it was. Callers of the latter must give the variable a value beforehand, since
    // S_OK does not mean it was filled.
    KVRISpecObject_var reference = Make("WFXPoint");
    EXPECT_EQ(scaling_->GetReference(reference), S_OK);
    EXPECT_FALSE(reference);
    KVRIKpvParm_var ratio;
    EXPECT_EQ(scaling_->GetRatio(ratio), S_OK);
    EXPECT_FALSE(ratio);
    double value = 7.0;
    EXPECT_EQ(scaling_->GetRatioValue(value), S_OK);
    EXPECT_EQ(value, 7.0) << "the caller's value is kept";
    unsigned char mode = FALSE;
    EXPECT_EQ(symmetry_->GetCreationMode(mode), S_OK);
    // Without access the mode falls back to the same TRUE as an unvalued attribute.
    EXPECT_EQ(mode, TRUE);

    // Even a null parameter is refused without access, and the ratio stored earlier must still be
    // valued at the end.
    EXPECT_EQ(scaling_->SetRatio(KVRIKpvParm_var()), E_FAIL);
    EXPECT_EQ(symmetry_->SetReference(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(symmetry_->SetCreationMode(FALSE), E_FAIL);
    // Access is restored before the state checks, which look into the same features.
    KVRPlatformTest::SetNoAttrAccess(scalingFeature_, false);
    KVRPlatformTest::SetNoAttrAccess(symmetryFeature_, false);
    EXPECT_EQ(StateOf(symmetryFeature_, "Reference"), State::Unvalued);
    EXPECT_EQ(StateOf(scalingFeature_, "Ratio"), State::Valued);
}

} // namespace
