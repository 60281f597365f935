#pragma once
// A profile positioning reached through the dictionary, and the owners it can be put under: a
// develop, or the type object of a fake explicit sweep.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXPositionTransfo.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestPositioning.h"
#include "KVRPylFactoryUtilities.h"

// Test late types standing in for an explicit sweep and its type object.
inline constexpr const char* kSweep = "TestPositioningSweep";
inline constexpr const char* kSweepType = "TestPositioningSweepType";

class KVRPositioningFixture : public KVRFeatureFixture<KVRIWFXPositionTransfo> {
protected:
    KVRPositioningFixture() : KVRFeatureFixture("WFXPositionTransfo") {}

    void SetUp() override
    {
        KVRPlatformTest::DeclareLateType(kSweep, "WFXGeom", {});
        KVRPlatformTest::DeclareLateType(kSweepType, "", {}, kvr::schema::LateTypeKind::SubFeature);
        KVRFeatureFixture::SetUp();
    }

    // The positioning under a develop, which the call returns.
    KVRISpecObject_var UnderDevelop(const KVRISpecObject_var& positioning)
    {
        KVRISpecObject_var develop = Make("WFXDevelop");
        EXPECT_EQ(positioning->AddComponent("", develop.get(), ""), S_OK);
        return develop;
    }
    // The positioning under the type object of a fake explicit sweep, which the call returns.
    KVRISpecObject_var UnderSweep(const KVRISpecObject_var& positioning)
    {
        KVRISpecObject_var sweep = Make(kSweep);
        KVRISpecObject_var typeObject = Make(kSweepType);
        EXPECT_EQ(typeObject->AddComponent("", sweep.get(), ""), S_OK);
        EXPECT_EQ(positioning->AddComponent("", typeObject.get(), ""), S_OK);
        KVRPlatformTest::AttachSweepUnspec(sweep);
        return sweep;
    }

    KVRIWFXPrivateFactory_var Factory()
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
    }
    KVRIKpvParm_var Length(double value) { return Factory()->CreateLengthLiteral(value, "L"); }
    KVRIKpvParm_var Angle(double degrees) { return Factory()->CreateAngleLiteral(degrees, "A"); }
    KVRISpecObject_var Direction(double x, double y, double z)
    {
        KVRISpecObject_var f = Make("WFXDirection");
        for (const double c : {x, y, z})
            KVRPlatformTest::PlantReal(f, "Components", c);
        KVRPlatformTest::PlantBoolean(f, "ByComponents", true);
        return f;
    }

    KVRIWFXPositionTransfo_var& positioning_ = interface_;
};
