// The rolling offset: getters that fail when they have nothing to give, the element list edited by
// toggling, and the length value read and written on the stored parameter only.

#include "KVRIWFXRollingOffset.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Drives the rolling offset feature through interface_ and checks each call twice: by its HRESULT
// and by what the attribute holds afterwards. States the interface can't produce, such as a null
// entry or a point stored as the length, are planted straight on feature_, and faults are armed
// there too. Literal and Listed supply a parameter to store and a one-string view of the element
// list.
class RollingOffsetTest : public KVRFeatureFixture<KVRIWFXRollingOffset> {
protected:
    RollingOffsetTest() : KVRFeatureFixture("WFXRollingOffset") {}

    // Goes through the private factory reached from the feature under test. The name is fixed at
    // "L" because these tests compare the parameter's identity and value, not its name.
    KVRIKpvParm_var Literal(double value)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_))
            ->CreateLengthLiteral(value, "L");
    }
    // Joins the element names with single spaces, so content and order compare in one go: E2
    // followed by E1 gives "E2 E1". The getter's result is dropped, so a failed read and an empty
    // list both come back as "".
    std::string Listed()
    {
        KVRListValKVRISpecObject_var list;
        interface_->GetOffsets(list);
        std::string text;
        // The platform list counts from 1, so the last element sits at Size() itself.
        for (int i = 1; i <= list.Size(); ++i)
            text += (text.empty() ? "" : " ") + list[i]->GetFeatureName().str();
        return text;
    }
};

TEST_F(RollingOffsetTest, OffsetsAppendAfterTheCallersAndFailOnlyWhenTheListEndsEmpty)
{
    KVRListValKVRISpecObject_var list;
    EXPECT_EQ(interface_->GetOffsets(list), E_FAIL);
    EXPECT_EQ(list.Size(), 0);

    const KVRISpecObject_var before = Make("WFXPoint", "before");
    list.Append(before);
    EXPECT_EQ(interface_->GetOffsets(list), S_OK) << "the caller's entry counts";
    ASSERT_EQ(list.Size(), 1);

    EXPECT_EQ(interface_->AddOffset(Make("WFXPoint", "E1")), S_OK);
    // Puts a null entry between the two points: the store now holds E1, null, E2, while the getter
    // hands out E1 and E2 after the caller's own entry, three in total.
    KVRPlatformTest::PlantObject(feature_, "Offset", KVRBaseUnknown_var());
    EXPECT_EQ(interface_->AddOffset(Make("WFXPoint", "E2")), S_OK);
    EXPECT_EQ(interface_->GetOffsets(list), S_OK);
    ASSERT_EQ(list.Size(), 3) << "the null entry left out";
    EXPECT_EQ(list[1], before);

    // Positions count stored entries, nulls included. With E1, null, E2 stored, 3 takes out E2;
    // the second call finds two entries left and fails.
    EXPECT_EQ(interface_->RemoveOffset(3), S_OK);
    EXPECT_EQ(interface_->RemoveOffset(3), E_FAIL) << "the store's answer";
    EXPECT_EQ(Listed(), "E1");

    // Writing an empty list leaves the attribute valued with an empty list rather than unvalued.
    // The getter still fails, since the caller's list ends empty as well.
    EXPECT_EQ(interface_->SetOffsets(KVRListValKVRISpecObject_var()), S_OK);
    EXPECT_EQ(StateOf(feature_, "Offset"), State::EmptyList);
    KVRListValKVRISpecObject_var empty;
    EXPECT_EQ(interface_->GetOffsets(empty), E_FAIL);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetOffsets(empty), E_FAIL);
    EXPECT_EQ(interface_->AddOffset(before), E_FAIL);
    EXPECT_EQ(interface_->RemoveOffset(1), E_FAIL);
    EXPECT_EQ(interface_->SetOffsets(list), E_FAIL);
}

TEST_F(RollingOffsetTest, ToggleTakesAListedElementOutAndAppendsAnyOther)
{
    const KVRISpecObject_var e1 = Make("WFXPoint", "E1"), e2 = Make("WFXPoint", "E2");
    interface_->AddOffset(e1);
    interface_->AddOffset(e2);
    EXPECT_EQ(interface_->ToggleOffset(e1), S_OK);
    EXPECT_EQ(Listed(), "E2");
    // Toggling twice does not restore the order: E1 leaves the front of "E1 E2" and comes back
    // behind E2.
    EXPECT_EQ(interface_->ToggleOffset(e1), S_OK);
    EXPECT_EQ(Listed(), "E2 E1") << "appended at the end";
}

