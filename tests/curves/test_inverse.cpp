// The inversion and the local inversion: the flip of +1, -1 and the unvalued 2, other values kept,
// a flip that cannot be written reported by the orientation that stands, and the local inversion
// forwarding both methods or raising the null-handle error when its feature is no inversion.

#include "KVRIWFXInverse.h"
#include "KVRIWFXInverseLocal.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

namespace {

class InverseTest : public KVRFeatureFixture<KVRIWFXInverse> {
protected:
    InverseTest() : KVRFeatureFixture("WFXInverse") {}
};

TEST_F(InverseTest, InvertFlipsAndStores)
{
    EXPECT_EQ(interface_->GetInverseOrientation(), 2);
    // The unvalued reading 2 turns to +1 first, and from then on the sign alternates. The returned
    // value is also the stored one.
    for (const int expected : {1, -1, 1}) {
        EXPECT_EQ(interface_->Invert(), expected);
        EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InverseOrientation"), expected);
    }
    // A value other than +1, -1 and 2 has no opposite, so Invert returns it and leaves it in
    // place.
    for (const int other : {0, 5}) {
        KVRPlatformTest::PlantInteger(feature_, "InverseOrientation", other);
        EXPECT_EQ(interface_->Invert(), other);
        EXPECT_EQ(interface_->GetInverseOrientation(), other);
    }
}

TEST_F(InverseTest, AFlipThatCannotBeWrittenReturnsTheOrientationThatStands)
{
    // The flip from 1 would give -1. Since the write is refused, the caller must get 1, the value
    // still stored.
    KVRPlatformTest::PlantInteger(feature_, "InverseOrientation", 1);
    KVRPlatformTest::SetRefuseWrites(feature_, "InverseOrientation", true);
    EXPECT_EQ(interface_->Invert(), 1);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InverseOrientation"), 1);
    KVRPlatformTest::SetRefuseWrites(feature_, "InverseOrientation", false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // The stored 1 cannot be read without access, so Invert answers with the unvalued 2. The two
    // setters fail and the element reads as null.
    EXPECT_EQ(interface_->Invert(), 2);
    EXPECT_EQ(interface_->SetInverseOrientation(-1), E_FAIL);
    EXPECT_EQ(interface_->SetInverseElem(Make("WFXPoint")), E_FAIL);
    EXPECT_FALSE(interface_->GetInverseElem());
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    // Access is back, so this reads the stored orientation: neither Invert nor the setter changed
    // it.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InverseOrientation"), 1) << "nothing written";
}

TEST_F(InverseTest, TheElement)
{
    EXPECT_FALSE(interface_->GetInverseElem());
    const KVRISpecObject_var element = Make("WFXPoint");
    EXPECT_EQ(interface_->SetInverseElem(element), S_OK);
    EXPECT_TRUE(interface_->GetInverseElem() == element);
}

class InverseLocalTest : public KVRFeatureFixture<KVRIWFXInverseLocal> {
protected:
    InverseLocalTest() : KVRFeatureFixture("WFXInverseLocal") {}
};

TEST_F(InverseLocalTest, ForwardsToTheInversion)
{
    EXPECT_FALSE(interface_->GetInverseElem());
    // The local inversion starts from the same unvalued state as the inversion itself, so its
    // first two results are also +1 and -1.
    EXPECT_EQ(interface_->InvertOrientation(), 1);
    EXPECT_EQ(interface_->InvertOrientation(), -1);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InverseOrientation"), -1);

    const KVRISpecObject_var element = Make("WFXPoint");
    // The element is planted straight into the attribute, so the getter is checked without relying
    // on a setter.
    KVRPlatformTest::PlantObject(feature_, "InverseElem", element);
    EXPECT_TRUE(interface_->GetInverseElem() == element);
}

TEST_F(InverseLocalTest, AFeatureThatIsNoInversionRaisesTheNullHandleError)
{
    // The feature now answers null when asked for the inversion interface, which leaves the
    // forwarding methods with an empty handle.
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRIWFXInverse, kvr::QueryFault::Null);
    const auto expectNullVarError = [](auto&& call) {
        try {
            // The call has to leave by the exception. If it returns, the next statement records a
            // failure; an exception of another type is not caught here and fails the test in the
            // framework.
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const KVRError::ThrowSmartPtr& caught) {
            ASSERT_NE(caught.get(), nullptr);
            EXPECT_TRUE(caught->IsAKindOf("KVRNullVarError"));
        }
    };
    expectNullVarError([&] { (void)interface_->GetInverseElem(); });
    expectNullVarError([&] { (void)interface_->InvertOrientation(); });
    // The error is raised before anything is turned, so the orientation has no value afterwards.
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "InverseOrientation"), KVRPlatformTest::State::Unvalued);
}

} // namespace
