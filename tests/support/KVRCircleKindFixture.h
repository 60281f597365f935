#pragma once
// Circles of one kind for the kind interfaces' tests: a "WFXCircle" with its kind code and a fresh
// type object of that kind made by the private factory, or a bare circle without a type object.

#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <string>

// A circle and the type object it holds.
struct KVRKindCircle {
    KVRISpecObject_var circle;
    KVRISpecObject_var typeObject;
};

class KVRCircleKindFixture : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        factory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(Make("WFXCircle"));
        ASSERT_TRUE(factory_);
    }
    void TearDown() override
    {
        factory_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    KVRKindCircle Circle(int kind)
    {
        KVRKindCircle made{Make("WFXCircle", "Circle.1"), factory_->CreateCircleTypeObject(kind)};
        KVRPlatformTest::PlantInteger(made.circle, "Type", kind);
        KVRPlatformTest::PlantObject(made.circle, "TypeObject", made.typeObject);
        return made;
    }
    // A circle that has no type object.
    KVRISpecObject_var Bare() { return Make("WFXCircle", "Bare.1"); }

    // How often `attribute` was written since the journal was last cleared (store tracing on).
    static int WritesOf(const std::string& attribute)
    {
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.args.at(0) == attribute) ++writes;
        return writes;
    }

    KVRIWFXPrivateFactory_var factory_;
};
