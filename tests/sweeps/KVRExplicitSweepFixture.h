#pragma once
// An explicit sweep (kind 0) reached through its tie, its type object, and a positioned profile
// placed under the type object as the application places it.

#include "KVRError.h"
#include "KVRIWFXDefaultPositioner.h"
#include "KVRIWFXPositionTransfo.h"
#include "KVRIWFXSweepUnspec.h"
#include "KVRSweepFixture.h"

class KVRExplicitSweepFixture : public KVRSweepFixture {
protected:
    void SetUp() override
    {
        KVRSweepFixture::SetUp();
        made_ = Sweep(0);
        to_ = made_.typeObject;
        ASSERT_EQ(to_->GetLateTypeName().str(), "WFXSweepUnspec");
        unspec_ = KVRIWFXSweepUnspec_var(made_.sweep);
        ASSERT_TRUE(unspec_);
    }
    void TearDown() override
    {
        unspec_ = nullptr;
        to_ = nullptr;
        made_ = {};
        KVRSweepFixture::TearDown();
    }

    // A positioning aggregated by the type object, not yet referenced by it.
    KVRISpecObject_var Positioning(const char* name = "Positioned.1")
    {
        KVRISpecObject_var positioned = Make("WFXPositionTransfo", name);
        EXPECT_EQ(positioned->AddComponent("", to_.get(), ""), S_OK);
        return positioned;
    }
    // The positioning inputs as the type object holds them (null before the migration).
    KVRISpecObject_var Inputs() const { return KVRPlatformTest::Object(to_, "PositioningInputs"); }
    KVRISpecObject_var Direction(bool defined, const char* name = "Direction.1")
    {
        KVRISpecObject_var f = Make("WFXDirection", name);
        for (const double c : {defined ? 1.0 : 0.0, 0.0, 0.0})
            KVRPlatformTest::PlantReal(f, "Components", c);
        KVRPlatformTest::PlantBoolean(f, "ByComponents", true);
        return f;
    }
    // Whether `call` raises the platform's null-handle error.
    template <class Call> static bool RaisesNullVar(Call call)
    {
        try {
            call();
        } catch (const KVRError::ThrowSmartPtr& caught) {
            return caught.get() && caught->IsAKindOf("KVRNullVarError");
        }
        return false;
    }
    static int Creations()
    {
        return KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateSweepPositioningInputs");
    }

    KVRKindSweep made_;
    KVRISpecObject_var to_;
    KVRIWFXSweepUnspec_var unspec_;
};