// Without access or attribute set, or with the store refusing, the toggle fails and the list stays.
TEST_F(RollingOffsetTest, AToggleThatCannotEditFailsAndLeavesTheList)
{
    const KVRISpecObject_var e1 = Make("WFXPoint", "E1"), e2 = Make("WFXPoint", "E2");
    interface_->AddOffset(e1);
    // Builds a row whose fault is armed when the inner lambda runs, not when the table is built,
    // so the rows don't disturb one another. arm and element are captured by copy because they are
    // parameters of this lambda and the row outlives the call.
    const auto row = [&](const char* what, auto arm, const KVRISpecObject_var& element) {
        return KVRRefusedEditRow{what, [&, arm, element] {
                                     arm();
                                     return KVRRefusedEdit{
                                         [&, element] { return interface_->ToggleOffset(element); },
                                         E_FAIL,
                                         {{feature_, {"Offset"}}},
                                         {},
                                         [&] {
                                             // Lifts the three faults whichever one was armed, so
                                             // the next row starts from an editable feature.
                                             KVRPlatformTest::SetNoAttrAccess(feature_, false);
                                             KVRPlatformTest::SetNoAttrSet(feature_, false);
                                             KVRPlatformTest::SetRefuseWrites(feature_, "Offset", false);
                                         }};
                                 }};
    };
    // e1 is listed, so toggling it would remove it; e2 is not, so its toggle reaches the append,
    // which the refused write then stops.
    KVRExpectRefused(
        container_,
        {row(
             "without access", [&] { KVRPlatformTest::SetNoAttrAccess(feature_, true); }, e1),
         row(
             "without attribute set", [&] { KVRPlatformTest::SetNoAttrSet(feature_, true); }, e1),
         row(
             "refused append", [&] { KVRPlatformTest::SetRefuseWrites(feature_, "Offset", true); }, e2)});
    EXPECT_EQ(Listed(), "E1");
}

TEST_F(RollingOffsetTest, SupportAndLengthFailWhenNothingIsThere)
{
    // The handle starts out non-null, so finding it null afterwards proves that the failing getter
    // cleared it.
    KVRISpecObject_var support = Make("WFXPoint", "stale");
    EXPECT_EQ(interface_->GetSupport(support), E_FAIL);
    EXPECT_FALSE(support);
    const KVRISpecObject_var s = Make("WFXPoint", "S");
    EXPECT_EQ(interface_->SetSupport(s), S_OK);
    EXPECT_EQ(interface_->GetSupport(support), S_OK);
    EXPECT_EQ(support, s);

    KVRIKpvParm_var length;
    EXPECT_EQ(interface_->GetLength(length), E_FAIL);
    // The attribute is valued here, but its object does not answer the parameter interface, so the
    // getter fails just as it does for a length never set.
    KVRPlatformTest::PlantObject(feature_, "Length", KVRBaseUnknown_var(s));
    EXPECT_EQ(interface_->GetLength(length), E_FAIL) << "a point is no parameter";
    EXPECT_FALSE(length);
    const KVRIKpvParm_var literal = Literal(2.0);
    EXPECT_EQ(interface_->SetLength(literal), S_OK);
    EXPECT_EQ(interface_->GetLength(length), S_OK);
    EXPECT_EQ(length, literal);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetSupport(s), E_FAIL);
    EXPECT_EQ(interface_->SetLength(literal), E_FAIL);
}

TEST_F(RollingOffsetTest, LengthValueGoesThroughTheStoredParameterOnly)
{
    // Counted before the call, so a parameter created by the value setter would show up as one
    // more live feature.
    const int live = KVRLiveFeatures(container_);
    EXPECT_EQ(interface_->SetLengthValue(5.0), E_FAIL);
    EXPECT_EQ(KVRLiveFeatures(container_), live) << "no parameter made";
    EXPECT_EQ(StateOf(feature_, "Length"), State::Unvalued);
    // Starts at 9.0 to show that a failing read sets the value to 0.0.
    double value = 9.0;
    EXPECT_EQ(interface_->GetLengthValue(value), E_FAIL);
    EXPECT_EQ(value, 0.0);

    const KVRIKpvParm_var literal = Literal(2.0);
    interface_->SetLength(literal);
    EXPECT_EQ(interface_->SetLengthValue(5.0), S_OK);
    // Reads the literal itself rather than the getter, which proves that 5.0 went into the
    // parameter already stored and not into a new one.
    EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 5.0);
    EXPECT_EQ(interface_->GetLengthValue(value), S_OK);
    EXPECT_EQ(value, 5.0);

    // A parameter without a stored-unit view is neither read nor written.
    kvr::AsLiteral(literal.get())->withoutParmAsStored = true;
    EXPECT_EQ(interface_->SetLengthValue(7.0), E_FAIL);
    EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 5.0);
    value = 9.0;
    EXPECT_EQ(interface_->GetLengthValue(value), E_FAIL);
    EXPECT_EQ(value, 0.0);
}

} // namespace
