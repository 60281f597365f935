// The axis-to-axis, reached through the dictionary: the axis system moved from and the one moved to.

#include "KVRIWFXAxisToAxis.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks that the axis-to-axis keeps its two axis systems in separate attributes, serves the
// creation mode and the element to transform, and refuses writes when attributes cannot be
// reached. The tests write through the interface, then compare the raw attributes of feature_ or
// read the values back.
class AxisToAxisTest : public KVRFeatureFixture<KVRIWFXAxisToAxis> {
protected:
    AxisToAxisTest() : KVRFeatureFixture("WFXAxisToAxis") {}
    KVRIWFXAxisToAxis_var& axisToAxis_ = interface_;
};

TEST_F(AxisToAxisTest, ServedOnAxisToAxisOnly)
{
    EXPECT_STREQ(axisToAxis_->IsA(), "KVRWFXAxisToAxisExt");
    // The handle comes out null when the feature does not serve the interface.
    EXPECT_FALSE(KVRIWFXAxisToAxis_var(Make("WFXAffinity")));
}

// A crossed pair would move the element backwards: each accessor must reach its own attribute.
TEST_F(AxisToAxisTest, OriginAndTargetAxesAreKeptApart)
{
    const KVRISpecObject_var from = Make("WFXPoint", "from"), to = Make("WFXPoint", "to");
    EXPECT_EQ(axisToAxis_->SetAxisOrigin(from), S_OK);
    EXPECT_EQ(axisToAxis_->SetAxis(to), S_OK);
    // The raw attributes are checked as well, since a setter and a getter crossed in the same way
    // would still agree with each other.
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "AxisOrigin") == from);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "Axis") == to);
    KVRISpecObject_var read;
    EXPECT_EQ(axisToAxis_->GetAxisOrigin(read), S_OK);
    EXPECT_TRUE(read == from);
    EXPECT_EQ(axisToAxis_->GetAxis(read), S_OK);
    EXPECT_TRUE(read == to);
}

TEST_F(AxisToAxisTest, SharedTransformationAttributes)
{
    unsigned char mode = FALSE;
    EXPECT_EQ(axisToAxis_->GetCreationMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE) << "unvalued reads as TRUE";
    EXPECT_EQ(axisToAxis_->SetCreationMode(FALSE), S_OK);
    axisToAxis_->GetCreationMode(mode);
    EXPECT_EQ(mode, FALSE);

    const KVRISpecObject_var element = Make("WFXLine");
    EXPECT_EQ(axisToAxis_->SetElemToTransfo(element), S_OK);
    KVRISpecObject_var read;
    EXPECT_EQ(axisToAxis_->GetElemToTransfo(read), S_OK);
    EXPECT_TRUE(read == element);
}

TEST_F(AxisToAxisTest, WithoutAttributeAccess)
{
    const KVRISpecObject_var from = Make("WFXPoint");
    KVRPlatformTest::PlantObject(feature_, "AxisOrigin", from);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);

    // Starts non-null, so the check below shows that the getter clears the handle even while it
    // reports S_OK.
    KVRISpecObject_var read = from;
    EXPECT_EQ(axisToAxis_->GetAxisOrigin(read), S_OK);
    EXPECT_FALSE(read);
    EXPECT_EQ(axisToAxis_->SetAxisOrigin(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(axisToAxis_->SetAxis(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(axisToAxis_->SetCreationMode(FALSE), E_FAIL);

    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    // With access back, the old origin and the unset target prove that the refused setters stored
    // nothing.
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "AxisOrigin") == from);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Axis"), KVRPlatformTest::State::Unvalued);
}

} // namespace
